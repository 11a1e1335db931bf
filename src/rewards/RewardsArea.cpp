/*
 * Ties the reward screens to the rest of the game by entering their components, skeleton drawers
 * and rewarded-video grants in the GameRegistry it is given. It keeps no state of its own.
 */
#include "rewards/RewardsArea.hpp"

#include "core/GameConstant.hpp"
#include "core/GameRegistry.hpp"
#include "core/MainController.hpp"
#include "rewards/ChestDrawer.hpp"
#include "rewards/CoverDrawer.hpp"
#include "rewards/LuckySpinProcess.hpp"
#include "rewards/PopupDailyReward.hpp"
#include "rewards/PopupLuckySpin.hpp"
#include "rewards/PopupShopSpecial.hpp"
#include "rewards/PopupTreasure.hpp"
#include "rewards/PopupTreasureItem.hpp"
#include "rewards/SpinChest.hpp"
#include "rewards/RewardFlyIn.hpp"
#include "rewards/TryFrameDrawer.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

void RegisterRewardsArea(GameRegistry& registry) {
    // Each string is the key its type is registered under, so renaming a class does not require
    // changing the key, while changing the key breaks whatever looks it up by the old text.
    registry.Component<RewardFlyIn>("RewardFlyIn");
    registry.Component<PopupDailyReward>("PopupDailyReward");
    registry.Component<PopupLuckySpin>("PopupLuckySpin");
    registry.Component<LuckySpinProcess>("LuckySpinProcess");
    registry.Component<SpinChest>("SpinChest");
    registry.Component<PopupTreasure>("PopupTreasure");
    registry.Component<PopupTreasureItem>("PopupTreasureItem");
    registry.Component<PopupShopSpecial>("PopupShopSpecial");
    registry.Drawer<ChestDrawer>("chest");
    registry.Drawer<CoverDrawer>("cover");
    registry.Drawer<TryFrameDrawer>("try-frame");

    // Rewarded videos of the reward popups.
    namespace C = GameConstant;
    // A lambda is used because UpdateKeyTreasure needs an amount; the grants below are passed
    // directly. AdsManager runs a placement's grant before the callback of the popup that asked
    // for the video, so what is paid here must not be paid again in that callback.
    registry.Grant(C::ADS_GET_KEY_TREASURE, [] { MainController::UpdateKeyTreasure(AdsManager::KEY_TREASURE_ADS); });
    registry.Grant(C::ADS_LUCKY_SPIN, MainController::DoLuckySpin);
    registry.Grant(C::ADS_X2_LEVEL_REWARD, MainController::X2LevelReward);
    registry.Grant(C::ADS_DAILY_REWARD_X2, MainController::ClaimX2DailyReward);
    registry.Grant(C::ADS_SKIP_DAILY_GIFT, MainController::SkipDailyGift);
    registry.GrantNothing(C::ADS_GET_CHEST_INGAME);  // the popup's continuation opens the chest
    registry.GrantNothing(C::ADS_X2_SPIN_CHEST);
}

}  // namespace velspan
