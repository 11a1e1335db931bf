/*
 * Runs one popup at a time from MainController's open and close events. A request opens at once
 * when m_open is empty and joins m_queue otherwise. Closing shrinks the panel, clears m_open and
 * calls Next, which opens the oldest waiting request or brings the main UI back. Popups must be
 * closed through the close event: hiding the object directly would leave m_open set and hold up
 * the queue.
 */
#include "menu/MenuPopupStandIn.hpp"

#include "core/GameConstant.hpp"
#include "core/GameExtension.hpp"
#include "core/MainModel.hpp"
#include "core/MainController.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "menu/PopupStore.hpp"

namespace velspan {

void MenuPopupStandIn::Awake() {
    Subscribe(MainController::openPopupEvent, this, &MenuPopupStandIn::OnOpenPopup);
    Subscribe(MainController::closePopupEvent, this, &MenuPopupStandIn::OnClosePopup);
    if (engine::Button* b = m_shopButton.Get()) Subscribe(b->onClick, this, &MenuPopupStandIn::ShopOnclick);
    if (engine::Button* b = m_dailyGiftButton.Get()) Subscribe(b->onClick, this, &MenuPopupStandIn::DailyRewardOnclick);
    Subscribe(MainController::changeSkinEvent, this, &MenuPopupStandIn::OnChangeSkin);
}

// Dresses the balls before any change event arrives. The previous skin is not used, so 0 will do.
void MenuPopupStandIn::Start() { OnChangeSkin(0, MainModel::currentSkin); }

void MenuPopupStandIn::OnChangeSkin(int, int skin) {
    const SkinInfo& info = MainModel::skinConfig.GetSkin(skin);
    if (engine::SkeletonGraphic* red = m_playerRed.Get()) GameExtension::SetSkin(red, info.red);
    if (engine::SkeletonGraphic* blue = m_playerBlue.Get()) GameExtension::SetSkin(blue, info.blue);
}

void MenuPopupStandIn::ShopOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    MainController::OpenPopup(PopupType::Store);
}

void MenuPopupStandIn::DailyRewardOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    MainController::OpenPopup(PopupType::DailyReward);
}

engine::Object* MenuPopupStandIn::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Store: return m_store.Get();
        case PopupType::DailyReward: return m_dailyReward.Get();
        case PopupType::UnlockSkin: return m_unlockSkin.Get();
        // Types without a popup here give null, and Open passes over them.
        default: return nullptr;
    }
}

void MenuPopupStandIn::OnOpenPopup(PopupType type, std::optional<std::string> data) {
    Request request{type, std::move(data)};
    if (m_open) m_queue.push_back(std::move(request));
    else Open(request);
}

// Open and Next call each other until a request has a popup or the queue is empty: with LuckySpin
// and then Store waiting, the first is dropped and the store opens.
void MenuPopupStandIn::Open(const Request& request) {
    engine::Object* popup = PopupOf(request.type);
    if (!popup) {
        // Nothing to show: as if it opened and closed at once, so the line keeps moving.
        Next();
        return;
    }
    // Init comes before activation, so the store is set up when its enable handlers run.
    if (request.type == PopupType::Store)
        if (auto* store = popup->GetComponent<PopupStore>()) store->Init(request.data.value_or(""));
    m_open = request.type;  // open before its enable handlers run
    m_closing = false;
    popup->SetActive(true);
    if (engine::Object* panel = popup->FindChild("panel")) {
        // A scale still running from before would fight the new one over the same panel.
        engine::Tweens::Kill(*panel);
        panel->GetTransform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(*panel, engine::Vector3{1, 1, 1}, OPEN_TIME).SetEase(engine::Ease::OutBack);
    }
}

// Only the open popup closes, once: a second tap on its close button changes nothing.
void MenuPopupStandIn::OnClosePopup(PopupType type) {
    if (!m_open || *m_open != type || m_closing) return;
    engine::Object* popup = PopupOf(type);
    engine::Object* panel = popup ? popup->FindChild("panel") : nullptr;
    m_closing = true;
    engine::Handle<engine::Object> closing = popup;
    engine::Handle<MenuPopupStandIn> self = this;
    // The state is cleared before Next, since Next may open another popup and set m_open again;
    // clearing afterwards would wipe that popup's state.
    auto finish = [self, closing] {
        if (engine::Object* o = closing.Get()) o->SetActive(false);
        MenuPopupStandIn* host = self.Get();
        if (!host) return;
        host->m_open.reset();
        host->m_closing = false;
        host->Next();
    };
    if (!panel) {
        finish();
        return;
    }
    engine::Tweens::Kill(*panel);
    // A close during the opening animation jumps to full size first, so the shrink starts from the
    // same scale each time.
    panel->GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(*panel, engine::Vector3{0, 0, 1}, OPEN_TIME).SetEase(engine::Ease::InBack).OnComplete(finish);
}

void MenuPopupStandIn::Next() {
    if (m_queue.empty()) {
        MainController::ShowMainUI();
        return;
    }
    // The request is taken off the queue before Open, which can call Next again and change the
    // queue.
    Request next = std::move(m_queue.front());
    m_queue.pop_front();
    Open(next);
}

}  // namespace velspan
