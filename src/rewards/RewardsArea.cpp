#include "rewards/RewardsArea.hpp"

#include "core/GameRegistry.hpp"
#include "rewards/PopupDailyReward.hpp"
#include "rewards/RewardFlyIn.hpp"

namespace velspan {

void RegisterRewardsArea(GameRegistry& registry) {
    registry.Component<RewardFlyIn>("RewardFlyIn");
    registry.Component<PopupDailyReward>("PopupDailyReward");
}

}  // namespace velspan
