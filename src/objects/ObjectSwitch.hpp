#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// A lever: a hinged arm that a ball pushes over. The lever reads the arm's angle every frame and,
// when it crosses to the other side, the master lever (the one a ball touched last, one for the
// whole level) sends each of its keys with its new state. Levers sharing a sync key copy the
// master's arm and state without sending anything.
class ObjectSwitch : public engine::Component {
public:
    // The new master lever's transform: every lever checks whether it is its own.
    static inline engine::Event<engine::Transform*> s_masterEvent;
    // The master's arm pose (local position, local rotation angles), sync key and state, every frame.
    static inline engine::Event<engine::Vector3, engine::Vector3, const std::string&, bool> s_syncTransformEvent;

    static constexpr float ON_ANGLE = 45;    // degrees: at or below, the arm is down
    static constexpr float OFF_ANGLE = 315;  // degrees: at or above, the arm is up
    static constexpr float SOUND_DISTANCE = 5;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_keys", &ObjectSwitch::m_keys},
                          engine::Field{"m_syncKey", &ObjectSwitch::m_syncKey},
                          engine::Field{"m_invert", &ObjectSwitch::m_invert},
                          engine::Field{"m_switchJoin", &ObjectSwitch::m_switchJoin},
                          engine::Field{"m_switchIcon", &ObjectSwitch::m_switchIcon}};
    }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnMaster(engine::Transform* master);
    void OnSyncTransform(engine::Vector3 position, engine::Vector3 rotation, const std::string& key, bool state);
    // Level editing only: places the arm on its off side and sets the hinge limits to match.
    void InitDirection();

    bool IsOn() const { return m_on; }
    bool IsMaster() const { return m_master; }

    std::vector<std::string> m_keys;
    std::string m_syncKey = "SYNC-KEY-1";
    bool m_invert = false;
    engine::Handle<engine::Object> m_switchJoin;  // the arm, hinged on its own object
    engine::Handle<engine::Object> m_switchIcon;  // shows the arm's angle

private:
    void SendKeys();

    bool m_on = false;
    bool m_master = false;
};

// The lever's arm: carries a ball resting on it (contact callbacks).
class ObjectSwitchChild : public engine::Component {
public:
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

}  // namespace velspan
