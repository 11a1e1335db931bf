#include "rewards/RewardsArea.hpp"

#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterRewardsArea(GameRegistry& registry) {
    (void)registry;
}

}  // namespace velspan
