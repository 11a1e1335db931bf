#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace engine {
class TrackEntry;
}

namespace velspan {

// The shot of the shooting monsters. Its place is worked out from the game time since it was
// fired, so it flies exactly and stands still while the game is paused. It bursts on a ball
// (hurting it), on ground, walls and boxes, and goes away unseen once it has flown MAX_FLIGHT.
class ObjectMonsterFireBullet : public engine::Component {
public:
    // Beyond every level's borders: a shot that met nothing by then never will.
    static constexpr float MAX_FLIGHT = 60;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_shootPoint", &ObjectMonsterFireBullet::m_shootPoint},
                          engine::Field{"m_skeleton", &ObjectMonsterFireBullet::m_skeleton}};
    }

    // Arms a fresh clone: where and when it starts, its damage, speed and direction (0
    // horizontal, anything else falling).
    void Init(int damage, float bulletSpeed, int direction);
    void StartDestroy();
    bool IsDead() const { return m_dead; }
    bool IsArmed() const { return m_armed; }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Handle<engine::Object> m_shootPoint;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;  // "bullet" (looped), "fx_enemi" (burst)

    bool m_dead = false;
    double m_startTime = 0;
    int m_damage = 20;
    float m_bulletSpeed = 5;
    int m_direction = 0;
    engine::Vector3 m_startPos;
    engine::Vector3 m_scale{1, 1, 1};

private:
    void Hit(engine::Object& other);
    void OnAnimationComplete(engine::TrackEntry& entry);
    bool m_armed = false;       // Init ran: the template itself never flies
    bool m_subscribed = false;
};

}  // namespace velspan

namespace velspan {

// A shooter's shot: clones the bullet template under the monster's parent, arms and shows it.
ObjectMonsterFireBullet* FireBulletFrom(engine::Component& monster, const engine::Object* bulletTemplate, int damage,
                                        float bulletSpeed, int direction);

}  // namespace velspan
