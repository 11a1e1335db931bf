/*
 * On start it writes the chosen level into a label and wires the back button, which opens the main
 * menu once.
 */
#include "play/GamePlayPlaceholder.hpp"

#include <string>

#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

void GamePlayPlaceholder::Start() {
    if (!MainController::ConfigLoaded()) return;  // back to "Loading" first
    if (engine::Label* info = m_info.Get()) {
        int level = MainModel::GetMapLevel();
        // Levels are looked up by their number from 0 but shown from 1: level 0 is sought as "0"
        // and reads "Level 1".
        bool known = GameAssetManager::api && GameAssetManager::api->GetLevel(std::to_string(level));
        info->SetText("Level " + std::to_string(level + 1) + (known ? "" : " (not in this build yet)"));
    }
    if (engine::Button* back = m_backButton.Get())
        Subscribe(back->onClick, this, &GamePlayPlaceholder::BackOnclick, back->Life());
}

void GamePlayPlaceholder::BackOnclick() {
    // Further clicks while the menu loads must not start a second load.
    if (m_left) return;
    m_left = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (GameAssetManager::api) GameAssetManager::api->OpenSceneMain(false);
}

}  // namespace velspan
