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

namespace velspan {

void MainScenePlaceholder::Start() {
    if (!MainController::ConfigLoaded()) return;  // back to "Loading" first
    if (engine::Label* info = m_info.Get())
        info->SetText("Level " + std::to_string(MainModel::GetMapLevel() + 1) + "   Coins " +
                      GameUtils::CoinToString(MainModel::totalCoin) + "   Hearts " +
                      std::to_string(MainModel::totalHeart));
    if (engine::Button* play = m_playButton.Get()) play->onClick.Add(this, &MainScenePlaceholder::PlayOnclick);
}

void MainScenePlaceholder::OnDestroy() {
    if (engine::Button* play = m_playButton.Get()) play->onClick.Remove(this, &MainScenePlaceholder::PlayOnclick);
}

void MainScenePlaceholder::PlayOnclick() {
    if (m_played) return;
    m_played = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (GameAssetManager::api) GameAssetManager::api->OpenSceneLevel(false);
}

}  // namespace velspan
