#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace velspan {

// A spike strip. Its damage triggers are ObjectFlaxChild children; its two halves push a ball off
// sideways through their own area effectors, so the strip's code never touches the ball.
class ObjectFlax : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_healthReduce", &ObjectFlax::m_healthReduce},
                          engine::Field{"m_width", &ObjectFlax::m_width},
                          engine::Field{"m_forceMagnitude", &ObjectFlax::m_forceMagnitude},
                          engine::Field{"m_left", &ObjectFlax::m_left}, engine::Field{"m_right", &ObjectFlax::m_right},
                          engine::Field{"m_item", &ObjectFlax::m_item}};
    }

    int GetDamage() const { return m_healthReduce; }
    // Level editing: lays the halves side by side over m_width; writes the pushers' force.
    void ResizeWidth();
    void UpdateForce();

    int m_healthReduce = 20;
    float m_width = 5;
    int m_forceMagnitude = 10000;
    engine::Handle<engine::BoxCollider2D> m_left, m_right;
    engine::Handle<engine::SpriteRenderer> m_item;
};

// A damage trigger of the strip; it finds the strip on its parent when created.
class ObjectFlaxChild : public engine::Component {
public:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<ObjectFlax> m_flax;
};

}  // namespace velspan
