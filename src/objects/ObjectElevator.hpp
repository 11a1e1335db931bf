#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// A lift whose floor rides up or down its shaft following the state of its key's events; an
// event that repeats the last state is ignored. The floor moves at one speed wherever it starts,
// so a reversal half-way takes half the time.
class ObjectElevator : public engine::Component {
public:
    static constexpr float MIN_Y = 0.5f;        // the floor's local y at the bottom
    static constexpr float FLOOR_SPACE = 1.1f;  // of the shaft height that the floor never travels
    static constexpr float SOUND_DISTANCE = 10;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectElevator::m_key},
                          engine::Field{"m_time", &ObjectElevator::m_time},
                          engine::Field{"m_height", &ObjectElevator::m_height},
                          engine::Field{"m_topToBot", &ObjectElevator::m_topToBot},
                          engine::Field{"m_floor", &ObjectElevator::m_floor},
                          engine::Field{"m_gear", &ObjectElevator::m_gear}};
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTrigger(const std::string& key, bool state);

    // Level editing.
    float GetDistanceMove() const { return m_height - FLOOR_SPACE; }
    float GetHeight() const { return m_height; }
    bool IsTop() const { return m_topToBot; }
    engine::Vector2 GetTopPos() const;
    engine::Vector2 GetBotPos() const;

    // The seconds a move up (or down) takes from the floor's place, at the constant speed.
    float MoveDuration(bool up) const;
    bool GetState() const { return m_state; }
    bool IsSoundPlaying() const { return static_cast<bool>(m_sound); }

    std::string m_key;
    float m_time = 4;        // s for the whole travel
    float m_height = 4;      // the shaft; the floor travels m_height - 1.1
    bool m_topToBot = false; // the floor starts at the top and goes down on true
    engine::Handle<engine::Object> m_floor;
    engine::Handle<engine::Object> m_gear;

private:
    void Move(bool up);
    void StopSound();

    bool m_state = false;
    engine::Handle<engine::Object> m_sound;
};

// The elevator's floor: carries a ball standing in its trigger.
class ObjectElevatorFloor : public engine::Component {
public:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace velspan
