#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace velspan {

// A mirror that turns between its start and max angle on each trigger event of its key (the
// event's state is not looked at), or, with m_loop, swings back and forth and pauses.
class ObjectMirror : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectMirror::m_key},
                          engine::Field{"m_startAngle", &ObjectMirror::m_startAngle},
                          engine::Field{"m_maxAngle", &ObjectMirror::m_maxAngle},
                          engine::Field{"m_rotateSpeed", &ObjectMirror::m_rotateSpeed},
                          engine::Field{"m_loop", &ObjectMirror::m_loop},
                          engine::Field{"m_mirror", &ObjectMirror::m_mirror}};
    }

    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(const std::string& key, bool state);

    // Level editing: the mirror at its start angle; the tween played back.
    void UpdateRotate();
    void ResetAngle();

    // Seconds of one turn: |max - start| / speed. A speed of 0 or less turns at once.
    float TurnDuration() const;
    bool GetState() const { return m_state; }

    std::string m_key;
    float m_startAngle = 0;   // degrees
    float m_maxAngle = -1;    // degrees
    float m_rotateSpeed = 1;  // degrees per second
    bool m_loop = false;      // swing back and forth instead of turning once
    engine::Handle<engine::Object> m_mirror;  // the reflecting part (collider tagged "mirror")
    bool m_state = false;
    engine::TweenHandle m_tween;

private:
    engine::Object& Mirror() const;
    void MakeTween(bool loop);
};

}  // namespace velspan
