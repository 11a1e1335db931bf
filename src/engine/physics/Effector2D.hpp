#pragma once
#include <cstdint>
#include <tuple>

#include "engine/physics/PhysicsLayers.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

// Base of the area, point and buoyancy effectors. An effector acts through the trigger
// colliders on its own object: every fixed step, before the Box2D step, on each dynamic body
// whose solid collider overlaps one of them and whose layer passes the mask. A disabled
// effector stops acting.
class Effector2D : public Component {
public:
    ~Effector2D() override;

    bool GetUseColliderMask() const { return m_useColliderMask; }
    void SetUseColliderMask(bool use) { m_useColliderMask = use; }
    int32_t GetColliderMask() const { return m_colliderMask; }
    void SetColliderMask(int32_t mask) { m_colliderMask = mask; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    template <class C>
    static constexpr auto BaseFields() {
        return std::tuple{Field{"m_useColliderMask", &C::m_useColliderMask},
                          Field{"m_colliderMask", &C::m_colliderMask}, Field{"m_drag", &C::m_drag},
                          Field{"m_angularDrag", &C::m_angularDrag}};
    }
    // Acts on one body for one of its colliders inside `trigger`.
    virtual void Apply(const Collider2D& trigger, const Collider2D& inside, b2Body& body) = 0;
    // Linear drag as a force of -drag * mass * velocity, angular drag likewise as a torque.
    void ApplyDrag(b2Body& body, float scale = 1.0f) const;

    bool m_useColliderMask = true;
    int32_t m_colliderMask = LayerMask::ALL;
    float m_drag = 0.0f;         // 1/s
    float m_angularDrag = 0.0f;  // 1/s

private:
    friend class PhysicsWorld2D;
    void Step();

    PhysicsWorld2D* m_world = nullptr;
};

}  // namespace engine
