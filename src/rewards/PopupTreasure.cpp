/*
 * Runs a showing of covered gifts paid for with keys. OnEnable fixes the skin and the list of gift
 * kinds, and ResetUI covers every item again. A tap reaches ItemOnclick from the item; it draws a
 * kind from the remaining list, spends a key, grants the prize and tells the item to open.
 * OnUpdateKey derives the buttons and the key row from the key count, m_gifts and m_openTime, so
 * these must be current whenever it runs.
 */
#include "rewards/PopupTreasure.hpp"

#include <algorithm>

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "objects/DevelopmentRun.hpp"
#include "rewards/AvatarOnImage.hpp"
#include "rewards/PopupTreasureItem.hpp"
#include "rewards/RandomSkin.hpp"
#include "rewards/TreasureDraw.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false); }
}  // namespace

void PopupTreasure::Awake() {
    if (engine::Button* b = m_buttonGet.Get()) Subscribe(b->onClick, this, &PopupTreasure::GetKeyOnclick, b->Life());
    if (engine::Button* b = m_buttonBack.Get()) Subscribe(b->onClick, this, &PopupTreasure::BackOnclick, b->Life());
}

void PopupTreasure::OnEnable() {
    // Taken before the draw, because GetRandomSkin excludes the skins in newSkins.
    newSkins = RandomSkin::ReservedSkins();
    m_skin = GetRandomSkin();
    // The list and the counter are reset before ResetUI, whose call to OnUpdateKey reads both.
    m_gifts = TreasureDraw::DrawFreshGifts();
    m_openTime = 0;
    ResetUI();
    m_shown.Add(MainController::updateKeyTreasureEvent, this, &PopupTreasure::OnUpdateKey);
    TrackingManager::TreasureOpen();
}

void PopupTreasure::OnDisable() { m_shown.Clear(); }

void PopupTreasure::ResetUI() {
    m_canGetAds = true;
    if (engine::Button* back = m_buttonBack.Get()) back->GetObject().SetActive(false);
    // Has the last word on the back button and m_canGetAds, replacing the values set just above.
    OnUpdateKey();
    if (m_skin != 0) PutAvatarOnImage(m_skin, m_tempImageSkin.Get(), true);
    for (const auto& item : m_objectItems)
        if (item)
            if (PopupTreasureItem* gift = item->GetComponent<PopupTreasureItem>()) gift->Init();
}

void PopupTreasure::OnUpdateKey() {
    const int keys = MainModel::keyQuantity;
    const bool giftsLeft = !m_gifts.empty();
    m_canGetAds = giftsLeft;
    // With keys in hand, close waits for the ninth opening (m_openTime 9); with none left it shows
    // at once, even if gifts remain covered.
    if (engine::Button* back = m_buttonBack.Get()) back->GetObject().SetActive(keys > 0 ? m_openTime > 8 : true);
    if (engine::Button* get = m_buttonGet.Get()) get->GetObject().SetActive(keys <= 0 && giftsLeft);
    // The row is reached through the first key image; if that one is unset, the row keeps its
    // current visibility.
    engine::Object* row = !m_imageKeys.empty() && m_imageKeys[0] ? m_imageKeys[0]->GetObject().GetParent() : nullptr;
    if (row) row->SetActive(keys > 0);
    for (size_t i = 0; i < m_imageKeys.size(); ++i) {
        engine::Image* slot = m_imageKeys[i].Get();
        // Slots fill from the left: with 2 keys, slots 0 and 1 show the held key and slot 2 the
        // empty one.
        const size_t look = static_cast<int>(i) < keys ? 0 : 1;
        if (slot && look < m_spriteKeys.size()) slot->SetSprite(m_spriteKeys[look]);
    }
}

// The kind is decided at the tap and not tied to a box, so the box chosen has no effect on the
// prize.
void PopupTreasure::ItemOnclick(engine::Object* go) {
    Click();
    if (MainModel::keyQuantity <= 0 || m_gifts.empty() || !go) return;
    engine::Button* button = go->GetComponent<engine::Button>();
    if (button && !button->IsInteractable()) return;  // opened already in this showing
    // Switched off before anything is spent, so a second tap on the same box returns above and
    // costs no key.
    if (button) button->SetInteractable(false);
    // Receives the number of gifts opened before this one, 0 for the first tap; the list is known
    // to be non-empty here.
    const int index = TreasureDraw::DrawIndex(m_openTime, static_cast<int>(m_gifts.size()));
    const int kind = m_gifts[static_cast<size_t>(index)];
    // Each kind drawn leaves the list: from {3, 1, 2}, index 1 gives the skin and leaves {3, 2}.
    m_gifts.erase(m_gifts.begin() + index);
    m_openTime += 1;
    // Comes after the list and counter change, so a refresh triggered by the key update sees this
    // opening counted. On the ninth, that is what lets close appear while keys remain.
    MainController::UpdateKeyTreasure(-1);
    PopupTreasureItem* item = go->GetComponent<PopupTreasureItem>();
    // An index past the configured sprites gives an empty sprite instead of reading out of range.
    auto sprite = [this](size_t i) { return i < m_spriteGifts.size() ? m_spriteGifts[i] : engine::UiSprite{}; };
    if (kind == TreasureDraw::COINS) {
        const int coins = TreasureDraw::DrawCoins();
        MainController::UpdateCoin(coins);
        if (item) item->Open(sprite(2), coins);
    } else if (kind == TreasureDraw::HEARTS) {
        const int hearts = TreasureDraw::DrawHearts();
        MainController::UpdateHeart(hearts);
        if (item) item->Open(sprite(hearts == 1 ? 0 : 1), hearts);
    } else {
        // The skin's own picture, whether or not the held copy has arrived yet.
        engine::UiSprite look = m_tempImageSkin ? m_tempImageSkin->GetSprite() : engine::UiSprite{};
        if (item) {
            item->Open(look, 0);
            // Must follow Open, which sets the icon's sprite itself and would overwrite a picture
            // placed earlier.
            if (m_skin != 0 && !look.texture) PutAvatarOnImage(m_skin, item->m_giftIcon.Get(), true);
        }
        if (m_skin != 0) MainController::BuyCoinSkin(0, m_skin);
    }
}

void PopupTreasure::GetKeyOnclick() {
    // False once the list is empty, when a further key could open nothing.
    if (!m_canGetAds) return;
    Click();
    if (IsDevelopmentRun()) MainController::UpdateKeyTreasure(AdsManager::KEY_TREASURE_ADS);
    else if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_GET_KEY_TREASURE);
    TrackingManager::KeyTreasure();
}

void PopupTreasure::BackOnclick() {
    Click();
    MainController::ClosePopup(PopupType::Treasure);
}

int PopupTreasure::GetRandomSkin() const {
    std::vector<int> skins;
    for (const PremiumSkinConfig& entry : StoreConfig::Parse(MainModel::storeConfig).premium_skins) skins.push_back(entry.skin);
    // Passing newSkins keeps reserved skins out of the draw as well as owned ones.
    const std::optional<int> skin = RandomSkin::Pick(skins, MainModel::unlockSkins, newSkins);
    if (!skin) engine::Log::Warning("treasure: the catalogue has no premium skin to give");
    return skin.value_or(0);
}

}  // namespace velspan
