/*
 * Hangs a monster on an endless tween and keeps its thread as long as the drop. Start records the
 * resting height and starts the tween, whose updates call OnMonsterUpdate; OnDestroy ends it.
 */
#include "objects/ObjectMonsterMoveUpDown.hpp"

#include <cmath>

#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectMonsterMoveUpDown::Start() {
    m_dead = false;
    engine::Object* monster = m_monster.Get();
    if (!monster) return;
    m_startPosY = monster->GetTransform().GetLocalPosition().y;
    // With a start of 0 and a range of 10 it moves to -10 and back, m_moveTime for each way.
    engine::Tweens::LocalMoveY(*monster, m_startPosY - m_range, m_moveTime)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnUpdate([this] { OnMonsterUpdate(); });
    OnMonsterUpdate();
}

void ObjectMonsterMoveUpDown::OnDestroy() {
    // The tween's callback holds this component's raw pointer, so the tween must not outlive it.
    if (engine::Object* monster = m_monster.Get()) engine::Tweens::Kill(*monster);
}

void ObjectMonsterMoveUpDown::OnMonsterUpdate() {
    engine::SpriteRenderer* line = m_line.Get();
    engine::Object* monster = m_monster.Get();
    if (!line || !monster) return;
    const float drop = std::fabs(monster->GetTransform().GetLocalPosition().y - m_startPosY);
    // One unit remains at rest: a drop of 10 gives a height of 11.
    line->SetSize({line->GetSize().x, drop + 1});
}

void ObjectMonsterMoveUpDownChild::Awake() { m_monster = FindMonsterAbove<ObjectMonsterMoveUpDown>(GetObject()); }

void ObjectMonsterMoveUpDownChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterMoveUpDown* monster = m_monster.Get();
    if (monster && !monster->IsDead() && ObjectRules::IsBall(other)) ObjectRules::Hurt(monster->GetDamage());
}

}  // namespace velspan
