/*
 * Gives the registry the core's component types, each under the text name shown, and the functions
 * that put its static state back, such as bound services and events.
 */
#include "core/CoreArea.hpp"

#include "core/GameRegistry.hpp"
#include "core/AnimationSkeletonController.hpp"
#include "core/AudioHelper.hpp"
#include "core/GameAssetManager.hpp"
#include "core/GameUtils.hpp"
#include "core/LoadingScene.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

void RegisterCoreArea(GameRegistry& registry) {
    registry.Component<GameAssetManager>("GameAssetManager");
    registry.Component<LoadingScene>("LoadingScene");
    registry.Component<SoundManager>("SoundManager");
    registry.Component<AudioHelper>("AudioHelper");
    registry.Component<AnimationSkeletonController>("AnimationSkeletonController");

    // Static state outlives any single component, so it needs reset functions of its own; they are
    // passed as callables here, not called.
    registry.Reset(MainModel::Reset);
    registry.Reset(MainController::ResetEvents);
    registry.Reset(GameAssetManager::ResetStatics);
    registry.Reset(SoundManager::ResetApi);
    registry.Reset([] { GameUtils::SetSystemLanguage(""); });  // back to the device's language
}

}  // namespace velspan
