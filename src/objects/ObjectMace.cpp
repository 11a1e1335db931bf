/*
 * The cycle is a ring of waits and tween callbacks: WaitAtTop calls Move, the landing starts
 * WaitAtBottom, that plays the tween backwards, and its rewind starts WaitAtTop again. One tween
 * serves all drops and rises. The movement sound starts as a wait ends and stops at either end of
 * the travel. The mace's own zone decides only whether a landing shakes the camera; damage comes
 * from the head's trigger.
 */
#include "objects/ObjectMace.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void ObjectMace::Start() {
    // A zone 12 wide gives a range of 6; without a box the range stays as it was.
    if (auto* zone = GetObject().GetComponent<engine::BoxCollider2D>()) m_range = zone->GetSize().x / 2;
    engine::Object* body = m_body.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    if (!body || !world) return;
    m_startPos = Flat(body->GetTransform().GetPosition());
    // The ray follows the head's own down axis, so a tilted mace drops along its tilt.
    auto hit = world->Raycast(m_startPos, -body->GetTransform().Up(), engine::PhysicsWorld2D::UNLIMITED_DISTANCE,
                              m_layer);
    if (!hit) return;  // no floor: the mace stays where it is
    m_hasFloor = true;
    m_endPos = hit->point;
    StartSequence(WaitAtTop());
}

void ObjectMace::OnDestroy() {
    // The tween lives on the head and its callbacks reach this component: it goes first.
    m_tween.Kill();
    StopMoveSound();
}

engine::Sequence ObjectMace::WaitAtTop() {
    co_await engine::WaitSeconds{m_timeWaitStart};
    Move();
    if (!m_sound) StartMoveSound();
}

engine::Sequence ObjectMace::WaitAtBottom() {
    co_await engine::WaitSeconds{m_timeWaitEnd};
    // If the tween is gone after the wait there is nothing to play back, and the cycle ends here.
    if (!m_tween.IsActive()) co_return;
    if (!m_sound) StartMoveSound();
    m_tween.PlayBackwards();
}

void ObjectMace::Move() {
    // From the second drop on, the tween already exists and is only replayed.
    if (m_tween.IsActive()) {
        m_tween.PlayForward();
        return;
    }
    engine::Object* body = m_body.Get();
    if (!body) return;
    engine::Handle<ObjectMace> self(this);
    // SetAutoKill(false) keeps the tween after landing, which the rise and later drops depend on.
    // InQuint starts slowly and is fastest at the floor; played backwards, the head leaves fast
    // and slows towards the top.
    m_tween = engine::Tweens::Move(*body, {m_endPos.x, m_endPos.y, 0}, m_timeMove)
                  .SetEase(engine::Ease::InQuint)
                  .SetAutoKill(false)
                  .OnComplete([self] {
                      if (self) self->Landed();
                  })
                  .OnUpdate([self] {
                      if (self) self->Chain();
                  })
                  .OnRewind([self] {
                      if (self) self->Rewound();
                  });
}

void ObjectMace::StartMoveSound() {
    m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, m_range, true,
                                        Flat(GetTransform().GetPosition()));
}

void ObjectMace::StopMoveSound() {
    engine::Object* sound = m_sound.Get();
    if (sound && !sound->IsPendingDestroy()) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(sound);
    }
    m_sound = nullptr;  // a destroyed sound counts as none
}

void ObjectMace::Chain() {
    engine::SpriteRenderer* line = m_line.Get();
    engine::Object* body = m_body.Get();
    if (!line || !body) return;
    // The chain is as long as the head's distance from its start: 3 units down gives a length of
    // 3, with the width unchanged.
    line->SetSize({line->GetWidth(), engine::Vector2::Distance(Flat(body->GetTransform().GetPosition()), m_startPos)});
}

void ObjectMace::Landed() {
    if (m_shake) GameController::ShakeCamera();
    StartSequence(WaitAtBottom());
    StopMoveSound();
    engine::Object* impact = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_MACE, m_range, false,
                                                       Flat(GetTransform().GetPosition()));
    // The sound is created at the mace's position, then moved to the head, where the blow lands.
    if (impact && m_body) impact->GetTransform().SetPosition(m_body->GetTransform().GetPosition());
}

void ObjectMace::Rewound() {
    StartSequence(WaitAtTop());
    StopMoveSound();
}

void ObjectMace::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!ObjectRules::IsBall(other)) return;
    ++m_ballsInZone;
    m_shake = true;
}

void ObjectMace::OnTriggerExit2D(engine::Collider2D& other) {
    if (!ObjectRules::IsBall(other)) return;
    // With two balls inside, the first exit leaves 1 and the shake on, the second leaves 0. The
    // check keeps an unmatched exit from going negative.
    if (m_ballsInZone > 0) --m_ballsInZone;
    m_shake = m_ballsInZone > 0;
}

void ObjectMaceChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMace* mace = m_parent.Get();
    // A head without a parent mace hurts nobody.
    if (mace && ObjectRules::IsBall(other)) ObjectRules::Hurt(mace->GetDamage());
}

}  // namespace velspan
