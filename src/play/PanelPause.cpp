/*
 * Ties the pause to the panel's active state, so that no handler has to touch the time scale
 * itself. Awake connects the buttons and toggles, and Start then brings the music and sound
 * toggles into line with SoundManager. Resume merely deactivates the panel, while restart and home
 * go through an interstitial whose continuation changes the scene. The toggle handlers pass the
 * new state to SoundManager where it applies and then redraw the off image.
 */
#include "play/PanelPause.hpp"

#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "play/GameController.hpp"
#include "play/PlayRules.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

void PanelPause::Awake() {
    auto bind = [this](engine::Handle<engine::Button>& button, void (PanelPause::*handler)()) {
        // A button left unassigned in the template is skipped, so a panel without, say, a skip
        // button still works.
        if (engine::Button* b = button.Get()) Subscribe(b->onClick, this, handler, b->Life());
    };
    bind(m_buttonResume, &PanelPause::CloseOnclick);
    bind(m_buttonRestart, &PanelPause::RestartOnclick);
    bind(m_buttonHome, &PanelPause::HomeOnclick);
    bind(m_buttonSkipLevel, &PanelPause::SkipLevelOnclick);
    auto bindToggle = [this](engine::Handle<engine::Toggle>& toggle, void (PanelPause::*handler)(bool)) {
        if (engine::Toggle* t = toggle.Get()) Subscribe(t->onValueChanged, this, handler, t->Life());
    };
    bindToggle(m_music, &PanelPause::MusicOnclick);
    bindToggle(m_sound, &PanelPause::SoundOnclick);
    bindToggle(m_vibration, &PanelPause::VibrationOnclick);
}

void PanelPause::Start() {
    // The stored switches, shown without storing them again.
    if (engine::Toggle* music = m_music.Get()) music->SetIsOnWithoutNotify(SoundManager::IsMusicOn());
    if (engine::Toggle* sound = m_sound.Get()) sound->SetIsOnWithoutNotify(SoundManager::IsSoundOn());
    // SetIsOnWithoutNotify does not reach MusicOnclick or SoundOnclick, which would redraw the off
    // images, so they are brought up to date here.
    ShowOffState(m_music.Get());
    ShowOffState(m_sound.Get());
    ShowOffState(m_vibration.Get());
}

void PanelPause::OnEnable() {
    PlayRules::ShowBanner();
    engine::Time::SetTimeScale(0);
}

void PanelPause::OnDisable() {
    PlayRules::HideBanner();
    engine::Time::SetTimeScale(1);
}

void PanelPause::OnDestroy() {
    PlayRules::HideBanner();
}

void PanelPause::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // Deactivating is enough to resume: OnDisable hides the banner and sets the time scale back to
    // 1.
    GetObject().SetActive(false);
}

void PanelPause::RestartOnclick() {
    // Restart and home share this flag, so whichever is tapped first wins and a second tap on
    // either cannot ask for another interstitial or scene change. It is not cleared here, since
    // the scene is about to go.
    if (m_left) return;
    m_left = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // The continuation captures nothing, so it does not depend on this panel still existing when
    // it runs.
    PlayRules::Interstitial("restart", [] { PlayRules::ReloadActiveScene(); });
}

void PanelPause::HomeOnclick() {
    if (m_left) return;
    m_left = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    PlayRules::Interstitial("back_home", [] { GameController::QuitLevel(); });
}

void PanelPause::SkipLevelOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    PlayRules::SkipLevelByVideo();
    MainModel::mapLevel = MainModel::ReadStoredMapLevel() + 1;
    TrackingManager::SkipLevel(MainModel::mapLevel);
}

void PanelPause::MusicOnclick(bool on) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // The toggle says "on" while SoundManager takes "mute", hence the negation: on = true gives
    // MuteMusic(false).
    SoundManager::MuteMusic(!on, true);
    ShowOffState(m_music.Get());
}

void PanelPause::SoundOnclick(bool on) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    SoundManager::MuteSound(!on, true);
    ShowOffState(m_sound.Get());
}

void PanelPause::VibrationOnclick(bool) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    ShowOffState(m_vibration.Get());
}

void PanelPause::ShowOffState(engine::Toggle* toggle) {
    if (!toggle) return;
    engine::Object* background = toggle->GetObject().FindChild("Background");
    // A toggle without a "Background" child, or one whose child has no graphic, is left as it is.
    engine::Graphic* image = background ? background->GetComponent<engine::Graphic>() : nullptr;
    if (image) image->SetAlpha(toggle->IsOn() ? 0.0f : 1.0f);
}

}  // namespace velspan
