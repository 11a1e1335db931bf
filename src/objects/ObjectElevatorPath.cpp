/*
 * Runs its object along a path of world points with a single tween, built on the first true event
 * and from then on played forward or backward. Start puts the object on the first point.
 */
#include "objects/ObjectElevatorPath.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectElevatorPath::Awake() {
    Subscribe(GameController::triggerEvent, this, &ObjectElevatorPath::OnTrigger);
    m_state = false;
}

void ObjectElevatorPath::Start() {
    if (!m_path.empty()) GetTransform().SetPosition(m_path.front());
}

void ObjectElevatorPath::OnDestroy() {
    m_tween.Kill();
    engine::Tweens::Kill(GetObject());
}

void ObjectElevatorPath::UpdatePath(engine::Vector3 value, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= m_path.size()) return;
    m_path[static_cast<size_t>(index)] = value;
}

void ObjectElevatorPath::OnTrigger(const std::string& key, bool state) {
    if (key != m_key || state == m_state) return;
    m_state = state;
    if (!state) {
        // m_state starts false and repeats are dropped, so a false event gets here only after a
        // true one has built the tween.
        m_tween.PlayBackwards();
        return;
    }
    if (m_tween.IsActive()) {
        m_tween.PlayForward();
        return;
    }
    m_tween = engine::Tweens::MovePath(GetObject(), m_path, m_moveTime);
    // Without auto-kill a finished run stays available to be played back.
    m_tween.SetEase(engine::Ease::Linear).SetAutoKill(false);
}

void ObjectElevatorPath::OnTriggerStay2D(engine::Collider2D& other) {
    if (Player* ball = ObjectRules::CarriedBall(other)) ObjectRules::TakeOnCarrier(*ball, GetObject());
}

void ObjectElevatorPath::OnTriggerExit2D(engine::Collider2D& other) {
    if (Player* ball = ObjectRules::CarriedBall(other)) ObjectRules::LetGoOfCarrier(*ball);
}

}  // namespace velspan
