/*
 * Keeps a shared list of enabled listeners, whose last live entry sets where the audio system
 * hears from. Enabling moves a listener to the end, and disabling hands over at once to the one
 * left last.
 */
#include "engine/audio/AudioListener.hpp"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Object.hpp"

namespace engine {
namespace {

// Enabled listeners in the order they were enabled; dead entries are dropped as they are met.
std::vector<Handle<AudioListener>>& Enabled() {
    static std::vector<Handle<AudioListener>> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::Current() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list.empty() ? nullptr : list.back().Get();
}

void AudioListener::OnEnable() {
    // Removed first, so that enabling twice can't leave two entries.
    Unlist();
    Enabled().push_back(this);
    Apply();
}

void AudioListener::LateUpdate() {
    // Without this test every enabled listener would overwrite the position, and the last to
    // update would win.
    if (Current() == this) Apply();
}

void AudioListener::OnDisable() {
    Unlist();
    if (AudioListener* next = Current()) next->Apply();
}

void AudioListener::OnDestroy() { Unlist(); }

void AudioListener::Apply() const {
    AudioSystem* system = AudioSource::System();
    if (!system) return;
    const Vector3 p = GetTransform().GetPosition();
    system->SetListenerPosition(p.x, p.y);
}

void AudioListener::Unlist() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
