/*
 * Pushes a monster towards what its two sight rays meet and hurts balls that touch it. FixedUpdate
 * looks left and right at each physics step. The trigger callbacks share m_timer: entering hurts
 * at once, staying starts a wait that ends in another hit, and leaving cancels it.
 */
#include "objects/ObjectMonsterFollow.hpp"

#include "ball/PlayerChild.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectMonsterFollow::Start() { m_timer = {}; }

bool ObjectMonsterFollow::Sees(float dx) const {
    const engine::CircleCollider2D* body = m_collider.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    if (!body || !world) return false;
    // The ray starts at the centre of the collider's bounds, so it sees just what crosses that
    // height.
    const engine::Vector2 eye = body->GetBounds().center;
    // The ray starts inside the monster's own body: its own colliders are never a ball in sight.
    for (const engine::RaycastHit2D& hit : world->RaycastAll(eye, {dx, 0}, engine::PhysicsWorld2D::UNLIMITED_DISTANCE, m_playerLayer)) {
        if (!hit.collider) continue;
        const engine::Object& o = hit.collider->GetObject();
        // Skips the monster's own object and its children, or it would always see itself.
        if (&o == &GetObject() || o.IsChildOf(&GetObject())) continue;
        return true;
    }
    return false;
}

void ObjectMonsterFollow::FixedUpdate() {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!body) return;
    const float force = static_cast<float>(m_force);
    // Both sides are tested on their own: with something in sight on each, -80 and +80 cancel out.
    if (Sees(-1)) body->AddForce({-force, 0});
    if (Sees(1)) body->AddForce({force, 0});
}

void ObjectMonsterFollow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ObjectRules::IsBall(other) || other.GetObject().GetComponent<PlayerChild>()) ObjectRules::Hurt(m_healthReduce);
}

void ObjectMonsterFollow::OnTriggerStay2D(engine::Collider2D& other) {
    // One wait at a time. With m_timeWaitToHit at 1, a ball that stays loses 20 at the touch and
    // 20 more about every second.
    if (ObjectRules::IsBall(other) && !m_timer.IsRunning()) m_timer = StartSequence(HitLater());
}

void ObjectMonsterFollow::OnTriggerExit2D(engine::Collider2D& other) {
    // The timer is shared, so one ball leaving cancels the wait for another; the next stay
    // callback of that one starts a new wait.
    if (ObjectRules::IsBall(other) && m_timer.IsRunning()) StopSequence(m_timer);
    if (ObjectRules::IsBall(other)) m_timer = {};
}

engine::Sequence ObjectMonsterFollow::HitLater() {
    co_await engine::WaitSeconds{m_timeWaitToHit};
    ObjectRules::Hurt(m_healthReduce);
    // Clears the handle so that the next stay callback can start the following wait.
    m_timer = {};
}

}  // namespace velspan
