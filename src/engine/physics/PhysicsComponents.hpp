#pragma once

namespace engine {

class ComponentRegistry;

// Registers the physics components under their class names for scene files and clones.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
