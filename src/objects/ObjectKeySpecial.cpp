/*
 * A touch by a collider tagged as the player sets m_stop, which shuts out further touches, then
 * starts the sound, the effect and the HUD flight at once. The count itself changes later, in
 * CountKey, which also destroys the object.
 */
#include "objects/ObjectKeySpecial.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "play/GameController.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GamePlayScene.hpp"

namespace velspan {

void ObjectKeySpecial::Start() { m_stop = false; }

void ObjectKeySpecial::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.GetObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    m_stop = true;
    ObjectRules::RunPickupEffect(GetObject(), m_effect.Get());
    // The sprite is only hidden, because CountKey still has to run on this component before the
    // object can go.
    if (auto* sprite = GetObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    if (GamePlayScene* scene = ObjectRules::FindGamePlayScene()) scene->MoveKeySpecial(GetTransform().GetPosition());
    StartSequence(CountKey());
}

engine::Sequence ObjectKeySpecial::CountKey() {
    co_await engine::WaitSeconds{COUNT_DELAY};
    GameController::UpdateKeyTreasure(1);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan
