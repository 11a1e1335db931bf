#pragma once

namespace engine {

class ComponentRegistry;

// Registers SkeletonAnimation (world) and SkeletonGraphic (interface) for scene files.
void RegisterSkeletonComponents(ComponentRegistry& registry);

}  // namespace engine
