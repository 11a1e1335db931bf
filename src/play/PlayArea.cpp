#include "play/PlayArea.hpp"

#include "core/GameConstant.hpp"
#include "core/GameRegistry.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "play/EffectDrawer.hpp"
#include "play/GamePlayPlaceholder.hpp"

namespace velspan {

void RegisterPlayArea(GameRegistry& registry) {
    registry.Component<GamePlayPlaceholder>("GamePlayPlaceholder");
    registry.Drawer<EffectDrawer>("effect");

    // Rewarded videos asked for during a level.
    namespace C = GameConstant;
    registry.Grant(C::ADS_SKIP_LEVEL, MainController::SkipLevel);
    registry.GrantAmount(C::ADS_GAME_TRY_SKIN, MainController::TrySkin);
    registry.GrantAmount(C::ADS_GAME_COIN,
                         [](int units) { MainModel::levelCoin = MainModel::AddClamped(MainModel::levelCoin, units); });
    registry.GrantNothing(C::ADS_GAME_HEART);  // the level's continuation gives the heart
}

}  // namespace velspan
