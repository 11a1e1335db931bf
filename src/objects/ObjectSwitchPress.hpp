#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"

namespace velspan {

// A pressure plate (m_pressByColor false), held down by a ball, a box or the follow monster on
// it, or a colour button (true) that the player taps on screen while driving the ball of its
// colour. The plate sends true when the first presser arrives and false when the last leaves;
// the button sends true on every accepted tap and never goes back up.
class ObjectSwitchPress : public engine::Component {
public:
    static constexpr const char* LIGHT_KEY = "light";  // a button of this key lights the balls instead
    static constexpr float PRESS_TIME = 0.2f;           // s the button top takes to move
    static constexpr float LIGHT_VALUE = 100;
    static constexpr float LIGHT_TIME = 5;              // s

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectSwitchPress::m_key},
                          engine::Field{"m_button", &ObjectSwitchPress::m_button},
                          engine::Field{"m_pressByColor", &ObjectSwitchPress::m_pressByColor},
                          engine::Field{"m_playerType", &ObjectSwitchPress::m_playerType},
                          engine::Field{"m_hand", &ObjectSwitchPress::m_hand},
                          engine::Field{"m_direction", &ObjectSwitchPress::m_direction},
                          engine::Field{"m_distanceSoundOnTap", &ObjectSwitchPress::m_distanceSoundOnTap},
                          engine::Field{"m_distanceSoundOnCharStep", &ObjectSwitchPress::m_distanceSoundOnCharStep},
                          engine::Field{"m_text", &ObjectSwitchPress::m_text}};
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // One accepted press of a colour button (what a tap on its collider does).
    void Tap();

    bool IsOn() const { return m_on; }
    size_t PresserCount() const { return m_colliders.size(); }

    std::string m_key;
    engine::Handle<engine::Object> m_button;  // the moving top; pressed, it sits at local y 0
    bool m_pressByColor = false;
    PlayerType m_playerType = PlayerType::Red;
    engine::Handle<engine::Object> m_hand;     // optional tap hint of a colour button
    int m_direction = 0;                       // stored with the plate; nothing reads it
    int m_distanceSoundOnTap = 15;
    int m_distanceSoundOnCharStep = 5;
    engine::Handle<engine::WorldLabel> m_text;  // optional colour name of a colour button

private:
    static bool IsPresser(const engine::Collider2D& other);
    void MoveButton(float y);
    bool TappedThisFrame() const;

    bool m_on = false;
    std::vector<engine::Handle<engine::Collider2D>> m_colliders;
    float m_posY = 0;
};

}  // namespace velspan
