/*
 * Launches a ball and blocks the springs until it is gone. The static m_triggerEvent carries the
 * block: the launching spring raises true, Release raises false, and each subscribed spring copies
 * the value into m_collid. Only a spring with m_holding set lifts the block.
 */
#include "objects/ObjectSprings.hpp"

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {
namespace {

// The controller may sit on the touched object itself or be reached through its Player; nullptr
// when neither gives one.
CharacterController2D* ControllerOf(engine::Object& o) {
    if (auto* controller = o.GetComponent<CharacterController2D>()) return controller;
    Player* ball = o.GetComponent<Player>();
    return ball ? ball->m_controller.Get() : nullptr;
}

}  // namespace

void ObjectSprings::Awake() { Subscribe(m_triggerEvent, this, &ObjectSprings::OnTrigger); }

void ObjectSprings::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_collid || !ObjectRules::IsBall(other)) return;
    // A ball collider that cannot be launched neither launches nor blocks the springs.
    CharacterController2D* controller = ControllerOf(other.GetObject());
    if (!controller) return;
    m_collid = true;
    m_holding = true;
    // Kept so that the exit of another ball does not lift the block.
    m_held = &other.GetObject();
    m_triggerEvent.Raise(true);
    controller->AddSpringForce(GetTransform().Up() * m_force);
    const engine::Vector3 at = GetTransform().GetPosition();
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SPRINGS, ObjectRules::SOUND_DISTANCE_NEAR, false, {at.x, at.y});
    if (engine::SkeletonAnimation* animator = m_animator.Get()) animator->GetState().SetAnimation(0, "animation", false);
}

void ObjectSprings::OnTriggerExit2D(engine::Collider2D& other) {
    if (m_holding && ObjectRules::IsBall(other) && m_held.Get() == &other.GetObject()) Release();
}

// A ball that died or was taken away on the spring sends no exit: the block must not outlive it.
void ObjectSprings::FixedUpdate() {
    if (!m_holding) return;
    engine::Object* held = m_held.Get();
    if (!held || held->IsPendingDestroy() || !held->IsActiveInHierarchy()) Release();
}

void ObjectSprings::OnDestroy() {
    // The event is static and outlives this spring, so without this the others would stay blocked.
    if (m_holding) Release();
}

void ObjectSprings::Release() {
    // Own state is cleared before the event, so its listeners find this spring no longer holding.
    m_holding = false;
    m_held = nullptr;
    m_collid = false;
    m_triggerEvent.Raise(false);
}

}  // namespace velspan
