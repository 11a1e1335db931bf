#pragma once
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/scene/SceneLoadContext.hpp"

namespace fuzz {

// The registry every scene of the game is built with, made once (a runtime owns it).
const engine::ComponentRegistry& GameRegistry();
// That runtime's scene-load context, as the game loads its containers with.
const engine::SceneLoadContext& GameSceneContext();

}  // namespace fuzz
