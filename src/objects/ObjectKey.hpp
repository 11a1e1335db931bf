#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// A door key lying in the level. Any ball takes it; 1 s later its name is held by the level
// (GameController::PickupKey) and the key waits, inactive, for its door. When a ball holding the
// name stands at the door of that name, the door asks for it (keyActiveEvent): the key leaves
// the held names, flies from the HUD key icon into the door and sends its name on the trigger
// channel, which opens the door. Keys and doors match by equal names (m_key).
//
// Looks: the key's own sprite and the child "effect_light" (a glow) hide at the pickup; what
// else the key shows stays visible in its flight.
class ObjectKey : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectKey::m_key}, engine::Field{"m_effect", &ObjectKey::m_effect}};
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnActive(const std::string& key, engine::Vector2 position);

    bool IsPicked() const { return m_stop; }
    bool IsSpent() const { return m_active; }

    std::string m_key;
    engine::Handle<engine::Object> m_effect;

    static constexpr float PICKUP_DELAY = 1.0f;  // s from the touch to the held name
    static constexpr float FLIGHT_TIME = 0.5f;   // s from the HUD into the door
    static constexpr const char* LIGHT_CHILD = "effect_light";

private:
    engine::Sequence Hold();

    bool m_stop = false;
    bool m_active = false;
};

}  // namespace velspan
