#pragma once

namespace velspan {
class GameRegistry;

// Registers the app core's components: the asset loader, the Loading screen, sound, the skeleton remote.
void RegisterCoreArea(GameRegistry& registry);

}  // namespace velspan
