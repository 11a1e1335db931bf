#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/BuoyancyEffector2D.hpp"

namespace velspan {

// A fan: its wind column's buoyancy effector lifts a ball inside it; a ball entering the column
// is marked airborne so that its ground check lets it rise.
class ObjectFan : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_collider", &ObjectFan::m_collider},
                          engine::Field{"m_effector", &ObjectFan::m_effector},
                          engine::Field{"m_wind", &ObjectFan::m_wind}, engine::Field{"m_height", &ObjectFan::m_height}};
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Level editing: sizes the column, the wind art and the effector's surface to m_height.
    void UpdateHeight();

    engine::Handle<engine::BoxCollider2D> m_collider;      // the wind column, a trigger
    engine::Handle<engine::BuoyancyEffector2D> m_effector;  // does the lifting
    engine::Handle<engine::Object> m_wind;                 // the wind art
    float m_height = 0;
};

}  // namespace velspan
