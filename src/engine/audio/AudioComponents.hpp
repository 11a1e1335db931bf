#pragma once

namespace engine {

class ComponentRegistry;

// The audio components scene files can name: AudioSource, AudioListener.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
