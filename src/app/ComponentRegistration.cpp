#include "app/ComponentRegistration.hpp"

#include "core/GameAssetManager.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace velspan {
namespace {

using RegisterArea = void (*)(engine::ComponentRegistry&);

// App core and services.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameAssetManager>("GameAssetManager");
}

// One line per area, in this order; an area's function lists its own types.
constexpr RegisterArea AREAS[] = {
    RegisterCoreComponents,
};

}  // namespace

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    for (RegisterArea registerArea : AREAS) registerArea(registry);
}

}  // namespace velspan
