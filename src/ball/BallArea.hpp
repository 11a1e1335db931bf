#pragma once

namespace velspan {
class GameRegistry;

// Registers this area's components and skeleton drawers.
void RegisterBallArea(GameRegistry& registry);

}  // namespace velspan
