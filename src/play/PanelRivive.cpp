/*
 * Runs the revive offer as a race between a countdown and two buttons, settled by m_givenUp.
 * Either the countdown runs out or the player closes the panel, and both fail the level and open
 * the main menu; or a revive stops the countdown and hides the panel. Once m_givenUp is set, the
 * buttons and CountDown do nothing until the panel is enabled again.
 */
#include "play/PanelRivive.hpp"

#include <string>

#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "play/GameController.hpp"
#include "play/PlayRules.hpp"

namespace velspan {

void PanelRivive::Awake() {
    if (engine::Button* b = m_buttonRivive.Get()) Subscribe(b->onClick, this, &PanelRivive::RiviveOnclick, b->Life());
    if (engine::Button* b = m_buttonClose.Get()) Subscribe(b->onClick, this, &PanelRivive::CloseOnclick, b->Life());
}

void PanelRivive::OnEnable() {
    m_givenUp = false;
    GetTransform().SetLocalScale({1, 1, 1});
    PlayRules::ShowBanner();
}

void PanelRivive::OnDisable() {
    PlayRules::HideBanner();
}

void PanelRivive::OnDestroy() {
    PlayRules::HideBanner();
}

void PanelRivive::SetTime(int time) {
    CountDown(time);
}

void PanelRivive::CountDown(int time) {
    if (m_givenUp) return;
    m_countDown.Stop();
    m_countDown = StartSequence(RunCountDown(time));
}

engine::Sequence PanelRivive::RunCountDown(int time) {
    m_remainTime = time;
    while (time > 0) {
        // Starting from 3, the label reads (3), (2), (1) for a second each, and the level fails
        // when time reaches 0. A start of 0 or less fails without a wait.
        if (engine::Label* text = m_textTime.Get()) text->SetText("(" + std::to_string(time) + ")");
        co_await engine::WaitSeconds{1};
        --time;
        m_remainTime = time;
    }
    m_givenUp = true;
    GameController::FailLevel();
    if (GameAssetManager::api) GameAssetManager::api->OpenSceneMain(false);
}

void PanelRivive::RiviveOnclick() {
    if (m_givenUp) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // The countdown must not run out and fail the level while the video is showing.
    StopAllSequences();
    if (PlayRules::Development()) {
        // No ad service takes part in this branch, so the balls are revived here directly.
        GameController::Rivive();
        Revived();
        return;
    }
    // The panel may be destroyed before the video ends; the handle then yields null and the
    // continuation does nothing.
    engine::Handle<PanelRivive> self(this);
    PlayRules::RewardedVideo(GameConstant::ADS_RIVIVE, [self] {
        if (PanelRivive* panel = self.Get()) panel->Revived();
    });
}

void PanelRivive::Revived() {
    StopAllSequences();
    GetObject().SetActive(false);
    MainController::UpdateHeart(1);
}

void PanelRivive::CloseOnclick() {
    if (m_givenUp) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    StopAllSequences();
    // Set before GiveUp starts, and after StopAllSequences, which would otherwise stop GiveUp as
    // well.
    m_givenUp = true;
    GetTransform().SetLocalScale({0, 0, 1});  // gone at once, while its sequence runs on
    StartSequence(GiveUp());
}

engine::Sequence PanelRivive::GiveUp() {
    GameController::FailLevel();
    co_await engine::WaitSeconds{GIVE_UP_DELAY};
    if (GameAssetManager::api) GameAssetManager::api->OpenSceneMain(false);
}

}  // namespace velspan
