/*
 * Walks a monster between walls and ends it when a ball collides with it. Each physics step
 * FixedUpdate picks m_direction from two ray tests and Move turns it into a velocity.
 * OnCollisionEnter2D sets m_dead, which stops the walking and the child trigger's hurting, and
 * starts the "dead" animation; OnDead then finishes the kill when that animation completes.
 */
#include "objects/ObjectMonsterMoveFlat.hpp"

#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectMonsterMoveFlat::Start() {
    m_direction = 1;
    m_dead = false;
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get())
        Subscribe(skeleton->GetState().completeEvent, this, &ObjectMonsterMoveFlat::OnDead, skeleton->Life());
}

bool ObjectMonsterMoveFlat::WallAt(float dx, float reach) const {
    const engine::BoxCollider2D* body = m_collider.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    // Without a collider or a physics world no wall is reported, so the walker keeps its
    // direction.
    if (!body || !world) return false;
    // The walker's own colliders start inside the ray: they are never the wall it turns at.
    for (const engine::RaycastHit2D& hit : world->RaycastAll(body->GetBounds().center, {dx, 0}, reach, m_wallLayer)) {
        if (!hit.collider || hit.collider->IsTrigger()) continue;
        const engine::Object& o = hit.collider->GetObject();
        if (&o == &GetObject() || o.IsChildOf(&GetObject())) continue;
        return true;
    }
    return false;
}

void ObjectMonsterMoveFlat::FixedUpdate() {
    const engine::BoxCollider2D* body = m_collider.Get();
    if (m_dead || !body) return;
    // The ray starts at the centre, so half the width comes first: a body 2 wide gives 1 + 0.5 =
    // 1.5.
    const float reach = body->GetBounds().Extents().x + WALL_REACH;
    if (WallAt(-1, reach)) m_direction = 1;
    // Tested last, so with walls on both sides the walker ends up with -1; with none it keeps its
    // direction.
    if (WallAt(1, reach)) m_direction = -1;
    Move();
}

void ObjectMonsterMoveFlat::Move() {
    if (engine::Rigidbody2D* rb = m_rigidbody.Get()) rb->SetVelocity({m_speed * static_cast<float>(m_direction), 0});
}

void ObjectMonsterMoveFlat::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_dead || !collision.otherCollider) return;
    const engine::Object& other = collision.otherCollider->GetObject();
    if (other.IsPendingDestroy() || !ObjectRules::IsBall(*collision.otherCollider)) return;
    MonsterKill::PlayKillSound(*this);
    m_dead = true;
    // One step of upward force, as every other push of the balls.
    if (collision.otherRigidbody) collision.otherRigidbody->AddForce({0, static_cast<float>(m_forceTopMagnitude)});
    if (engine::BoxCollider2D* body = m_collider.Get()) body->SetEnabled(false);
    if (engine::Rigidbody2D* rb = m_rigidbody.Get()) rb->SetSimulated(false);
    if (engine::Object* shown = m_body.Get()) shown->SetActive(false);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // When the animation cannot start, no completion of it would reach OnDead, so the kill is
    // finished here.
    if (!skeleton || !skeleton->GetState().SetAnimation(0, "dead", false)) MonsterKill::Finish(*this, m_effectDead.Get());
}

// completeEvent can report other animations too, hence the test of both the flag and the name.
void ObjectMonsterMoveFlat::OnDead(engine::TrackEntry& entry) {
    if (m_dead && entry.GetAnimationName() == "dead") MonsterKill::Finish(*this, m_effectDead.Get());
}

void ObjectMonsterMoveFlatChild::Awake() { m_monster = FindMonsterAbove<ObjectMonsterMoveFlat>(GetObject()); }

void ObjectMonsterMoveFlatChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterMoveFlat* monster = m_monster.Get();
    if (monster && !monster->IsDead() && ObjectRules::IsBall(other)) ObjectRules::Hurt(monster->GetDamage());
}

}  // namespace velspan
