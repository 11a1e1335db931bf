/*
 * Holds the one list of area registrations, which different callers reuse by passing a
 * GameRegistry that carries only the targets they want filled.
 */
#include "app/GameAreas.hpp"

#include <memory>

#include "ball/BallArea.hpp"
#include "core/CoreArea.hpp"
#include "core/GameRegistry.hpp"
#include "menu/MenuArea.hpp"
#include "objects/ObjectsArea.hpp"
#include "play/PlayArea.hpp"
#include "rewards/RewardsArea.hpp"
#include "services/ServicesArea.hpp"

namespace velspan {

void RegisterGameAreas(GameRegistry& registry) {
    RegisterCoreArea(registry);
    RegisterServicesArea(registry);
    RegisterPlayArea(registry);
    RegisterBallArea(registry);
    RegisterObjectsArea(registry);
    RegisterMenuArea(registry);
    RegisterRewardsArea(registry);
}

// The component registry is null because only drawers are wanted; the look book is moved into a
// shared, read-only copy for the areas.
void RegisterSkeletonDrawers(engine::SkeletonDrawerRegistry& registry, BallLookBook looks) {
    GameRegistry areas(nullptr, &registry, std::make_shared<const BallLookBook>(std::move(looks)));
    RegisterGameAreas(areas);
}

}  // namespace velspan
