/*
 * Ties the drawing component classes to string names in the caller's registry, one Add call per
 * class. The names are literals, separate from the class identifiers, so renaming a class in code
 * does not change its registered name.
 */
#include "engine/draw/DrawComponents.hpp"

#include "engine/draw/Camera2D.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/draw/ParticleEmitter.hpp"
#include "engine/draw/SpriteMask.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

void RegisterDrawComponents(ComponentRegistry& registry) {
    registry.Add<Camera2D>("Camera2D");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<SpriteMask>("SpriteMask");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<ParticleEmitter>("ParticleEmitter");
    registry.Add<Light2D>("Light2D");
    registry.Add<WorldLabel>("WorldLabel");
}

}  // namespace engine
