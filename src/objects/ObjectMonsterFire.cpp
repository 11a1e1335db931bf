/*
 * Runs a standing shooter as a cycle of animations and callbacks. Schedule plays "stand", waits
 * and starts "attack"; the animation's event fires the shot and its completion starts Schedule
 * again. A touch either hurts the ball or calls Dead, which breaks the cycle through m_dead and
 * leaves the removal to the "dead" animation's completion.
 */
#include "objects/ObjectMonsterFire.hpp"

#include "engine/scene/Object.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectMonsterFireBullet.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectMonsterFire::Start() {
    // The handlers are hooked up before the first Schedule, since without them no shot is fired
    // and the cycle ends after one attack.
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) {
        Subscribe(skeleton->GetState().completeEvent, this, &ObjectMonsterFire::OnDead, skeleton->Life());
        Subscribe(skeleton->GetState().animationEvent, this, &ObjectMonsterFire::OnAnimationEvent, skeleton->Life());
    }
    StartSequence(Schedule());
}

// One pass of the cycle, not a loop: OnDead starts the next pass.
engine::Sequence ObjectMonsterFire::Schedule() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (!skeleton) co_return;
    skeleton->GetState().SetAnimation(0, "stand", true);
    co_await engine::WaitSeconds{m_timeShoot};
    // The monster may have died or lost its skeleton during the wait, so both are checked again
    // and the earlier pointer is not reused.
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
    // A ball already touching the weak spot stomps; it is not bitten.
    if (MonsterKill::TouchesWeakSpot(m_body.Get(), other)) {
        // Deciding here makes the outcome independent of whether the body or the weak spot reports
        // the touch first. The later call to Dead returns at once.
        Dead();
        return;
    }
    ObjectRules::Hurt(m_healthReducee);
}

void ObjectMonsterFire::Dead() {
    if (m_dead) return;
    // Drops a waiting Schedule, which would otherwise still be pending during the death.
    StopAllSequences();
    MonsterKill::PlayKillSound(*this);
    // Set before contacts and animation change, so a handler called from either already sees a
    // dead monster.
    m_dead = true;
    MonsterKill::SwitchOffContacts(GetObject());
    if (engine::Object* body = m_body.Get()) body->SetActive(false);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // If "dead" cannot play, no completion will come to finish the kill, so it is finished here.
    if (!skeleton || !skeleton->GetState().SetAnimation(0, "dead", false)) MonsterKill::Finish(*this, m_effectDead.Get());
}

void ObjectMonsterFireChild::Awake() { m_monster = FindMonsterAbove<ObjectMonsterFire>(GetObject()); }

void ObjectMonsterFireChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterFire* monster = m_monster.Get();
    if (monster && !monster->IsDead() && ObjectRules::IsBall(other)) monster->Dead();
}

}  // namespace velspan
