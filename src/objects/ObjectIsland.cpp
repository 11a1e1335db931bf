/*
 * The island's motion is a path mover started on m_body, and OnDestroy kills the tweens on that
 * body. The floor finds its carrier through its parent object, takes the ball on again for as long
 * as it stays in the trigger, and lets go when it leaves.
 */
#include "objects/ObjectIsland.hpp"

#include "ball/Player.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectIsland::Start() {
    if (engine::Object* body = m_body.Get()) ObjectRules::StartPathMover(*body, m_path, m_moveTime);
}

void ObjectIsland::OnDestroy() {
    if (engine::Object* body = m_body.Get()) engine::Tweens::Kill(*body);
}

// An index outside the path changes no point (3 in a path of three, say), but the markers and the
// line are still refreshed.
void ObjectIsland::UpdatePath(engine::Vector3 value, int index) {
    if (index >= 0 && index < static_cast<int>(m_path.size())) m_path[static_cast<size_t>(index)] = value;
    UpdatePath();
}

// Only the markers and the line follow; the mover is not restarted here.
void ObjectIsland::UpdatePath() {
    if (m_path.empty()) return;
    if (auto* start = m_startPoint.Get()) start->GetTransform().SetPosition(m_path.front());
    if (auto* end = m_endPoint.Get()) end->GetTransform().SetPosition(m_path.back());
    if (auto* line = m_line.Get()) line->SetPositions(m_path);
}

void ObjectIslandFloor::OnTriggerStay2D(engine::Collider2D& other) {
    Player* player = ObjectRules::CarriedBall(other);
    engine::Object* island = GetObject().GetParent();
    if (player && island) ObjectRules::TakeOnCarrier(*player, *island);
}

void ObjectIslandFloor::OnTriggerExit2D(engine::Collider2D& other) {
    if (Player* player = ObjectRules::CarriedBall(other)) ObjectRules::LetGoOfCarrier(*player);
}

}  // namespace velspan
