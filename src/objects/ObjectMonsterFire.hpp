#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A standing monster that shoots level with itself: "stand" for m_timeShoot seconds, then
// "attack", which fires at its "attackready" mark, round and round. Touching its body hurts;
// touching its weak spot (ObjectMonsterFireChild) kills it.
class ObjectMonsterFire : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_healthReducee", &ObjectMonsterFire::m_healthReducee},
                          engine::Field{"m_damage", &ObjectMonsterFire::m_damage},
                          engine::Field{"m_bulletSpeed", &ObjectMonsterFire::m_bulletSpeed},
                          engine::Field{"m_timeShoot", &ObjectMonsterFire::m_timeShoot},
                          engine::Field{"m_skeleton", &ObjectMonsterFire::m_skeleton},
                          engine::Field{"m_bullet", &ObjectMonsterFire::m_bullet},
                          engine::Field{"m_effectDead", &ObjectMonsterFire::m_effectDead},
                          engine::Field{"m_body", &ObjectMonsterFire::m_body}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead();
    bool IsDead() const { return m_dead; }
    void OnDead(engine::TrackEntry& entry);
    void Shoot();
    int GetDamage() const { return m_damage; }
    float GetBulletSpeed() const { return m_bulletSpeed; }

    int m_healthReducee = 20;
    int m_damage = 20;
    float m_bulletSpeed = 5;
    float m_timeShoot = 2;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    engine::Handle<engine::Object> m_bullet;      // inactive template carrying ObjectMonsterFireBullet
    engine::Handle<engine::Object> m_effectDead;  // inactive template
    engine::Handle<engine::Object> m_body;
    bool m_dead = false;

private:
    engine::Sequence Schedule();
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
};

// The shooter's weak spot: a ball touching it kills the shooter; it never hurts.
class ObjectMonsterFireChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{}; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Handle<ObjectMonsterFire> m_monster;
};

}  // namespace velspan
