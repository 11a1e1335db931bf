/*
 * Trigger contacts drive the coin: a magnet contact stores the target that Update follows, and a
 * player contact takes the coin. Taking it sets m_stop, which ends the pull and blocks a second
 * payout, then releases the burst, adds the coins and swaps the sprites for a rising label.
 */
#include "objects/ObjectCoin.hpp"

#include <string>

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "objects/PickupValueLabel.hpp"
#include "play/GameController.hpp"

namespace velspan {
namespace {

// The coin's burst is the parent of m_effect, whose skeleton times it: the parent moves out to
// the coin's parent at the coin's position, shows, and goes at the first completion there.
void ShowBurst(engine::Object& burst, engine::Object& effect, const engine::Object& coin) {
    const engine::Vector3 at = coin.GetTransform().GetPosition();
    burst.SetParent(coin.GetParent(), false);
    // The position is set after the change of parent, so the burst lands on the coin's world
    // position whatever local offset it had.
    burst.GetTransform().SetPosition(at);
    burst.SetActive(true);
    engine::Runtime* runtime = engine::Runtime::Current();
    auto* skeleton = effect.GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) {
        // With no skeleton there is no completion to wait for, so the burst is removed at once.
        if (runtime) runtime->Destroy(&burst);
        return;
    }
    engine::Handle<engine::Object> target(&burst);
    // The callback holds a handle because the burst may be gone before the animation completes;
    // the pending check stops a later completion from destroying it twice.
    skeleton->GetState().completeEvent.Add(skeleton, 0, [target](engine::TrackEntry&) {
        engine::Runtime* current = engine::Runtime::Current();
        if (target && current && !target->IsPendingDestroy()) current->Destroy(target.Get());
    });
}

}  // namespace

void ObjectCoin::Awake() {
    m_stop = false;
    if (m_bonusCoinValueText) m_bonusCoinValueText->GetObject().SetActive(false);
}

void ObjectCoin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop) return;
    engine::Object& o = other.GetObject();
    // The first magnet keeps the coin: others are ignored as long as m_target is set.
    if (o.CompareTag(GameConstant::TAG_MAGNET) && !m_target) {
        m_target = &o;
        SoundManager::PlaySound3D(GameConstant::AUDIO_MAGNET, MAGNET_SOUND_DISTANCE, false, o.GetTransform().GetPosition());
    }
    if (!o.CompareTag(GameConstant::TAG_PLAYER)) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false, false);
    m_stop = true;
    if (m_effect) {
        if (engine::Object* burst = m_effect->GetParent()) ShowBurst(*burst, *m_effect, GetObject());
    }
    GameController::UpdateCoin(GameController::coinRatio);
    // The label shows a larger number than the units added: with a COIN_RATIO of five, a coinRatio
    // of 2 adds 2 units and shows 10.
    ShowBonusCoinValue(GameConstant::COIN_RATIO * GameController::coinRatio, GetTransform().GetPosition());
}

void ObjectCoin::ShowBonusCoinValue(int value, engine::Vector3 startPos) {
    // The coin's face and its embossed parts go together; the value label and the burst stay.
    for (auto* sprite : GetObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
    ShowPickupValue(GetObject(), m_bonusCoinValueText.Get(), value, startPos.y, LABEL_RISE, LABEL_TIME);
}

void ObjectCoin::Update() {
    if (!m_target || m_stop) return;
    const engine::Vector3 position = GetTransform().GetPosition();
    const engine::Vector3 target = m_target->GetTransform().GetPosition();
    // From 2 units away the coin moves 0.2, then 0.18; after ten frames about 35% of the distance
    // is left if the target stands still.
    GetTransform().SetPosition(position + (target - position) * PULL);
}

}  // namespace velspan
