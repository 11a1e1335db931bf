#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velspan {

// Registers every scene component type of the game, area by area, so scene files can name them.
// The game, the packer (which builds every scene to check it) and tests call this one function.
// It also fills the rewarded-video grant table (AdsGrants::Table) from the areas.
void RegisterAllComponents(engine::ComponentRegistry& registry);

}  // namespace velspan
