/*
 * Turns a mirror object in answer to the shared trigger event. Awake sets the start angle and
 * subscribes. OnTrigger drops events of other keys, flips m_state and drives a single tween, which
 * is built when first needed and then reused.
 */
#include "objects/ObjectMirror.hpp"

#include <cmath>

#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectMirror::Awake() {
    m_state = false;
    Mirror().GetTransform().SetLocalRotation(m_startAngle);
    Subscribe(GameController::triggerEvent, this, &ObjectMirror::OnTrigger);
}

void ObjectMirror::OnDestroy() {
    m_tween.Kill();
    engine::Tweens::Kill(Mirror());
}

engine::Object& ObjectMirror::Mirror() const {
    engine::Object* mirror = m_mirror.Get();
    // Without a separate mirror part, the component's own object turns.
    return mirror ? *mirror : GetObject();
}

// The test is written as !(speed > 0), so a NaN speed also gives 0. Angles 30 and -60 at speed 45
// give 90 / 45 = 2 seconds.
float ObjectMirror::TurnDuration() const {
    // The plain quotient is negative for max < start and undefined for a speed of 0.
    if (!(m_rotateSpeed > 0)) return 0;
    return std::fabs(m_maxAngle - m_startAngle) / m_rotateSpeed;
}

void ObjectMirror::MakeTween(bool loop) {
    // Auto-kill is off because OnTrigger runs the same tween back after it has finished its
    // forward turn.
    m_tween = engine::Tweens::LocalRotate(Mirror(), m_maxAngle, TurnDuration(), engine::Tweens::RotateMode::FullAngle)
                  .SetEase(engine::Ease::Linear)
                  .SetAutoKill(false);
    if (loop) m_tween.SetLoops(-1, engine::LoopType::Yoyo);
}

void ObjectMirror::OnTrigger(const std::string& key, bool /*state*/) {
    if (key != m_key) return;
    const bool wasOn = m_state;
    m_state = !m_state;
    if (m_loop) {
        if (wasOn) {
            m_tween.Pause();
        } else if (m_tween.IsActive()) {
            m_tween.Play();
        } else {
            MakeTween(true);
        }
        return;
    }
    // Three triggers in a row build the tween and turn forward, turn back, then turn forward again
    // on the same tween.
    if (wasOn) {
        m_tween.PlayBackwards();
    } else {
        if (!m_tween.IsActive()) MakeTween(false);
        m_tween.PlayForward();
    }
}

void ObjectMirror::UpdateRotate() { Mirror().GetTransform().SetLocalRotation(m_startAngle); }

void ObjectMirror::ResetAngle() { m_tween.PlayBackwards(); }

}  // namespace velspan
