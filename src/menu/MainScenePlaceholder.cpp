/*
 * Draws a one-line wallet label and turns two button clicks into a scene change and a
 * rewarded-video request. Start draws the label and subscribes; after that the label changes only
 * through MainController's events, where a coin update redraws it from MainModel and a missing
 * video replaces it with a notice.
 */
#include "menu/MainScenePlaceholder.hpp"

#include <string>

#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

void MainScenePlaceholder::Start() {
    // Leaving here subscribes nothing and draws nothing, so the buttons stay inert.
    if (!MainController::ConfigLoaded()) return;  // back to "Loading" first
    ShowWallet();
    if (engine::Button* play = m_playButton.Get())
        Subscribe(play->onClick, this, &MainScenePlaceholder::PlayOnclick, play->Life());
    if (engine::Button* video = m_videoButton.Get())
        Subscribe(video->onClick, this, &MainScenePlaceholder::VideoOnclick, video->Life());
    Subscribe(MainController::updateCoinEvent, this, &MainScenePlaceholder::OnUpdateCoin);
    Subscribe(MainController::noVideoRewardEvent, this, &MainScenePlaceholder::OnNoVideo);
}

void MainScenePlaceholder::ShowWallet() {
    // The map level counts from zero, so a stored 0 reads "Level 1".
    if (engine::Label* info = m_info.Get())
        info->SetText("Level " + std::to_string(MainModel::GetMapLevel() + 1) + "   Coins " +
                      GameUtils::CoinToString(MainModel::totalCoin) + "   Hearts " +
                      std::to_string(MainModel::totalHeart));
}

void MainScenePlaceholder::OnUpdateCoin(int) { ShowWallet(); }

void MainScenePlaceholder::OnNoVideo() {
    // The notice stays in place of the wallet until the next coin event.
    if (engine::Label* info = m_info.Get()) info->SetText("No video available right now");
}

// The grant, its analytics and the wallet's refresh come from the ad service after the video.
void MainScenePlaceholder::VideoOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_COINS_500);
}

void MainScenePlaceholder::PlayOnclick() {
    // The flag is set before the scene opens, so a second tap during loading does nothing.
    if (m_played) return;
    m_played = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (GameAssetManager::api) GameAssetManager::api->OpenSceneLevel(false);
}

}  // namespace velspan
