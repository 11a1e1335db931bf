/*
 * Adds the two skeleton component types to a registry under their class names, sparing callers the
 * headers of both.
 */
#include "engine/skeleton/SkeletonComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"

namespace engine {

void RegisterSkeletonComponents(ComponentRegistry& registry) {
    registry.Add<SkeletonAnimation>("SkeletonAnimation");
    registry.Add<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace engine
