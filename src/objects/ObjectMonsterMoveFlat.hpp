#pragma once
#include <cstdint>
#include <tuple>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A walker: it walks at m_speed and turns where a wall stands within half its width plus
// WALL_REACH. Its side trigger (ObjectMonsterMoveFlatChild) hurts; a ball that runs into its body
// kills it and bounces up.
class ObjectMonsterMoveFlat : public engine::Component {
public:
    static constexpr float WALL_REACH = 0.5f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_healthReduce", &ObjectMonsterMoveFlat::m_healthReduce},
                          engine::Field{"m_forceTopMagnitude", &ObjectMonsterMoveFlat::m_forceTopMagnitude},
                          engine::Field{"m_speed", &ObjectMonsterMoveFlat::m_speed},
                          engine::Field{"m_wallLayer", &ObjectMonsterMoveFlat::m_wallLayer},
                          engine::Field{"m_rigidbody", &ObjectMonsterMoveFlat::m_rigidbody},
                          engine::Field{"m_collider", &ObjectMonsterMoveFlat::m_collider},
                          engine::Field{"m_body", &ObjectMonsterMoveFlat::m_body},
                          engine::Field{"m_skeleton", &ObjectMonsterMoveFlat::m_skeleton},
                          engine::Field{"m_effectDead", &ObjectMonsterMoveFlat::m_effectDead}};
    }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    int GetDamage() const { return m_healthReduce; }
    bool IsDead() const { return m_dead; }
    void Move();
    void OnDead(engine::TrackEntry& entry);

    int m_healthReduce = 20;
    int m_forceTopMagnitude = 1000;
    float m_speed = 5;
    int32_t m_wallLayer = 0;
    engine::Handle<engine::Rigidbody2D> m_rigidbody;
    engine::Handle<engine::BoxCollider2D> m_collider;
    engine::Handle<engine::Object> m_body;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    engine::Handle<engine::Object> m_effectDead;
    bool m_dead = false;
    int m_direction = 1;

private:
    bool WallAt(float dx, float reach) const;
};

// The walker's side trigger: it hurts a ball while the walker lives.
class ObjectMonsterMoveFlatChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{}; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Handle<ObjectMonsterMoveFlat> m_monster;
};

}  // namespace velspan
