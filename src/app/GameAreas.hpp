#pragma once
#include "ball/art/BallLook.hpp"

namespace engine {
class SkeletonDrawerRegistry;
}

namespace velspan {
class GameRegistry;

// Runs every area's registration (core, services, play, ball, objects, menu, rewards), in a
// fixed order. A new area adds its one line to the list in GameAreas.cpp.
void RegisterGameAreas(GameRegistry& registry);

// Registers the drawer of every skeleton kind the game's data names (ball, home, monster,
// effect, chest, cover, cloud, ...), each from its area. looks dresses the balls; an empty book
// draws every ball skin as the plain red or blue ball. For the game, the packer's avatars, the
// art tests and the benches.
void RegisterSkeletonDrawers(engine::SkeletonDrawerRegistry& registry, BallLookBook looks = {});

}  // namespace velspan
