#include "objects/ObjectMonsterStatic.hpp"

#include "engine/scene/Object.hpp"
#include "objects/MonsterKill.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectMonsterStatic::OnTriggerEnter2D(engine::Collider2D& other) {
    // A second touch in the step it died (two balls at once) neither hurts nor kills again.
    if (m_dead || !ObjectRules::IsBall(other)) return;
    ObjectRules::Hurt(m_healthReduce);
    if (m_ballHitTimes < 0) return;
    if (++m_count >= m_ballHitTimes) Dead();
}

void ObjectMonsterStatic::Dead() {
    if (m_dead) return;
    MonsterKill::PlayKillSound(*this);
    m_dead = true;
    MonsterKill::SwitchOffContacts(GetObject());
    MonsterKill::Finish(*this, m_effectDead.Get());
}

}  // namespace velspan
