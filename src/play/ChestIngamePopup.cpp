/*
 * Runs a popup that offers a coin multiplier, either fixed or cycling until it is taken. Enabling
 * it resets the state and scales it in; a take, free or after a rewarded video, stores the
 * multiplier, passes the icon to the scene and closes. Every way out ends in one closing routine,
 * which restores the time scale. The m_acted flag lets that routine run once per showing.
 */
#include "play/ChestIngamePopup.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"
#include "play/PlayRules.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

void ChestIngamePopup::Awake() {
    m_rewardIcon = GetObject().GetChild(1);
    if (engine::Button* get = m_buttonGet.Get()) Subscribe(get->onClick, this, &ChestIngamePopup::OnGetButtonClick, get->Life());
    engine::Button* close = m_buttonClose ? m_buttonClose->GetComponent<engine::Button>() : nullptr;
    if (close) Subscribe(close->onClick, this, &ChestIngamePopup::CloseOnclick, close->Life());
}

void ChestIngamePopup::OnEnable() {
    m_acted = false;
    // The reward icon that flew away last time comes back to its place.
    if (engine::Object* icon = m_rewardIcon.Get(); icon && icon->GetParent() != &GetObject()) {
        // Any tween still moving the icon must stop before it is put back, or it would go on
        // pulling it away.
        engine::Tweens::Kill(*icon);
        icon->SetParent(&GetObject(), false);
        icon->SetSiblingIndex(1);
        icon->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* rect = icon->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
    randomValue = false;
    // A negative value asks for a random multiplier; any other is shown as it stands.
    if (m_value < 0) {
        randomValue = true;
        StartSequence(Spin());
    } else if (engine::Label* text = m_valueText.Get()) {
        text->SetText("X" + std::to_string(m_value));
    }
    engine::Object& popup = GetObject();
    popup.GetTransform().SetLocalScale({0, 0, 1});
    // Real time keeps the popup opening at full speed even when the game's time scale is lowered
    // or zero.
    engine::Tweens::Scale(popup, 1.0f, POP_TIME).SetEase(engine::Ease::OutCirc).SetUpdate(engine::UpdateMode::Real);
    if (engine::Object* icon = m_adsIcon.Get()) icon->SetActive(!isFree);
    // The label is centred when there is no ad icon, and shifted by 35 to make room when there is.
    if (engine::RectTransform* label = m_getText.Get()) label->SetAnchoredPosition(isFree ? engine::Vector2{0, 0} : engine::Vector2{35, 0});
}

// Steps through 2 to 6 and round again. The value is stored before the wait, so a take during the
// pause gets the number on show.
engine::Sequence ChestIngamePopup::Spin() {
    // The flag is read before every step, so a take stops it on the value shown.
    while (randomValue) {
        for (int i = 2; i <= 6 && randomValue; ++i) {
            m_value = i;
            if (engine::Label* text = m_valueText.Get()) text->SetText("X" + std::to_string(i));
            co_await engine::WaitRealSeconds{SPIN_STEP};
        }
    }
}

void ChestIngamePopup::OnGetButtonClick() {
    if (m_acted) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (isFree || PlayRules::Development()) {
        TakeReward();
        return;
    }
    // The video ends later, when the popup may be destroyed or already closed, so the callback
    // holds a handle and checks both.
    engine::Handle<ChestIngamePopup> self(this);
    PlayRules::RewardedVideo(GameConstant::ADS_GET_CHEST_INGAME, [self] {
        ChestIngamePopup* popup = self.Get();
        if (!popup || popup->m_acted) return;
        TrackingManager::WatchAdsChestIngame(popup->m_type);
        popup->TakeReward();
    });
}

void ChestIngamePopup::TakeReward() {
    // Stored before the scene is called, so the new ratio is in place when the reward is handed
    // out.
    GameController::coinRatio = m_value;
    randomValue = false;
    GamePlayScene* scene = m_gamePlayScene.Get();
    if (engine::Object* icon = m_rewardIcon.Get(); scene && icon) scene->GetChestReward(*icon, ease);
    // This call sets m_acted; setting it earlier in this method would make the close return at
    // once and leave the popup open.
    OnCloseButtonClick();
}

void ChestIngamePopup::CloseOnclick() {
    if (m_acted) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    OnCloseButtonClick();
}

void ChestIngamePopup::OnCloseButtonClick() {
    if (m_acted) return;
    // Set before the shrink starts, so clicks made during it do nothing.
    m_acted = true;
    randomValue = false;
    engine::Object& popup = GetObject();
    // Stops an opening tween that is still running, which would otherwise fight the shrink over
    // the same scale.
    engine::Tweens::Kill(popup);
    engine::Handle<ChestIngamePopup> self(this);
    engine::Tweens::Scale(popup, 0.0f, POP_TIME)
        .SetEase(engine::Ease::OutCirc)
        .SetUpdate(engine::UpdateMode::Real)
        .OnComplete([self] {
            if (ChestIngamePopup* closed = self.Get()) closed->GetObject().SetActive(false);
            // Outside the handle test, so time resumes even if the popup is gone by then.
            engine::Time::SetTimeScale(1);
        });
}

}  // namespace velspan
