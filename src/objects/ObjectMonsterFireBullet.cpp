/*
 * Flies, bursts and removes one shot. FireBulletFrom clones a template, calls Init and then
 * activates the clone, in that order, because OnEnable, Update and Hit do nothing until Init has
 * armed the shot. Update places it from the elapsed game time, while both contact callbacks lead
 * to Hit. A hit goes through StartDestroy, which sets m_dead and plays the burst, whose completion
 * destroys the object.
 */
#include "objects/ObjectMonsterFireBullet.hpp"

#include <cmath>

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Time.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {
namespace {

// Only the facing of the monster turns a shot: a monster drawn larger does not shoot faster.
float Facing(float scale) { return scale < 0 ? -1.0f : 1.0f; }

void PlayHere(const engine::Component& c, const char* clip) {
    const engine::Vector3 at = c.GetTransform().GetPosition();
    SoundManager::PlaySound3D(clip, MonsterKill::SOUND_DISTANCE, false, {at.x, at.y});
}

}  // namespace

void ObjectMonsterFireBullet::Init(int damage, float bulletSpeed, int direction) {
    m_dead = false;
    m_armed = true;
    m_startTime = engine::Time::GameTime();
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    m_direction = direction;
    engine::Object* point = m_shootPoint.Get();
    // Without a shoot point the shot starts where the clone already is.
    m_startPos = point ? point->GetTransform().GetPosition() : GetTransform().GetPosition();
    GetTransform().SetPosition(m_startPos);
    // The facing comes from the shoot point's parent. With no point or no parent the scale is 1,
    // so the shot goes left or down for a positive speed.
    engine::Object* facing = point ? point->GetParent() : nullptr;
    m_scale = facing ? facing->GetTransform().GetLocalScale() : engine::Vector3{1, 1, 1};
}

void ObjectMonsterFireBullet::OnEnable() {
    if (!m_armed || m_dead) return;
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) {
        // OnEnable can run more than once; the flag keeps the completion handler from being added
        // again.
        if (!m_subscribed) {
            Subscribe(skeleton->GetState().completeEvent, this, &ObjectMonsterFireBullet::OnAnimationComplete, skeleton->Life());
            m_subscribed = true;
        }
        skeleton->GetState().SetAnimation(0, "bullet", true);
    }
    PlayHere(*this, GameConstant::AUDIO_OBJECT_ENEMI_SHOOT);
}

void ObjectMonsterFireBullet::Update() {
    if (!m_armed || m_dead) return;
    // The times are subtracted as doubles and narrowed afterwards, so a long-running clock does
    // not coarsen the result.
    const float flown = static_cast<float>(engine::Time::GameTime() - m_startTime) * m_bulletSpeed;
    // At speed 5, after 2 seconds, flown is 10: from x = 3 the shot is at -7 when the x scale is
    // positive and at 13 when it is negative.
    if (m_direction == 0)
        GetTransform().SetPosition({m_startPos.x - flown * Facing(m_scale.x), m_startPos.y, 0});
    else
        GetTransform().SetPosition({m_startPos.x, m_startPos.y - flown * Facing(m_scale.y), 0});
    // At speed 5 the limit of 60 is passed after 12 seconds. The absolute value covers a negative
    // speed too. This way out plays neither sound nor burst.
    if (std::fabs(flown) > MAX_FLIGHT) {
        m_dead = true;
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
    }
}

void ObjectMonsterFireBullet::OnTriggerEnter2D(engine::Collider2D& other) { Hit(other.GetObject()); }

void ObjectMonsterFireBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.otherCollider) Hit(collision.otherCollider->GetObject());
}

void ObjectMonsterFireBullet::Hit(engine::Object& other) {
    // The first contact that counts sets m_dead, so a shot touching the player and the ground
    // together acts on one of them.
    if (!m_armed || m_dead || other.IsPendingDestroy()) return;
    if (other.CompareTag(GameConstant::TAG_PLAYER)) {
        // The shot is marked dead before the damage is dealt, so a contact raised meanwhile cannot
        // hurt a second time.
        StartDestroy();
        ObjectRules::Hurt(m_damage);
    } else if (other.CompareTag(GameConstant::TAG_GROUND) || other.CompareTag(GameConstant::TAG_WALL) ||
               other.CompareTag(GameConstant::TAG_OBJECT_BOX)) {
        // Scenery ends the shot without damage; an object with any other tag leaves it flying.
        StartDestroy();
    }
}

void ObjectMonsterFireBullet::StartDestroy() {
    if (m_dead) return;
    PlayHere(*this, GameConstant::AUDIO_OBJECT_BULLET);
    m_dead = true;
    if (auto* collider = GetObject().GetComponent<engine::Collider2D>()) {
        // The burst stays in the scene for a while, so its collider must stop touching things now.
        collider->SetTrigger(true);
        collider->SetEnabled(false);
    }
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // With no burst to wait for, OnAnimationComplete would never be reached, so the object is
    // destroyed directly.
    if (!skeleton || !skeleton->GetState().SetAnimation(0, "fx_enemi", false)) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
    }
}

void ObjectMonsterFireBullet::OnAnimationComplete(engine::TrackEntry& entry) {
    // Completions of the looped "bullet" animation must not destroy a shot in flight.
    if (entry.GetAnimationName() != "fx_enemi") return;
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan

namespace velspan {

ObjectMonsterFireBullet* FireBulletFrom(engine::Component& monster, const engine::Object* bulletTemplate, int damage,
                                        float bulletSpeed, int direction) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime || !bulletTemplate) return nullptr;
    // The clone becomes a sibling of the monster, not its child, so the shooter's own transform
    // does not carry it along.
    engine::Object* clone = runtime->Instantiate(*bulletTemplate, monster.GetObject().GetParent());
    if (!clone) return nullptr;
    auto* bullet = clone->GetComponent<ObjectMonsterFireBullet>();
    // Init has to come before SetActive: OnEnable skips the animation, its handler and the sound
    // on an unarmed shot.
    if (bullet) bullet->Init(damage, bulletSpeed, direction);
    clone->SetActive(true);
    return bullet;
}

}  // namespace velspan
