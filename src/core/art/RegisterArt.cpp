/*
 * Fills the skeleton drawer registry with one drawer for each kind listed here, keyed by the kind
 * name. The ball looks are moved into a single shared, read-only book, which both the ball drawer
 * and the area registration at the end receive. The other drawers here are built without
 * arguments.
 */
#include "core/art/RegisterArt.hpp"

#include "app/GameAreas.hpp"
#include "core/GameRegistry.hpp"

#include <memory>

#include "core/art/BallDrawer.hpp"
#include "core/art/BulletDrawer.hpp"
#include "core/art/EffectDrawer.hpp"
#include "core/art/HomeDrawer.hpp"
#include "core/art/LevelPropDrawers.hpp"
#include "core/art/MonsterDrawer.hpp"
#include "core/art/RewardDrawers.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

void RegisterSkeletonDrawers(engine::SkeletonDrawerRegistry& registry, BallLookBook looks) {
    auto book = std::make_shared<const BallLookBook>(std::move(looks));
    registry.Add("ball", std::make_unique<BallDrawer>(book));
    registry.Add("home", std::make_unique<HomeDrawer>());
    registry.Add("monster", std::make_unique<MonsterDrawer>());
    registry.Add("bullet", std::make_unique<BulletDrawer>());
    registry.Add("effect", std::make_unique<EffectDrawer>());
    registry.Add("chest", std::make_unique<ChestDrawer>());
    registry.Add("cover", std::make_unique<CoverDrawer>());
    registry.Add("pickup", std::make_unique<PickupDrawer>());
    registry.Add("try-frame", std::make_unique<TryFrameDrawer>());
    registry.Add("cloud", std::make_unique<CloudDrawer>());
    registry.Add("receiver", std::make_unique<ReceiverDrawer>());
    registry.Add("spring", std::make_unique<SpringDrawer>());
    registry.Add("bubble", std::make_unique<BubbleDrawer>());
    registry.Add("trapped-ball", std::make_unique<TrappedBallDrawer>());
    // Runs last, over the same registry and book, so the areas come after the kinds above are in
    // place.
    GameRegistry areas(nullptr, &registry, book);
    RegisterGameAreas(areas);
}

}  // namespace velspan
