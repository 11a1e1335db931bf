#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace velspan {

// A barrier that starts turning, then pauses and resumes, on each trigger event of its key,
// whatever the state: one full turn every m_speed seconds.
class ObjectDoorRotate : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectDoorRotate::m_key},
                          engine::Field{"m_speed", &ObjectDoorRotate::m_speed}};
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTrigger(const std::string& key, bool state);
    void Pause();

    bool IsTurning() const { return m_state; }

    std::string m_key;
    float m_speed = 1;  // s per full turn

private:
    bool m_state = false;
    engine::TweenHandle m_tween;
};

}  // namespace velspan
