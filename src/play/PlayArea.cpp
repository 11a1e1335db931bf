#include "play/PlayArea.hpp"

#include "core/GameRegistry.hpp"
#include "play/LevelManager.hpp"
#include "play/MapConfig.hpp"

namespace velspan {

void RegisterPlayArea(GameRegistry& registry) {
    registry.Component<LevelManager>("LevelManager");
    registry.Component<MapConfig>("MapConfig");
}

}  // namespace velspan
