#pragma once

namespace velspan {
class GameRegistry;

// Runs every area's registration, in a fixed order.
void RegisterGameAreas(GameRegistry& registry);

}  // namespace velspan
