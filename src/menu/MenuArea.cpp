#include "menu/MenuArea.hpp"

#include "core/GameRegistry.hpp"
#include "menu/MenuPopupStandIn.hpp"
#include "menu/PopupStore.hpp"
#include "menu/PopupUnlockSkin.hpp"
#include "menu/StoreSkinItems.hpp"
#include "menu/TabStorePackages.hpp"
#include "menu/TabStoreSkins.hpp"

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
    registry.Component<MenuPopupStandIn>("MenuPopupStandIn");
}

}  // namespace velspan
