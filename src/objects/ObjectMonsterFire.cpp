#include "objects/ObjectMonsterFire.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectMonsterFireBullet.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectMonsterFire::Start() {
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) {
        Subscribe(skeleton->GetState().completeEvent, this, &ObjectMonsterFire::OnDead, skeleton->Life());
        Subscribe(skeleton->GetState().animationEvent, this, &ObjectMonsterFire::OnAnimationEvent, skeleton->Life());
    }
    StartSequence(Schedule());
}

engine::Sequence ObjectMonsterFire::Schedule() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (!skeleton) co_return;
    skeleton->GetState().SetAnimation(0, "stand", true);
    co_await engine::WaitSeconds{m_timeShoot};
    if (!m_dead && m_skeleton) m_skeleton->GetState().SetAnimation(0, "attack", false);
}

void ObjectMonsterFire::OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (!m_dead && event.name == "attackready" && entry.GetAnimationName() == "attack") Shoot();
}

// The skeleton's completion handler: "attack" ends a shooting cycle, "dead" ends the kill.
void ObjectMonsterFire::OnDead(engine::TrackEntry& entry) {
    if (entry.GetAnimationName() == "attack" && !m_dead) StartSequence(Schedule());
    else if (entry.GetAnimationName() == "dead" && m_dead) MonsterKill::Finish(*this, m_effectDead.Get());
}

void ObjectMonsterFire::Shoot() { FireBulletFrom(*this, m_bullet.Get(), m_damage, m_bulletSpeed, 0); }

void ObjectMonsterFire::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_dead || !ObjectRules::IsBall(other)) return;
    // A ball dropping onto the head reaches the body in the same step, and the order of the two
    // entries is the engine's: a ball already touching the weak spot stomps, it is not bitten.
    if (TouchesWeakSpot(other)) {
        Dead();
        return;
    }
    ObjectRules::Hurt(m_healthReducee);
}

bool ObjectMonsterFire::TouchesWeakSpot(const engine::Collider2D& ball) const {
    const engine::Object* head = m_body.Get();
    if (!head || !head->IsActiveInHierarchy()) return false;
    const auto* spot = head->GetComponent<engine::Collider2D>();
    if (!spot || !spot->IsEnabled()) return false;
    // The ball as the circle its bounds hold, against the weak spot's box: a ball beside the
    // head, level with the body, does not touch it even where their bounds overlap.
    const engine::Bounds box = spot->GetBounds();
    const engine::Bounds round = ball.GetBounds();
    const float radius = std::min(round.Extents().x, round.Extents().y);
    const float dx = std::max(std::fabs(round.center.x - box.center.x) - box.Extents().x, 0.0f);
    const float dy = std::max(std::fabs(round.center.y - box.center.y) - box.Extents().y, 0.0f);
    return dx * dx + dy * dy < radius * radius;
}

void ObjectMonsterFire::Dead() {
    if (m_dead) return;
    StopAllSequences();
    MonsterKill::PlayKillSound(*this);
    m_dead = true;
    MonsterKill::SwitchOffContacts(GetObject());
    if (engine::Object* body = m_body.Get()) body->SetActive(false);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (!skeleton || !skeleton->GetState().SetAnimation(0, "dead", false)) MonsterKill::Finish(*this, m_effectDead.Get());
}

void ObjectMonsterFireChild::Awake() { m_monster = FindMonsterAbove<ObjectMonsterFire>(GetObject()); }

void ObjectMonsterFireChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterFire* monster = m_monster.Get();
    if (monster && !monster->IsDead() && ObjectRules::IsBall(other)) monster->Dead();
}

}  // namespace velspan
