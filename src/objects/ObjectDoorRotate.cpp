/*
 * Toggles an endless turn of its object on each event carrying its key: the first event builds the
 * tween, and later ones pause or resume it.
 */
#include "objects/ObjectDoorRotate.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectDoorRotate::Awake() {
    m_state = false;
    Subscribe(GameController::triggerEvent, this, &ObjectDoorRotate::OnTrigger);
}

void ObjectDoorRotate::OnDestroy() {
    m_tween.Kill();
    engine::Tweens::Kill(GetObject());
}

void ObjectDoorRotate::OnTrigger(const std::string& key, bool) {
    if (key != m_key) return;
    const bool wasTurning = m_state;
    m_state = !m_state;
    if (wasTurning) {
        Pause();
        return;
    }
    // A paused tween is still active because auto-kill is off, so it carries on from its angle
    // instead of a new one starting.
    if (m_tween.IsActive()) {
        m_tween.Play();
        return;
    }
    m_tween = engine::Tweens::LocalRotate(GetObject(), 360, m_speed, engine::Tweens::RotateMode::FullAngle);
    m_tween.SetEase(engine::Ease::Linear).SetAutoKill(false).SetLoops(-1, engine::LoopType::Restart);
}

void ObjectDoorRotate::Pause() { m_tween.Pause(); }

}  // namespace velspan
