/*
 * Moves three kinds of flyers along their paths and handles their touches and deaths. Start hands
 * the path to ObjectRules::StartPathMover, and OnDestroy kills the tweens on the object. For the
 * two that can die, a touch goes to Dead if the ball is on the weak spot and hurts the ball
 * otherwise; the weak-spot components call the same Dead, and m_dead lets it run once. The bomber
 * also keeps a shooting cycle going through its animation callbacks.
 */
#include "objects/ObjectMonsterFly.hpp"

#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/PointEffector2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectMonsterFireBullet.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {
namespace {

// Replaces an existing point and never grows the path: with 3 points, indexes -1 and 3 change
// nothing. The sign is tested before the cast, which would turn -1 into a huge index.
void SetPoint(std::vector<engine::Vector3>& path, engine::Vector3 value, int index) {
    if (index >= 0 && index < static_cast<int>(path.size())) path[static_cast<size_t>(index)] = value;
}

// The flyer's weak spot: the child that carries its weak-spot component.
template <class Spot>
const engine::Object* WeakSpotOf(engine::Object& monster) {
    // Searched at each body touch instead of being stored; a monster without such a child yields
    // null.
    const Spot* spot = monster.GetComponentInChildren<Spot>(true);
    return spot ? &spot->GetObject() : nullptr;
}

}  // namespace

// The bat.

void ObjectMonsterFly1::Start() { ObjectRules::StartPathMover(GetObject(), m_path, m_moveTime); }

// The path runs for ever, so it has to be ended together with the object it moves.
void ObjectMonsterFly1::OnDestroy() { engine::Tweens::Kill(GetObject()); }

void ObjectMonsterFly1::UpdatePath(engine::Vector3 value, int index) { SetPoint(m_path, value, index); }

void ObjectMonsterFly1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_dead || !ObjectRules::IsBall(other)) return;
    // A ball already touching the weak spot knocks the bat out; it is not bitten.
    if (MonsterKill::TouchesWeakSpot(WeakSpotOf<ObjectMonsterFly1Child>(GetObject()), other)) {
        // The weak spot may report the same touch before or after this; whichever comes second
        // finds m_dead set and does nothing.
        Dead();
        return;
    }
    ObjectRules::Hurt(m_healthReduce);
}

void ObjectMonsterFly1::Dead() {
    if (m_dead) return;
    MonsterKill::PlayKillSound(*this);
    m_dead = true;
    // Ends the flight, so the bat stays in place while its "dead" animation plays.
    engine::Tweens::Kill(GetObject());
    MonsterKill::SwitchOffContacts(GetObject());
    if (engine::Object* body = m_body.Get()) body->SetActive(false);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // Without the animation there is no completion to wait for, so the kill is finished at once.
    if (!skeleton || !skeleton->GetState().SetAnimation(0, "dead", false)) {
        MonsterKill::Finish(*this, m_effectDead.Get());
        return;
    }
    // The bat needs completions just for its death, so it subscribes here and not in Start. Dead
    // gets this far once, so the handler is added once.
    Subscribe(skeleton->GetState().completeEvent, this, &ObjectMonsterFly1::OnDead, skeleton->Life());
}

void ObjectMonsterFly1::OnDead(engine::TrackEntry& entry) {
    // The name is checked because the event reports completions of whatever animation the skeleton
    // plays.
    if (entry.GetAnimationName() == "dead") MonsterKill::Finish(*this, m_effectDead.Get());
}

void ObjectMonsterFly1Child::Awake() { m_monster = FindMonsterAbove<ObjectMonsterFly1>(GetObject()); }

void ObjectMonsterFly1Child::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterFly1* monster = m_monster.Get();
    if (monster && !monster->IsDead() && ObjectRules::IsBall(other)) monster->Dead();
}

// The winged mine.

void ObjectMonsterFly2::Start() { ObjectRules::StartPathMover(GetObject(), m_path, m_moveTime); }

void ObjectMonsterFly2::OnDestroy() { engine::Tweens::Kill(GetObject()); }

void ObjectMonsterFly2::UpdatePath(engine::Vector3 value, int index) { SetPoint(m_path, value, index); }

void ObjectMonsterFly2::OnTriggerEnter2D(engine::Collider2D& other) {
    // The mine has no dead state and no weak spot, so there is nothing to test but the ball.
    if (ObjectRules::IsBall(other)) ObjectRules::Hurt(m_healthReduce);
}

// The bomber.

void ObjectMonsterFly3::Start() {
    // Both handlers must be in place before the cycle starts: one drops the bomb, the other begins
    // the next pass.
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) {
        Subscribe(skeleton->GetState().completeEvent, this, &ObjectMonsterFly3::OnComplete, skeleton->Life());
        Subscribe(skeleton->GetState().animationEvent, this, &ObjectMonsterFly3::OnAnimationEvent, skeleton->Life());
    }
    StartSequence(Schedule());
    ObjectRules::StartPathMover(GetObject(), m_path, m_moveTime);
}

void ObjectMonsterFly3::OnDestroy() { engine::Tweens::Kill(GetObject()); }

void ObjectMonsterFly3::UpdatePath(engine::Vector3 value, int index) { SetPoint(m_path, value, index); }

engine::Sequence ObjectMonsterFly3::Schedule() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (!skeleton) co_return;
    skeleton->GetState().SetAnimation(0, "idle", true);
    co_await engine::WaitSeconds{m_timeShoot};
    // Death or the loss of the skeleton during the wait ends the cycle here, so both are read
    // afresh.
    if (!m_dead && m_skeleton) m_skeleton->GetState().SetAnimation(0, "attack", false);
}

void ObjectMonsterFly3::OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (!m_dead && event.name == "attackready" && entry.GetAnimationName() == "attack") Shoot();
}

void ObjectMonsterFly3::OnComplete(engine::TrackEntry& entry) {
    // Starts the next pass after a finished attack. With m_timeShoot at 2, bombs are therefore 2
    // seconds of "idle" plus one attack apart.
    if (!m_dead && entry.GetAnimationName() == "attack") StartSequence(Schedule());
}

// Direction 1 makes the shot move along y: at speed 5 it is 5 units lower after 1 second, if its
// facing scale is positive in y.
void ObjectMonsterFly3::Shoot() { FireBulletFrom(*this, m_bullet.Get(), m_damage, m_bulletSpeed, 1); }

void ObjectMonsterFly3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_dead || !ObjectRules::IsBall(other)) return;
    if (MonsterKill::TouchesWeakSpot(WeakSpotOf<ObjectMonsterFly3Child>(GetObject()), other)) {
        Dead();
        return;
    }
    ObjectRules::Hurt(m_healthReduce);
}

void ObjectMonsterFly3::Dead() {
    if (m_dead) return;
    StopAllSequences();  // no bomb leaves a dying bomber
    MonsterKill::PlayKillSound(*this);
    m_dead = true;
    engine::Tweens::Kill(GetObject());
    // The effector and the edge collider are switched off one by one, and either may be absent.
    if (auto* effector = GetObject().GetComponent<engine::PointEffector2D>()) effector->SetEnabled(false);
    if (auto* edge = GetObject().GetComponent<engine::EdgeCollider2D>()) edge->SetEnabled(false);
    if (engine::Object* body = m_body.Get()) body->SetActive(false);
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) skeleton->GetState().SetAnimation(0, "dead", false);
    // The bomber does not wait for "dead" to complete, unlike the bat, which is why OnComplete has
    // no case for it.
    PlayDead();
}

void ObjectMonsterFly3::PlayDead() { MonsterKill::Finish(*this, m_effectDead.Get()); }

void ObjectMonsterFly3Child::Awake() { m_monster = FindMonsterAbove<ObjectMonsterFly3>(GetObject()); }

void ObjectMonsterFly3Child::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterFly3* monster = m_monster.Get();
    // The body may have handled this touch already, hence the IsDead test. An empty handle makes
    // the touch do nothing.
    if (monster && !monster->IsDead() && ObjectRules::IsBall(other)) monster->Dead();
}

}  // namespace velspan
