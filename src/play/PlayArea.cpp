#include "play/PlayArea.hpp"

#include "core/GameRegistry.hpp"
#include "play/EffectDrawer.hpp"
#include "play/GamePlayPlaceholder.hpp"

namespace velspan {

void RegisterPlayArea(GameRegistry& registry) {
    registry.Component<GamePlayPlaceholder>("GamePlayPlaceholder");
    registry.Drawer<EffectDrawer>("effect");
}

}  // namespace velspan
