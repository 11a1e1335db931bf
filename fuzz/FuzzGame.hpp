#pragma once
#include "engine/scene/ComponentRegistry.hpp"

namespace fuzz {

// The registry every scene of the game is built with, made once (a runtime owns it), with the
// physics layer names resolved as the game resolves them.
const engine::ComponentRegistry& GameRegistry();

}  // namespace fuzz
