/*
 * Each trigger event with the door's key flips m_state and starts a slide toward the matching end,
 * with a sound that runs until the slide completes. Both ends are computed from the height stored
 * in Awake, so reversing in mid-slide does not shift them.
 */
#include "objects/ObjectDoor.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectDoor::Awake() {
    m_state = false;
    Subscribe(GameController::triggerEvent, this, &ObjectDoor::OnTrigger);
    if (m_door) m_starPos = m_door->GetTransform().GetLocalPosition();
    if (m_sprite) m_sprite->SetMaskInteraction(m_maskInteraction);
}

void ObjectDoor::OnDestroy() {
    // The slide's completion callback captures this, so the tween must not outlive the door.
    if (m_door) engine::Tweens::Kill(*m_door);
}

void ObjectDoor::OnTrigger(const std::string& key, bool) {
    if (key != m_key) return;
    const bool wasOpen = m_state;
    m_state = !m_state;
    if (wasOpen) Close();
    else Open();
}

void ObjectDoor::Open() {
    m_sound.Start(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, SOUND_DISTANCE, GetTransform().GetPosition());
    if (!m_door) return;
    engine::Tweens::Kill(*m_door);
    engine::Tweens::LocalMoveY(*m_door, m_starPos.y + m_distance, m_time).OnComplete([this] {
        // The way is freed only once the slide up has ended, whereas Close blocks it before the
        // slide down begins.
        if (m_collider) m_collider->SetEnabled(m_maskInteraction == engine::SpriteMaskInteraction::None);
        m_sound.Stop();
    });
}

void ObjectDoor::Close() {
    m_sound.Start(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, SOUND_DISTANCE, GetTransform().GetPosition());
    if (m_collider) m_collider->SetEnabled(true);
    if (!m_door) return;
    engine::Tweens::Kill(*m_door);
    engine::Tweens::LocalMoveY(*m_door, m_starPos.y, m_time).OnComplete([this] { m_sound.Stop(); });
}

}  // namespace velspan
