/*
 * Runs a popup of three offers. OnEnable draws a skin, a coin amount and a heart price into
 * m_skin, m_coin and m_heartPrice, and the click handlers sell exactly those values until the next
 * showing. The skin and coin offers go through a rewarded video, or are granted directly in a
 * development run, while the heart is paid from MainModel::totalCoin. Buttons are bound once in
 * Awake; the coin event is bound per showing and dropped in OnDisable.
 */
#include "rewards/PopupShopSpecial.hpp"

#include <algorithm>
#include <string>

#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "objects/DevelopmentRun.hpp"
#include "rewards/AvatarOnImage.hpp"
#include "rewards/RandomSkin.hpp"
#include "rewards/TreasureDraw.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false); }
void Disable(const engine::Handle<engine::Button>& button) {
    if (engine::Button* b = button.Get()) b->SetInteractable(false);
}
}  // namespace

void PopupShopSpecial::Awake() {
    // A button left unset in the scene is skipped, so the popup still works with fewer offers.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (PopupShopSpecial::*handler)()) {
        if (engine::Button* b = button.Get()) Subscribe(b->onClick, this, handler, b->Life());
    };
    bind(m_buttonItem1, &PopupShopSpecial::Item1Onclick);
    bind(m_buttonItem2, &PopupShopSpecial::Item2Onclick);
    bind(m_buttonItem3, &PopupShopSpecial::Item3Onclick);
    bind(m_buttonBack, &PopupShopSpecial::BackOnclick);
}

void PopupShopSpecial::OnEnable() {
    // All three draws come before any display code, because OnUpdateCoin below compares the coins
    // with m_heartPrice.
    m_skin = GetRandomSkin();
    m_coin = GetRandomCoin();
    m_heartPrice = GetRandomPriceHeart();
    // Each showing offers afresh.
    for (const auto* b : {&m_buttonItem1, &m_buttonItem2})
        if (engine::Button* button = b->Get()) button->SetInteractable(true);
    // Must follow the loop that switches both buttons on, or the offer without a skin would become
    // clickable again.
    if (m_skin != 0) PutAvatarOnImage(m_skin, m_iconItem1.Get(), true);
    else Disable(m_buttonItem1);  // an empty catalogue has no skin to offer
    if (engine::Label* label = m_textItem2.Get()) label->SetText("+" + std::to_string(m_coin));
    if (engine::Label* label = m_priceItem3.Get()) label->SetText(std::to_string(m_heartPrice));
    // Sets the total and the state of the third button for this showing; the loop above leaves
    // that button out because its state depends on the coins.
    OnUpdateCoin(MainModel::totalCoin);
    m_shown.Add(MainController::updateCoinEvent, this, &PopupShopSpecial::OnUpdateCoin);
    TrackingManager::SpecialShopOpen();
}

// Balances the Add in OnEnable; without it each new showing would add one more coin handler.
void PopupShopSpecial::OnDisable() { m_shown.Clear(); }

// The argument is ignored and the total is read from the model, so the label and the button agree
// with the value that Item3Onclick checks.
void PopupShopSpecial::OnUpdateCoin(int) {
    if (engine::Label* label = m_textTotalCoin.Get()) label->SetText(GameUtils::CoinToString(MainModel::totalCoin));
    // A total equal to the price is enough: with a price of 1200, 1200 coins enable the button and
    // 1199 do not.
    if (engine::Button* b = m_buttonItem3.Get()) b->SetInteractable(MainModel::totalCoin >= m_heartPrice);
}

void PopupShopSpecial::Item1Onclick() {
    Click();
    if (m_skin == 0) return;
    // Already granted (a late grant whose continuation was lost): nothing to sell twice.
    if (std::find(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), m_skin) != MainModel::unlockSkins.end()) {
        // Also reached when the player owns every premium skin, since the draw then falls back to
        // the first premium entry; no video is shown for it.
        Disable(m_buttonItem1);
        return;
    }
    if (IsDevelopmentRun()) {
        MainController::BuyCoinSkin(0, m_skin);
        Disable(m_buttonItem1);
        return;
    }
    // The skin id goes along with the request in AdsData; the callback only updates the button and
    // the tracking.
    if (AdsManager::Instance)
        AdsManager::Instance->ShowVideoReward(GameConstant::ADS_SPECIAL_SHOP_BUY_SKIN, AdsData{m_skin}, [this, life = Life()] {
            // The popup may be gone when the video ends, so members are touched only while its
            // life flag is set. Tracking needs no member and runs either way.
            if (life->alive) Disable(m_buttonItem1);
            TrackingManager::SpecialShopBuySkin();
        });
}

void PopupShopSpecial::Item2Onclick() {
    Click();
    if (IsDevelopmentRun()) {
        MainController::UpdateCoin(m_coin);
        Disable(m_buttonItem2);
        return;
    }
    if (AdsManager::Instance)
        AdsManager::Instance->ShowVideoReward(GameConstant::ADS_SPECIAL_SHOP_BUY_COIN, AdsData{m_coin}, [this, life = Life()] {
            if (life->alive) Disable(m_buttonItem2);
            TrackingManager::SpecialShopBuyCoin();
        });
}

void PopupShopSpecial::Item3Onclick() {
    Click();
    // Checked again at the click, so the charge does not rely on the button's state being current.
    if (MainModel::totalCoin < m_heartPrice) return;
    MainController::UpdateCoin(-m_heartPrice);
    MainController::UpdateHeart(1);
    // Uses the total left after the charge, and the price stays the same for the whole showing. At
    // a price of 1200, 2500 coins leave 1300 and a second heart can be bought; 2000 leave 800 and
    // the button goes off.
    if (engine::Button* b = m_buttonItem3.Get()) b->SetInteractable(MainModel::totalCoin >= m_heartPrice);
    TrackingManager::SpecialShopBuyLive();
}

void PopupShopSpecial::BackOnclick() {
    Click();
    MainController::ClosePopup(PopupType::Shop);
}

int PopupShopSpecial::GetRandomSkin() const {
    std::vector<int> skins;
    for (const PremiumSkinConfig& entry : StoreConfig::Parse(MainModel::storeConfig).premium_skins) skins.push_back(entry.skin);
    // The empty last list means no skin is held back as reserved, unlike the treasure's draw,
    // which passes its reserved skins here.
    const std::optional<int> skin = RandomSkin::Pick(skins, MainModel::unlockSkins, {});
    if (!skin) engine::Log::Warning("special shop: the catalogue has no premium skin to offer");
    return skin.value_or(0);
}

int PopupShopSpecial::GetRandomCoin() const { return TreasureDraw::DrawShopCoins(); }
int PopupShopSpecial::GetRandomPriceHeart() const { return TreasureDraw::DrawHeartPrice(); }

}  // namespace velspan
