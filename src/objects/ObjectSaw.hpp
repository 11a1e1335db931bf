#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// A saw blade that sweeps along a world path and back for ever; its blade hurts through
// ObjectSawChild.
class ObjectSaw : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_path", &ObjectSaw::m_path}, engine::Field{"m_moveTime", &ObjectSaw::m_moveTime},
                          engine::Field{"m_healthReduce", &ObjectSaw::m_healthReduce},
                          engine::Field{"m_saw", &ObjectSaw::m_saw}};
    }

    void Start() override;
    void OnDestroy() override;

    int GetDamage() const { return m_healthReduce; }
    // Level editing.
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);

    std::vector<engine::Vector3> m_path;  // world points
    float m_moveTime = 4;                 // seconds of one pass
    int m_healthReduce = 20;
    engine::Handle<engine::Object> m_saw;  // the blade that moves
};

// The blade's damage trigger.
class ObjectSawChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_object", &ObjectSawChild::m_object}}; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<ObjectSaw> m_object;
};

}  // namespace velspan
