/*
 * Connects the menu's components and rewarded-video placements to the game registry. Component
 * types go in under string names, a reset hook clears a static store flag, and each placement
 * constant is tied to the MainController call that pays its reward. The reset and grant handlers
 * are handed over for the registry to run.
 */
#include "menu/MenuArea.hpp"

#include "core/GameConstant.hpp"
#include "core/GameRegistry.hpp"
#include "core/MainController.hpp"
#include "menu/BallStoreUi.hpp"
#include "menu/BallUi.hpp"
#include "menu/ChangeSkinUI.hpp"
#include "menu/CircleLoading.hpp"
#include "menu/MainScene.hpp"
#include "menu/PopupCheat.hpp"
#include "menu/PopupManager.hpp"
#include "menu/PopupRateUs.hpp"
#include "menu/PopupStore.hpp"
#include "menu/PopupUnlockSkin.hpp"
#include "menu/StoreSkinItems.hpp"
#include "menu/TabStorePackages.hpp"
#include "menu/TabStoreSkins.hpp"
#include "menu/TrySkinPanels.hpp"

namespace velspan {

void RegisterMenuArea(GameRegistry& registry) {
    registry.Component<PopupStore>("PopupStore");
    registry.Component<TabStorePackages>("TabStorePackages");
    registry.Component<TabStoreCoinSkins>("TabStoreCoinSkins");
    registry.Component<TabStorePremiumSkins>("TabStorePremiumSkins");
    registry.Component<TabStoreRescueSkins>("TabStoreRescueSkins");
    registry.Component<StoreCoinSkinItem>("StoreCoinSkinItem");
    registry.Component<StorePremiumSkinItem>("StorePremiumSkinItem");
    registry.Component<StoreRescueSkinItem>("StoreRescueSkinItem");
    registry.Component<PopupUnlockSkin>("PopupUnlockSkin");
    registry.Component<PopupManager>("PopupManager");
    registry.Component<CircleLoading>("CircleLoading");
    registry.Component<PopupRateUs>("PopupRateUs");
    registry.Component<PopupCheat>("PopupCheat");
    registry.Component<MainScene>("MainScene");
    registry.Component<BallUi>("BallUi");
    registry.Component<BallStoreUi>("BallStoreUi");
    registry.Component<ChangeSkinUI>("ChangeSkinUI");
    registry.Component<TrySkinPremium>("TrySkinPremium");
    registry.Component<TrySkinCoin>("TrySkinCoin");
    registry.Component<TrySkinRescue>("TrySkinRescue");
    // The flag is static, so destroying a store does not clear it; without this hook a true value
    // would outlive the popup that set it.
    registry.Reset([] { PopupStore::m_openRescueSkin = false; });

    // Rewarded videos of the menu and the store.
    namespace C = GameConstant;
    // Grant is used where the reward is a fixed constant; GrantAmount is used where the handler
    // takes the amount as its argument.
    registry.Grant(C::ADS_HEART, [] { MainController::BonusHeart(C::BONUS_HEART_ADS); });
    registry.GrantAmount(C::ADS_HEART_ONLY, MainController::BonusHeart);
    registry.GrantAmount(C::ADS_COIN_ONLY, MainController::UpdateCoin);
    registry.GrantAmount(C::ADS_SPECIAL_SHOP_BUY_COIN, MainController::UpdateCoin);
    registry.Grant(C::ADS_COINS_500, [] { MainController::BonusCoin(C::BONUS_COIN_ADS); });
    // One placement pays two rewards. Both handlers are built once, each for its own key, and are
    // captured by the lambda, which passes the same placement and data to each.
    registry.Grant(C::ADS_COIN_HEART, [coin = AdsGrants::WithMapAmount("coin", MainController::UpdateCoin),
                                       heart = AdsGrants::WithMapAmount("heart", MainController::UpdateHeart)](
                                          const std::string& placement, const AdsData& data) {
        coin(placement, data);
        heart(placement, data);
    });
    registry.GrantAmount(C::ADS_TRY_SKIN, MainController::TrySkin);
    // For the skin placements the amount is a skin number, not a quantity: 7 calls BuyCoinSkin(0,
    // 7). Two placements share this handler.
    const auto getSkin = [](int skin) { MainController::BuyCoinSkin(0, skin); };
    registry.GrantAmount(C::ADS_GET_SKIN, getSkin);
    registry.GrantAmount(C::ADS_SPECIAL_SHOP_BUY_SKIN, getSkin);
}

}  // namespace velspan
