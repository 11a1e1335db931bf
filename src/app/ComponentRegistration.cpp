#include "app/ComponentRegistration.hpp"

#include "app/GameAreas.hpp"
#include "core/GameRegistry.hpp"

#include "core/AnimationSkeletonController.hpp"
#include "core/AudioHelper.hpp"
#include "core/GameAssetManager.hpp"
#include "core/LoadingScene.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/draw/DrawComponents.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/ui/UiComponents.hpp"
#include "menu/MainScenePlaceholder.hpp"
#include "play/GamePlayPlaceholder.hpp"
#include "services/ServiceComponents.hpp"

namespace velspan {
namespace {

using RegisterArea = void (*)(engine::ComponentRegistry&);

// App core and services.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameAssetManager>("GameAssetManager");
    registry.Add<LoadingScene>("LoadingScene");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<AudioHelper>("AudioHelper");
    registry.Add<AnimationSkeletonController>("AnimationSkeletonController");
}

// The menu and gameplay screens that stand in until the real ones arrive.
void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.Add<MainScenePlaceholder>("MainScenePlaceholder");
    registry.Add<GamePlayPlaceholder>("GamePlayPlaceholder");
}

// One line per area, in this order; an area's function lists its own types.
constexpr RegisterArea AREAS[] = {
    engine::RegisterPhysicsComponents,
    engine::RegisterDrawComponents,
    engine::RegisterUiComponents,
    engine::RegisterSkeletonComponents,
    engine::RegisterAudioComponents,
    RegisterCoreComponents,
    RegisterServiceComponents,
    RegisterScreenComponents,
};

}  // namespace

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    for (RegisterArea registerArea : AREAS) registerArea(registry);
    GameRegistry areas(&registry, nullptr);
    RegisterGameAreas(areas);
}

}  // namespace velspan
