#pragma once
#include <cstdint>
#include <tuple>

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A rolling monster that is pushed towards any ball it sees level with it, left or right. It
// hurts a ball at the touch and again every m_timeWaitToHit seconds while the ball stays; it
// cannot be killed. Tagged "monster-move-ground", so plates and teleports know it.
class ObjectMonsterFollow : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_playerLayer", &ObjectMonsterFollow::m_playerLayer},
                          engine::Field{"m_collider", &ObjectMonsterFollow::m_collider},
                          engine::Field{"m_rigidbody2D", &ObjectMonsterFollow::m_rigidbody2D},
                          engine::Field{"m_force", &ObjectMonsterFollow::m_force},
                          engine::Field{"m_healthReduce", &ObjectMonsterFollow::m_healthReduce},
                          engine::Field{"m_timeWaitToHit", &ObjectMonsterFollow::m_timeWaitToHit}};
    }

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Whether a ray from the eye along dx (-1 or +1) meets anything on the player layers other
    // than the monster itself.
    bool Sees(float dx) const;

    int32_t m_playerLayer = 0;
    engine::Handle<engine::CircleCollider2D> m_collider;
    engine::Handle<engine::Rigidbody2D> m_rigidbody2D;
    int m_force = 80;
    int m_healthReduce = 20;
    float m_timeWaitToHit = 1;
    engine::SequenceHandle m_timer;

private:
    engine::Sequence HitLater();
};

}  // namespace velspan
