#pragma once
#include <tuple>

#include "engine/draw/SpriteRenderer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A spider on a thread: its body drops m_range below where it hangs and climbs back, for ever,
// and the thread stretches with it. Its trigger (ObjectMonsterMoveUpDownChild) hurts; it cannot
// be killed.
class ObjectMonsterMoveUpDown : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_range", &ObjectMonsterMoveUpDown::m_range},
                          engine::Field{"m_moveTime", &ObjectMonsterMoveUpDown::m_moveTime},
                          engine::Field{"m_healthReduce", &ObjectMonsterMoveUpDown::m_healthReduce},
                          engine::Field{"m_monster", &ObjectMonsterMoveUpDown::m_monster},
                          engine::Field{"m_line", &ObjectMonsterMoveUpDown::m_line}};
    }

    void Start() override;
    void OnDestroy() override;

    int GetDamage() const { return m_healthReduce; }
    bool IsDead() const { return m_dead; }
    void OnMonsterUpdate();

    float m_range = 10;
    float m_moveTime = 4;
    int m_healthReduce = 20;
    engine::Handle<engine::Object> m_monster;
    engine::Handle<engine::SpriteRenderer> m_line;
    bool m_dead = false;
    float m_startPosY = 0;
};

// The spider's hurting trigger, on the moving body or below it.
class ObjectMonsterMoveUpDownChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{}; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Handle<ObjectMonsterMoveUpDown> m_monster;
};

}  // namespace velspan
