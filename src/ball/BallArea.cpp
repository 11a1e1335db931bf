#include "ball/BallArea.hpp"

#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterBallArea(GameRegistry& registry) {
    (void)registry;
}

}  // namespace velspan
