#pragma once
#include "core/art/BallLook.hpp"

namespace engine {
class SkeletonDrawerRegistry;
}

namespace velspan {

// Registers the drawer of every skeleton kind the game's data names (ball, home, monster,
// effect, chest, cover, cloud, ...). looks dresses the balls; an empty book draws every ball
// skin as the plain red or blue ball.
void RegisterSkeletonDrawers(engine::SkeletonDrawerRegistry& registry, BallLookBook looks = {});

}  // namespace velspan
