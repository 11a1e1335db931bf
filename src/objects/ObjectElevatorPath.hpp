#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace velspan {

// A lift that runs its path forward on a true event of its key and back on false, from wherever
// it is; an event that repeats the last state is ignored. It carries a ball standing in its trigger.
class ObjectElevatorPath : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectElevatorPath::m_key},
                          engine::Field{"m_moveTime", &ObjectElevatorPath::m_moveTime},
                          engine::Field{"m_path", &ObjectElevatorPath::m_path}};
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTrigger(const std::string& key, bool state);
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Level editing.
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);

    bool GetState() const { return m_state; }

    std::string m_key;
    float m_moveTime = 4;                // s for the whole path
    std::vector<engine::Vector3> m_path;  // world points

private:
    bool m_state = false;
    engine::TweenHandle m_tween;
};

}  // namespace velspan
