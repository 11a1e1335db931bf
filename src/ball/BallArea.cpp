#include "ball/BallArea.hpp"

#include "core/GameRegistry.hpp"
#include "ball/art/BallDrawer.hpp"

namespace velspan {

void RegisterBallArea(GameRegistry& registry) {
    registry.Drawer<BallDrawer>("ball", registry.Looks());
}

}  // namespace velspan
