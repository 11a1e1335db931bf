/*
 * Grants a heart, coin or magnet pickup when a player-tagged collider touches it, directly or
 * through the callback of a rewarded video. Both routes meet in Grant, whose flag tells whether
 * the ad service has already handed out its share. Hearts are the exception: this component adds
 * them itself on both routes, after a delay. m_granted blocks a second grant, and m_heartsOwed
 * makes sure that either the delay or OnDestroy pays the hearts, not both.
 */
#include "objects/ObjectAds.hpp"

#include <algorithm>

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/DevelopmentRun.hpp"
#include "play/GameController.hpp"
#include "objects/ObjectRules.hpp"
#include "objects/PickupValueLabel.hpp"
#include "play/GamePlayScene.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

// Coins are labelled in coins, not units: at five coins per unit, a quantity of 3 reads "+15".
// Zero or less reads "+0".
std::string ObjectAds::LabelFor(Type type, int quantity) {
    switch (type) {
        case Type::Heart: return "+" + std::to_string(std::max(quantity, 0));
        case Type::Coin: return "+" + std::to_string(quantity > 0 ? GameConstant::COIN_RATIO * quantity : 0);
        case Type::Magnet: return "";
    }
    return "";
}

const char* ObjectAds::PlacementFor(Type type) {
    switch (type) {
        case Type::Heart: return GameConstant::ADS_GAME_HEART;
        case Type::Coin: return GameConstant::ADS_GAME_COIN;
        case Type::Magnet: return GameConstant::ADS_GAME_MAGNET;
    }
    return GameConstant::ADS_GAME_HEART;
}

void ObjectAds::Start() {
    // A negative amount would take hearts or coins away under a "+0" label.
    m_quantity = std::max<int32_t>(m_quantity, 0);
    if (m_bonusCoinValueText) m_bonusCoinValueText->GetObject().SetActive(false);
    UpdateText();
}

void ObjectAds::OnDestroy() {
    // Left before the heart delay ended (home, restart): the hearts already earned still count.
    if (m_heartsOwed) {
        m_heartsOwed = false;
        MainController::UpdateHeart(m_quantity);
    }
}

void ObjectAds::UpdateText() {
    if (m_text) m_text->SetText(LabelFor(m_spriteType, m_quantity));
}

void ObjectAds::UpdateSprite() {
    // A negative type turns into a huge index here, so the one bounds check covers both ends and
    // the icon keeps its skin.
    const auto index = static_cast<size_t>(m_spriteType);
    if (m_sprite && index < m_sprites.size()) m_sprite->GetState().SetSkin(m_sprites[index]);
}

void ObjectAds::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_granted || !other.GetObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    // A development run takes the direct route even for a video pickup, so Grant(false) hands out
    // the coins or magnet itself and no watched video is tracked.
    if (!m_ads || IsDevelopmentRun()) {
        Grant(false);
        return;
    }
    AdsManager* ads = AdsManager::Instance;
    // Nothing has been marked yet, so without an ad service the pickup stays and a later touch can
    // try again.
    if (!ads) return;
    // The callback may outlive this component, so it holds a handle and not a raw this.
    engine::Handle<ObjectAds> self(this);
    ads->ShowVideoReward(PlacementFor(m_spriteType), AdsManager::AdsData{static_cast<int>(m_quantity)}, [self] {
        // The ad service has granted its part; the pickup may be gone (level left meanwhile).
        if (ObjectAds* pickup = self.Get(); pickup && !pickup->m_granted) pickup->Grant(true);
    });
}

void ObjectAds::Grant(bool afterVideo) {
    // Set before anything is handed out, so further touches and a late video callback find the
    // pickup already used.
    m_granted = true;
    if (auto* collider = GetObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    engine::Runtime* runtime = engine::Runtime::Current();
    const engine::Vector3 at = GetTransform().GetPosition();
    if (!afterVideo) SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    switch (m_spriteType) {
        case Type::Heart:
            if (GamePlayScene* scene = ObjectRules::FindGamePlayScene()) scene->ShowBonusHeartIngame(at);
            // The heart pickup has to outlive this call because its own sequence adds the hearts
            // and then destroys it; the magnet below can go at once.
            StartSequence(HeartDelay());
            if (afterVideo) TrackingManager::WatchAdsGameLive();
            break;
        case Type::Coin:
            // After a video the ad service has already added the units to the level.
            if (!afterVideo) GameController::UpdateCoin(m_quantity);
            ShowBonusCoinValue(GameConstant::COIN_RATIO * m_quantity, at);
            if (afterVideo) TrackingManager::WatchAdsGameCoin();
            break;
        case Type::Magnet:
            if (afterVideo) TrackingManager::WatchAdsGameMagnet();
            else GameController::ActiveMagnet();
            if (runtime) runtime->Destroy(&GetObject());
            break;
    }
}

void ObjectAds::HideChildren(int count) {
    // The smaller of the two counts is the limit, so a pickup with fewer children than asked for
    // is not indexed past its end.
    for (int i = 0; i < std::min(count, GetObject().ChildCount()); ++i) GetObject().GetChild(i)->SetActive(false);
}

engine::Sequence ObjectAds::HeartDelay() {
    HideChildren(HEART_HIDDEN_CHILDREN);
    m_heartsOwed = true;
    co_await engine::WaitSeconds{HEART_DELAY};
    // Cleared before paying and destroying; otherwise OnDestroy would still see hearts owed and
    // add them a second time.
    m_heartsOwed = false;
    MainController::UpdateHeart(m_quantity);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

void ObjectAds::ShowBonusCoinValue(int value, engine::Vector3 startPos) {
    HideChildren(COIN_HIDDEN_CHILDREN);
    ShowPickupValue(GetObject(), m_bonusCoinValueText.Get(), value, startPos.y, LABEL_RISE, LABEL_TIME, &startPos);
}

}  // namespace velspan
