/*
 * Adds the source and listener component types to a registry under the exact names that scene data
 * must use.
 */
#include "engine/audio/AudioComponents.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
    registry.Add<AudioListener>("AudioListener");
}

}  // namespace engine
