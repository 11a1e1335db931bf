#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/draw/LineRenderer.hpp"

namespace velspan {

// A floating island that travels its world path and back for ever, from the level's first frame.
class ObjectIsland : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_path", &ObjectIsland::m_path},
                          engine::Field{"m_moveTime", &ObjectIsland::m_moveTime},
                          engine::Field{"m_body", &ObjectIsland::m_body},
                          engine::Field{"m_startPoint", &ObjectIsland::m_startPoint},
                          engine::Field{"m_endPoint", &ObjectIsland::m_endPoint},
                          engine::Field{"m_line", &ObjectIsland::m_line}};
    }

    void Start() override;
    void OnDestroy() override;

    // Level editing.
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);
    void UpdatePath();

    std::vector<engine::Vector3> m_path;  // world points
    float m_moveTime = 4;                 // seconds of one pass
    engine::Handle<engine::Object> m_body;  // the island that moves
    engine::Handle<engine::Object> m_startPoint, m_endPoint;
    engine::Handle<engine::LineRenderer> m_line;  // draws the path
};

// The island's floor (a trigger on a child of the island body): carries a ball standing on it.
class ObjectIslandFloor : public engine::Component {
public:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace velspan
