#include "app/GameAreas.hpp"

#include "ball/BallArea.hpp"
#include "core/GameRegistry.hpp"
#include "menu/MenuArea.hpp"
#include "objects/ObjectsArea.hpp"
#include "play/PlayArea.hpp"
#include "rewards/RewardsArea.hpp"

namespace velspan {

void RegisterGameAreas(GameRegistry& registry) {
    RegisterPlayArea(registry);
    RegisterBallArea(registry);
    RegisterObjectsArea(registry);
    RegisterMenuArea(registry);
    RegisterRewardsArea(registry);
}

}  // namespace velspan
