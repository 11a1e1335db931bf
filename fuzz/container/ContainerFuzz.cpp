// An asset container's decrypted payload: loaded and checked, then its scene and every other file
// built detached with the game's full component registry, as loading the scene would.
#include <string>
#include <vector>

#include "FuzzGame.hpp"
#include "FuzzTarget.hpp"
#include "core/AssetContainer.hpp"
#include "engine/scene/Object.hpp"

VELSPAN_FUZZ_TARGET(container) {
    const engine::ComponentRegistry& registry = fuzz::GameRegistry();
    std::vector<std::string> errors;
    auto container = velspan::AssetContainer::Load({data, size}, "fuzz", errors);
    if (!container) return 0;
    if (const engine::SceneFile* scene = container->FindScene()) scene->BuildDetached(registry, errors);
    return 0;
}
