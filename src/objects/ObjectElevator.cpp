/*
 * Slides a floor along local y between the bottom and top of its shaft in answer to keyed events.
 * OnTrigger drops foreign keys and repeated states, then Move replaces the running tweens, spins
 * the gear and starts a looping sound. The end of the floor's tween stops both sound and gear,
 * while Update keeps the sound at the floor until then. The floor's own component deals separately
 * with the balls that touch its trigger.
 */
#include "objects/ObjectElevator.hpp"

#include <algorithm>
#include <cmath>

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectElevator::Awake() {
    Subscribe(GameController::triggerEvent, this, &ObjectElevator::OnTrigger);
    m_state = false;
}

// The move's completion callback captures this, so the floor's tween must not outlive the
// component.
void ObjectElevator::OnDestroy() {
    if (m_floor) engine::Tweens::Kill(*m_floor);
    if (m_gear) engine::Tweens::Kill(*m_gear);
}

engine::Vector2 ObjectElevator::GetTopPos() const {
    const float x = m_floor ? m_floor->GetTransform().GetLocalPosition().x : 0;
    return {x, GetDistanceMove() + MIN_Y};
}

engine::Vector2 ObjectElevator::GetBotPos() const {
    const float x = m_floor ? m_floor->GetTransform().GetLocalPosition().x : 0;
    return {x, MIN_Y};
}

float ObjectElevator::MoveDuration(bool up) const {
    const float bottom = MIN_Y, top = GetDistanceMove() + MIN_Y;
    const float y = m_floor ? m_floor->GetTransform().GetLocalPosition().y : bottom;
    const float from = up ? bottom : top;  // where a full run toward the target starts
    const float distance = GetDistanceMove();
    // A shaft with no travel (height 1.1 or less) or no time has nothing to run: no division by
    // zero, and never a negative or longer-than-full move for a floor placed off the shaft.
    if (!(distance > 0) || !(m_time > 0)) return 0;
    // With the default time and height of 4, travel is 2.9 and speed 0.725. A floor at y 1.95
    // going up is 1.45 past the bottom, which is worth 2 s, so 4 - 2 = 2 s remain.
    const float speed = distance / m_time;
    return std::clamp(m_time - std::abs(y - from) / speed, 0.0f, m_time);
}

void ObjectElevator::OnTrigger(const std::string& key, bool state) {
    if (key != m_key || state == m_state) return;
    m_state = state;
    const bool down = (m_topToBot && state) || (!m_topToBot && !state);
    if (down) Move(false);
    else Move(true);
}

void ObjectElevator::Move(bool up) {
    const float targetY = up ? GetDistanceMove() + MIN_Y : MIN_Y;
    const float gearTurn = up ? -360.0f : 360.0f;
    if (!m_floor) return;
    // Kept as the object itself rather than a LoopingSound: it follows the floor every frame.
    if (!m_sound)
        m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_ELEVATOR, SOUND_DISTANCE, true,
                                            m_floor->GetTransform().GetPosition());
    // A reversal keeps the sound already playing but must drop the old tweens, or two moves would
    // set the floor's y at once.
    engine::Tweens::Kill(*m_floor);
    if (m_gear) engine::Tweens::Kill(*m_gear);
    const float duration = MoveDuration(up);
    engine::Tweens::LocalMoveY(*m_floor, targetY, duration).SetEase(engine::Ease::Linear).OnComplete([this] {
        StopSound();
        if (m_gear) engine::Tweens::Kill(*m_gear);
    });
    // The gear's pace depends on m_time alone, one turn per third of it, however short the move
    // is. It loops without end, so only a kill stops it.
    if (m_gear)
        engine::Tweens::BlendableLocalRotateBy(*m_gear, gearTurn, m_time / 3)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
}

void ObjectElevator::StopSound() {
    if (engine::Object* sound = m_sound.Get())
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(sound);
    // An empty handle lets the next Move start a new sound and ends the following in Update.
    m_sound = nullptr;
}

void ObjectElevator::Update() {
    if (m_sound && m_floor) m_sound->GetTransform().SetPosition(m_floor->GetTransform().GetPosition());
}

void ObjectElevatorFloor::OnTriggerStay2D(engine::Collider2D& other) {
    if (Player* ball = ObjectRules::CarriedBall(other)) ObjectRules::TakeOnCarrier(*ball, GetObject());
}

void ObjectElevatorFloor::OnTriggerExit2D(engine::Collider2D& other) {
    if (Player* ball = ObjectRules::CarriedBall(other)) ObjectRules::LetGoOfCarrier(*ball);
}

}  // namespace velspan
