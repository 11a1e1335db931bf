/*
 * Makes the gameplay types known to the registry and tells it what rewarded videos earn and what
 * to reset. Components are registered under text names, and rewards under the same placement
 * constants that the panels pass when they ask for a video. The reset functions clear static
 * state, which would otherwise outlive the scenes that filled it.
 */
#include "play/PlayArea.hpp"

#include "core/GameConstant.hpp"
#include "core/GameRegistry.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "play/ChestIngamePopup.hpp"
#include "play/EffectDrawer.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"
#include "play/ItemIngameEff.hpp"
#include "play/LevelManager.hpp"
#include "play/MapConfig.hpp"
#include "play/PanelPause.hpp"
#include "play/PanelRivive.hpp"
#include "play/PanelStory.hpp"
#include "play/Tutorial.hpp"

namespace velspan {

void RegisterPlayArea(GameRegistry& registry) {
    registry.Drawer<EffectDrawer>("effect");
    registry.Component<LevelManager>("LevelManager");
    registry.Component<MapConfig>("MapConfig");
    // The gameplay screen, its panels and the tutorial.
    registry.Component<GamePlayScene>("GamePlayScene");
    registry.Component<PanelPause>("PanelPause");
    registry.Component<PanelRivive>("PanelRivive");
    registry.Component<PanelStory>("PanelStory");
    registry.Component<ChestIngamePopup>("ChestIngamePopup");
    registry.Component<Tutorial>("Tutorial");
    registry.Component<ItemIngameEff>("ItemIngameEff");

    // Rewarded videos asked for during a level.
    namespace C = GameConstant;
    // The reward itself is set here, apart from the panel that asks: for ADS_RIVIVE the grant
    // below revives the balls, while PanelRivive's own continuation closes the panel and adds the
    // heart.
    registry.Grant(C::ADS_SKIP_LEVEL, MainController::SkipLevel);
    registry.GrantAmount(C::ADS_GAME_TRY_SKIN, MainController::TrySkin);
    // The granted units go on top of the coins already collected in this level, through AddClamped
    // instead of a plain sum.
    registry.GrantAmount(C::ADS_GAME_COIN,
                         [](int units) { MainModel::levelCoin = MainModel::AddClamped(MainModel::levelCoin, units); });
    registry.GrantNothing(C::ADS_GAME_HEART);  // the level's continuation gives the heart
    registry.Grant(C::ADS_RIVIVE, [] { GameController::Rivive(); });
    registry.Grant(C::ADS_GAME_MAGNET, [] { GameController::ActiveMagnet(); });

    // The level hub and settings start each process afresh.
    registry.Reset(&GameController::ResetEvents);
    // A new static variable or event in the gameplay code that must not carry over belongs in this
    // list too.
    registry.Reset([] {
        MapConfig::maxCameraRatio = 0;
        LevelManager::s_requestedName.clear();
        GamePlayScene::keyTarget.Reset();
        ItemIngameEff::finishMoveItemIngameEvent.Clear();
    });
}

}  // namespace velspan
