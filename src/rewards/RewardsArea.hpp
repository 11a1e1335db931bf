#pragma once

namespace velspan {
class GameRegistry;

// Registers this area's components and skeleton drawers.
void RegisterRewardsArea(GameRegistry& registry);

}  // namespace velspan
