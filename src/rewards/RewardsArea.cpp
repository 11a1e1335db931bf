#include "rewards/RewardsArea.hpp"

#include "core/GameRegistry.hpp"
#include "rewards/ChestDrawer.hpp"
#include "rewards/CoverDrawer.hpp"
#include "rewards/TryFrameDrawer.hpp"

namespace velspan {

void RegisterRewardsArea(GameRegistry& registry) {
    registry.Drawer<ChestDrawer>("chest");
    registry.Drawer<CoverDrawer>("cover");
    registry.Drawer<TryFrameDrawer>("try-frame");
}

}  // namespace velspan
