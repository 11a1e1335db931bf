/*
 * Fills the carousel panels that each offer one skin, and keeps their buttons right as the
 * player's skins change. A subclass's Init stores the config and m_skin, then calls ShowButtons
 * with the owned and worn state. Taps go out to MainController or the ads manager without touching
 * the buttons. When an event concerns the shown skin, Refill runs Init again on the stored config
 * with the state read afresh.
 */
#include "menu/TrySkinPanels.hpp"

#include <algorithm>

#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "objects/DevelopmentRun.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

namespace {
void Show(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetObject().SetActive(shown);
}
void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false); }
bool Unlocked(int skin) {
    return std::find(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), skin) != MainModel::unlockSkins.end();
}
}  // namespace

void TrySkinPanel::Awake() {
    Subscribe(MainController::updateStoreSkinEvent, this, &TrySkinPanel::OnUpdate);
    Subscribe(MainController::changeSkinEvent, this, &TrySkinPanel::OnSelect);
    // The handlers are base class members, so one helper serves the three shared buttons; a button
    // the scene lacks is skipped.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (TrySkinPanel::*handler)()) {
        if (engine::Button* b = button.Get()) Subscribe(b->onClick, this, handler, b->Life());
    };
    bind(m_buttonSelect, &TrySkinPanel::OnclickSelect);
    bind(m_buttonTry, &TrySkinPanel::OnclickTry);
    bind(m_buttonAds, &TrySkinPanel::OnclickAds);
}

bool TrySkinPanel::Owned() const { return m_skin && Unlocked(*m_skin); }

// Hiding comes first because the same panel is refilled in different states, and a button from the
// last state would otherwise stay. For a worn skin the method stops there, with select and try
// both hidden.
void TrySkinPanel::ShowButtons(bool active, bool selected) {
    HideOwn();
    Show(m_buttonSelect, false);
    Show(m_buttonTry, false);
    if (selected) return;
    // A trial of no levels would end before it began: try shows only while trials last.
    if (active) Show(m_buttonSelect, true);
    else Show(m_buttonTry, MainModel::trySkinTime > 0);
}

void TrySkinPanel::OnclickSelect() {
    Click();
    if (m_skin) MainController::SelectSkin(*m_skin);
}

void TrySkinPanel::OnclickTry() {
    Click();
    if (!m_skin) return;
    // A development run starts the trial at once, without a video; otherwise the skin number goes
    // along with the reward request.
    if (IsDevelopmentRun()) MainController::TrySkin(*m_skin);
    else if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_TRY_SKIN, AdsData{*m_skin});
}

void TrySkinPanel::OnclickAds() {
    Click();
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_COINS_500);
}

void TrySkinPanel::OnUpdate(int skin) {
    if (m_skin && skin == *m_skin) Refill();
}

// The panel may show the skin taken off or the one put on, and its select button changes in both
// cases.
void TrySkinPanel::OnSelect(int oldSkin, int newSkin) {
    if (m_skin && (oldSkin == *m_skin || newSkin == *m_skin)) Refill();
}

void TrySkinPremium::Init(const PremiumSkinConfig& config, bool active, bool selected) {
    m_config = config;
    // m_skin is set before ShowButtons and is what lets taps and events through from now on.
    m_skin = config.skin;
    ShowButtons(active, selected);
}
void TrySkinPremium::HideOwn() { Show(m_buttonBuy, false); }
// Init receives a reference to m_config itself, so its first line assigns the config to itself.
// The config types must keep tolerating that.
void TrySkinPremium::Refill() { Init(m_config, true, m_config.skin == MainModel::currentSkin); }

void TrySkinCoin::Init(const CoinSkinConfig& config, bool active, bool selected) {
    m_config = config;
    m_skin = config.skin;
    ShowButtons(active, selected);
    if (engine::Label* price = m_textPrice.Get()) price->SetText(GameUtils::CoinToString(config.price));
}
void TrySkinCoin::HideOwn() { Show(m_buttonBuy, false); }
// Owned reads m_skin, which is set by this point because OnUpdate and OnSelect call Refill only
// when it has a value.
void TrySkinCoin::Refill() { Init(m_config, Owned(), m_config.skin == MainModel::currentSkin); }

void TrySkinRescue::Init(const RescueSkinConfig& config, bool active, bool selected) {
    m_config = config;
    m_skin = config.skin;
    ShowButtons(active, selected);
}
// ShowButtons calls this before its early return, so these extras are hidden for a worn skin too.
void TrySkinRescue::HideOwn() {
    if (engine::Label* unlock = m_textUnlock.Get()) unlock->GetObject().SetActive(false);
    Show(m_buttonGetFree, false);
}
void TrySkinRescue::Refill() { Init(m_config, Owned(), m_config.skin == MainModel::currentSkin); }

}  // namespace velspan
