/*
 * Runs the store's tabs, coin total and rescue notices from one parsed catalogue. Init must fill
 * m_config first, because both the notice check and the skin pages read it. Each showing
 * subscribes the shown-only handlers and starts DelayStart, which picks the opening tab and sets
 * the notices. Toggle notifications end in ShowTab, which swaps the pages and hands the new skin
 * page its part of the catalogue. The static m_openRescueSkin carries a request from outside into
 * that opening choice.
 */
#include "menu/PopupStore.hpp"

#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "menu/TabStoreSkins.hpp"

namespace velspan {

void PopupStore::Init(std::string_view config) { m_config = StoreConfig::Parse(config); }

bool PopupStore::HasRescueSkinCanGet() const {
    const int level = MainModel::GetMapLevel();
    // The comparison is strict: at map level 5 an entry of level 4 counts and one of level 5 does
    // not. An empty catalogue gives false.
    for (const RescueSkinConfig& e : m_config.rescue_skins)
        if (e.level < level && !OwnsSkin(e.skin)) return true;
    return false;
}

void PopupStore::Awake() {
    // The fly-in normally sits on the popup's own object.
    if (!m_flyIn) m_flyIn = GetObject().GetComponent<RewardFlyIn>();
    if (engine::Toggle* t = m_togglePackage.Get()) Subscribe(t->onValueChanged, this, &PopupStore::TabPackageOnclick);
    if (engine::Toggle* t = m_togglePremium.Get()) Subscribe(t->onValueChanged, this, &PopupStore::TabPremiumSkinOnclick);
    if (engine::Toggle* t = m_toggleCoin.Get()) Subscribe(t->onValueChanged, this, &PopupStore::TabCoinSkinOnclick);
    if (engine::Toggle* t = m_toggleRescue.Get()) Subscribe(t->onValueChanged, this, &PopupStore::TabRescueSkinOnclick);
    if (engine::Button* b = m_buttonClose.Get()) Subscribe(b->onClick, this, &PopupStore::CloseOnclick);
}

void PopupStore::OnEnable() {
    // Collected in m_shown so that OnDisable can drop them together; without that, each further
    // showing would add another set. They are added before UpdateCoin(0), so a notification it
    // raises already finds OnUpdateCoin.
    m_shown.Add(MainController::updateStoreSkinEvent, this, &PopupStore::OnUpdate);
    m_shown.Add(MainController::updateCoinEvent, this, &PopupStore::OnUpdateCoin);
    if (RewardFlyIn* flyIn = m_flyIn.Get()) m_shown.Add(MainController::bonusCoinEvent, flyIn, &RewardFlyIn::OnBonusCoin);
    MainController::UpdateCoin(0);
    StartSequence(DelayStart());
}

void PopupStore::OnDisable() { m_shown.Clear(); }

engine::Sequence PopupStore::DelayStart() {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (m_openRescueSkin) {
        engine::Toggle* rescue = m_toggleRescue.Get();
        if (rescue && !rescue->IsOn()) {
            rescue->SetIsOn(true);
        } else {
            // Already on, so no notification comes: the hand-over still gets its rebuilt page.
            if (engine::Object* page = Page(Tab::Rescue)) page->SetActive(false);
            // ShowTab returns early for an active page, hence the switch-off just before. A
            // missing rescue toggle also lands here.
            ShowTab(Tab::Rescue);
        }
    } else if (engine::Toggle* package = m_togglePackage.Get()) {
        package->SetIsOn(true);
    }
    ShowNotices();
}

void PopupStore::ShowNotices() {
    const bool canGet = HasRescueSkinCanGet();
    if (engine::Object* o = m_rescueSkinNotice.Get()) o->SetActive(canGet);
    if (engine::Object* o = m_buyRescueNotice.Get()) o->SetActive(canGet);
}

void PopupStore::OnUpdateCoin(int total) {
    if (engine::Label* text = m_textCoin.Get()) text->SetText(GameUtils::CoinToString(total));
}

// The skin id is ignored: the whole catalogue is checked again, since another rescue skin may
// still be free to take.
void PopupStore::OnUpdate(int) { ShowNotices(); }

engine::Object* PopupStore::Page(Tab tab) const {
    switch (tab) {
        case Tab::Package: return m_tabPackage.Get();
        case Tab::Premium: return m_tabPremiumSkins.Get();
        case Tab::Coin: return m_tabCoinSkins.Get();
        case Tab::Rescue: return m_tabRescueSkin.Get();
    }
    return nullptr;
}

engine::Label* PopupStore::Caption(Tab tab) const {
    switch (tab) {
        case Tab::Package: return m_textPackage.Get();
        case Tab::Premium: return m_textPremiumSkins.Get();
        case Tab::Coin: return m_textCoinSkins.Get();
        case Tab::Rescue: return m_textRescueSkins.Get();
    }
    return nullptr;
}

// Also what a toggle being switched off runs into: its page is shown, so nothing happens.
void PopupStore::ShowTab(Tab tab) {
    engine::Object* page = Page(tab);
    // Switching from coin to premium relies on the coin toggle's off notification coming while the
    // coin page is still active. Were the on notification first, the late off would find the coin
    // page hidden and bring it back.
    if (!page || page->IsActiveSelf()) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    for (Tab t : {Tab::Package, Tab::Premium, Tab::Coin, Tab::Rescue}) {
        if (engine::Object* p = Page(t)) p->SetActive(false);
        if (engine::Label* caption = Caption(t)) caption->SetColor(m_deactiveColor);
    }
    if (engine::Label* caption = Caption(tab)) caption->SetColor(m_activeColor);
    page->SetActive(true);
    switch (tab) {
        case Tab::Package: break;
        case Tab::Premium:
            if (auto* p = page->GetComponent<TabStorePremiumSkins>()) p->Init(m_config.premium_skins);
            break;
        case Tab::Coin:
            if (auto* p = page->GetComponent<TabStoreCoinSkins>()) p->Init(m_config.coin_skins);
            break;
        case Tab::Rescue:
            if (auto* p = page->GetComponent<TabStoreRescueSkins>()) p->Init(m_config.rescue_skins);
            // Cleared only once the rescue page is shown, so the request survives the frames
            // DelayStart waits, and a later showing opens on packages unless asked anew.
            m_openRescueSkin = false;
            break;
    }
}

void PopupStore::TabPackageOnclick(bool) { ShowTab(Tab::Package); }
void PopupStore::TabPremiumSkinOnclick(bool) { ShowTab(Tab::Premium); }
void PopupStore::TabCoinSkinOnclick(bool) { ShowTab(Tab::Coin); }
void PopupStore::TabRescueSkinOnclick(bool) { ShowTab(Tab::Rescue); }

void PopupStore::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    MainController::ClosePopup(PopupType::Store);
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->Stop();
}

}  // namespace velspan
