#include "app/ComponentRegistration.hpp"

#include "app/GameAreas.hpp"
#include "core/GameRegistry.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/draw/DrawComponents.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/ui/UiComponents.hpp"

namespace velspan {
namespace {

using RegisterEngineArea = void (*)(engine::ComponentRegistry&);

// The engine's own component types, which scene files name too.
constexpr RegisterEngineArea ENGINE_AREAS[] = {
    engine::RegisterPhysicsComponents,
    engine::RegisterDrawComponents,
    engine::RegisterUiComponents,
    engine::RegisterSkeletonComponents,
    engine::RegisterAudioComponents,
};

}  // namespace

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    for (RegisterEngineArea registerArea : ENGINE_AREAS) registerArea(registry);
    GameRegistry areas(&registry, nullptr);
    areas.CollectGrants(&AdsGrants::Table());  // the same placements each time: a second call changes nothing
    RegisterGameAreas(areas);
}

}  // namespace velspan
