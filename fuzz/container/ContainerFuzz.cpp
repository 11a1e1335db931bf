// An asset container's decrypted payload: loaded and checked, then its scene built detached with
// the game's scene-load context, as loading the scene would.
#include <string>
#include <vector>

#include "FuzzGame.hpp"
#include "FuzzTarget.hpp"
#include "core/AssetContainer.hpp"
#include "engine/scene/Object.hpp"

VELSPAN_FUZZ_TARGET(container) {
    const engine::SceneLoadContext& context = fuzz::GameSceneContext();
    std::vector<std::string> errors;
    auto container = velspan::AssetContainer::Load({data, size}, "fuzz", errors);
    if (!container) return 0;
    if (const engine::SceneFile* scene = container->FindScene()) scene->BuildDetached(context, errors);
    return 0;
}
