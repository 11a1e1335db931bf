#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/Bounds.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
class ShapeBuilder;

// Base of the box, circle and edge colliders: solid or a trigger, on its object's layer.
// - A collider joins the nearest enabled Rigidbody2D on its object or a parent, and never pairs
//   with that body's other colliders. With no body it sits on a static body of its own that
//   follows its transform every fixed step.
// - Callbacks go to every live component on the collider's own object (disabled ones too).
// - Disabling it sends the exits of its pairs after the change; enabling it reports entries at
//   the next fixed step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger);
    Vector2 GetOffset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    float GetFriction() const { return m_friction; }
    void SetFriction(float friction);
    float GetBounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

    // World bounds from the transform as it stands now; zero size at zero scale.
    virtual Bounds GetBounds() const = 0;
    // The body this collider moves with (null for a collider on its own static body).
    Rigidbody2D* GetAttachedRigidbody() const { return m_attachedBody; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The collider's object relative to the Box2D body it sits on.
    struct ShapeFrame {
        Vector2 position;
        float angle = 0;  // radians
        Vector2 scale{1, 1};
    };
    // Smallest shape dimension Box2D is given, in world units: zero scale keeps a minimal shape.
    static constexpr float MIN_SHAPE_SIZE = 0.001f;

protected:
    // Adds this collider's shapes in body coordinates.
    virtual void BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const = 0;
    // Size, radius or points changed: the fixtures are rebuilt at once.
    void RebuildShapes();
    template <class C>
    static constexpr auto BaseFields() {
        return std::tuple{Field{"m_isTrigger", &C::m_isTrigger}, Field{"m_offset", &C::m_offset},
                          Field{"m_friction", &C::m_friction}, Field{"m_bounciness", &C::m_bounciness}};
    }

    bool m_isTrigger = false;
    Vector2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;

private:
    friend class PhysicsWorld2D;
    friend class ContactTracker;
    friend class Rigidbody2D;
    friend class ShapeBuilder;
    friend class Effector2D;
    friend class BuoyancyEffector2D;

    ShapeFrame ComputeFrame() const;

    PhysicsWorld2D* m_world = nullptr;
    Rigidbody2D* m_attachedBody = nullptr;
    b2Body* m_ownBody = nullptr;  // the static body of a collider with no Rigidbody2D
    std::vector<b2Fixture*> m_fixtures;
    uint64_t m_serial = 0;        // registration order: callbacks are ordered by it
    uint64_t m_chainKey = 0;
    uint64_t m_ancestryKey = 0;
    ShapeFrame m_frame;
    bool m_attachDirty = true;
    int m_layer = 0;
    size_t m_index = 0;
    std::vector<uint32_t> m_pairSlots;  // the pairs it is in (ContactTracker slots)
};

}  // namespace engine
