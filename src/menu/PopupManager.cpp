#include "menu/PopupManager.hpp"

#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "engine/scene/Object.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "menu/PopupStore.hpp"
#include "rewards/PopupDailyReward.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

namespace {
// The level jump rewrites the player's progress: development runs only.
bool DevelopmentRun() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services && services->Device().IsDevelopment();
}
}  // namespace

void PopupManager::Awake() {
    Subscribe(MainController::openPopupEvent, this, &PopupManager::OnOpenPopup);
    Subscribe(MainController::closePopupEvent, this, &PopupManager::OnClosePopup);
    Subscribe(MainController::showDailyRewardEvent, this, &PopupManager::OnShowDailyReward);
    m_cheatCounter = -1;
    void (PopupManager::*taps[])() = {&PopupManager::CheatFirstOnclick, &PopupManager::CheatSecondOnclick,
                                      &PopupManager::CheatThirdOnclick};
    for (size_t i = 0; i < m_cheatRegions.size() && i < 3; ++i)
        if (engine::Button* region = m_cheatRegions[i].Get()) Subscribe(region->onClick, this, taps[i], region->Life());
}

engine::Object* PopupManager::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Store: return m_store.Get();
        case PopupType::DailyReward: return m_dailyReward.Get();
        case PopupType::LuckySpin: return m_luckySpin.Get();
        case PopupType::RateUs: return m_rateUs.Get();
        case PopupType::UnlockSkin: return m_unlockSkin.Get();
        case PopupType::Treasure: return m_treasure.Get();
        case PopupType::Shop: return m_shop.Get();
    }
    return nullptr;
}

// No duplicate check: a type that is open or queued is queued again and shown again.
void PopupManager::OnOpenPopup(PopupType type, std::optional<std::string> data) {
    if (m_open) m_queue.push_back(PopupData{type, std::move(data)});
    else OpenPopup(type, std::move(data));
}

void PopupManager::OpenPopup(PopupType type, std::optional<std::string> data) {
    engine::Object* popup = PopupOf(type);
    if (!popup) {
        // The menu has already hidden its panel for this request: act as if it opened and closed
        // at once, so the line moves on and the menu comes back.
        Next();
        return;
    }
    if (type == PopupType::Store)
        if (auto* store = popup->GetComponent<PopupStore>()) store->Init(data.value_or(MainModel::storeConfig));
    // Open before its enable handlers run, so a request made from them waits in line.
    m_open = type;
    m_closing = false;
    popup->SetActive(true);
    if (engine::Object* panel = popup->FindChild("panel")) {
        engine::Tweens::Kill(*panel);
        panel->GetTransform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(*panel, engine::Vector3{1, 1, 1}, OPEN_TIME).SetEase(engine::Ease::OutBack);
    }
}

// Only the open popup closes, and once: a second tap on a close button within the animation, or
// a late close of a popup already gone, could otherwise hide a copy just reopened from the line.
void PopupManager::OnClosePopup(PopupType type) {
    if (!m_open || *m_open != type || m_closing) return;
    engine::Object* popup = PopupOf(type);
    engine::Object* panel = popup ? popup->FindChild("panel") : nullptr;
    m_closing = true;
    engine::Handle<engine::Object> closing = popup;
    engine::Handle<PopupManager> self = this;
    auto finish = [self, closing] {
        if (engine::Object* o = closing.Get()) o->SetActive(false);
        PopupManager* manager = self.Get();
        if (!manager) return;
        manager->m_open.reset();
        manager->m_closing = false;
        manager->Next();
    };
    if (!panel) {
        finish();
        return;
    }
    engine::Tweens::Kill(*panel);
    panel->GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(*panel, engine::Vector3{0, 0, 1}, OPEN_TIME).SetEase(engine::Ease::InBack).OnComplete(finish);
}

void PopupManager::Next() {
    if (m_queue.empty()) {
        MainController::ShowMainUI();
        return;
    }
    PopupData next = std::move(m_queue.front());
    m_queue.pop_front();
    OpenPopup(next.pType, std::move(next.data));
}

void PopupManager::OnShowDailyReward() {
    engine::Object* popup = m_dailyReward.Get();
    auto* daily = popup ? popup->GetComponent<PopupDailyReward>() : nullptr;
    if (!daily || !daily->HasReward()) return;
    MainController::OpenPopup(PopupType::DailyReward);
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

bool PopupManager::HasDailyGift() {
    engine::Object* popup = m_dailyReward.Get();
    auto* daily = popup ? popup->GetComponent<PopupDailyReward>() : nullptr;
    if (!daily) return false;
    daily->LoadRewards();
    return daily->HasReward();
}

bool PopupManager::RescueSkinAvailable() {
    engine::Object* popup = m_store.Get();
    auto* store = popup ? popup->GetComponent<PopupStore>() : nullptr;
    if (!store) return false;
    store->Init(MainModel::storeConfig);
    return store->HasRescueSkinCanGet();
}

void PopupManager::CheatFirstOnclick() { CheatTap(0); }
void PopupManager::CheatSecondOnclick() { CheatTap(1); }
void PopupManager::CheatThirdOnclick() { CheatTap(2); }

// A tap that does not fit the current step is ignored: it neither advances nor resets.
void PopupManager::CheatTap(int step) {
    if (!DevelopmentRun() || m_cheatCounter != step - 1) return;
    StopAllSequences();
    if (step < 2) {
        m_cheatCounter = step;
        StartSequence(DelayResetCheat());
        return;
    }
    m_cheatCounter = -1;
    if (engine::Object* cheat = m_cheat.Get()) cheat->SetActive(true);
}

engine::Sequence PopupManager::DelayResetCheat() {
    co_await engine::WaitSeconds{CHEAT_WINDOW};
    m_cheatCounter = -1;
}

}  // namespace velspan
