#pragma once

namespace engine {

class ComponentRegistry;

// Registers the world-drawing components under their class names: Camera2D, SpriteRenderer,
// SpriteMask, LineRenderer, ParticleEmitter, Light2D, WorldLabel.
void RegisterDrawComponents(ComponentRegistry& registry);

}  // namespace engine
