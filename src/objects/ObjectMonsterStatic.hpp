#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A standing monster that hurts at each touch; given a hit count it dies at that many touches.
class ObjectMonsterStatic : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_healthReduce", &ObjectMonsterStatic::m_healthReduce},
                          engine::Field{"m_ballHitTimes", &ObjectMonsterStatic::m_ballHitTimes},
                          engine::Field{"m_effectDead", &ObjectMonsterStatic::m_effectDead}};
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Dead();
    bool IsDead() const { return m_dead; }

    int m_healthReduce = 20;
    int m_ballHitTimes = -1;  // negative: it never dies
    engine::Handle<engine::Object> m_effectDead;
    bool m_dead = false;
    int m_count = 0;
};

}  // namespace velspan
