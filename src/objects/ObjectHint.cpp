/*
 * Shows a hint object while a ball is in the zone, once a start delay has passed.
 */
#include "objects/ObjectHint.hpp"

#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectHint::Start() {
    m_active = false;
    if (engine::Object* anim = m_anim.Get()) anim->SetActive(false);
    StartSequence(Activate());
}

engine::Sequence ObjectHint::Activate() {
    co_await engine::WaitSeconds{m_time};
    m_active = true;
}

void ObjectHint::OnTriggerStay2D(engine::Collider2D& other) {
    engine::Object* anim = m_anim.Get();
    // Checked on stay rather than on entry, so a ball already inside when the delay ends still
    // gets the hint.
    if (m_active && anim && !anim->IsActiveSelf() && ObjectRules::IsBall(other)) anim->SetActive(true);
}

void ObjectHint::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Object* anim = m_anim.Get();
    if (m_active && anim && ObjectRules::IsBall(other)) anim->SetActive(false);
}

}  // namespace velspan
