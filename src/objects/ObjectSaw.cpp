/*
 * Runs the blade along m_path from Start until OnDestroy, while ObjectSawChild turns a ball's
 * entry into damage.
 */
#include "objects/ObjectSaw.hpp"

#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectSaw::Start() {
    if (engine::Object* saw = m_saw.Get()) ObjectRules::StartPathMover(*saw, m_path, m_moveTime);
}

void ObjectSaw::OnDestroy() {
    if (engine::Object* saw = m_saw.Get()) engine::Tweens::Kill(*saw);
}

void ObjectSaw::UpdatePath(engine::Vector3 value, int index) {
    // An index outside the path is ignored: with three points only 0 to 2 are taken.
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    m_path[static_cast<size_t>(index)] = value;
}

void ObjectSawChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectSaw* saw = m_object.Get();
    if (saw && ObjectRules::IsBall(other)) ObjectRules::Hurt(saw->GetDamage());
}

}  // namespace velspan
