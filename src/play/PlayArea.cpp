#include "play/PlayArea.hpp"

#include "core/GameRegistry.hpp"
#include "play/ChestIngamePopup.hpp"
#include "play/GamePlayScene.hpp"
#include "play/LevelManager.hpp"
#include "play/MapConfig.hpp"
#include "play/PanelPause.hpp"
#include "play/PanelRivive.hpp"
#include "play/PanelStory.hpp"
#include "play/Tutorial.hpp"

namespace velspan {

void RegisterPlayArea(GameRegistry& registry) {
    registry.Component<LevelManager>("LevelManager");
    registry.Component<MapConfig>("MapConfig");
    // The gameplay screen, its panels and the tutorial.
    registry.Component<GamePlayScene>("GamePlayScene");
    registry.Component<PanelPause>("PanelPause");
    registry.Component<PanelRivive>("PanelRivive");
    registry.Component<PanelStory>("PanelStory");
    registry.Component<ChestIngamePopup>("ChestIngamePopup");
    registry.Component<Tutorial>("Tutorial");
}

}  // namespace velspan
