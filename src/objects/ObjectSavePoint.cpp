/*
 * Switches a flag from its off look to its on look at the first touch of a ball. Start shows the
 * off look and clears m_saved, and the trigger sets it.
 */
#include "objects/ObjectSavePoint.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectSavePoint::Start() {
    if (engine::Object* off = m_off.Get()) off->SetActive(true);
    if (engine::Object* on = m_on.Get()) on->SetActive(false);
    m_saved = false;
}

void ObjectSavePoint::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once saved, later touches neither play the sound nor change the look until Start runs again.
    if (m_saved || !ObjectRules::IsBall(other)) return;
    if (m_soundToggle) {
        engine::Vector3 here = GetTransform().GetPosition();
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CHECK_POINT, ObjectRules::SOUND_DISTANCE_NEAR, false,
                                  {here.x, here.y});
    }
    if (engine::Object* off = m_off.Get()) off->SetActive(false);
    if (engine::Object* on = m_on.Get()) on->SetActive(true);
    m_saved = true;
}

}  // namespace velspan
