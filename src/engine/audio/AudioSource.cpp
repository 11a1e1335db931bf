/*
 * Plays clips as voices of one process-wide audio system, which a Binder sets for as long as it
 * lives while a frame system it adds moves the voices' time on. A source holds only a voice id:
 * Play gets one, LateUpdate and the setters for volume, blend and distance pass values on while it
 * is playing, and Stop gives it up. Without a bound system a source stays silent and reports a
 * length and volume of 0.
 */
#include "engine/audio/AudioSource.hpp"

#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {
namespace {

AudioSystem* s_system = nullptr;
bool s_reportedUnbound = false;

// A value that isn't finite becomes 0, so an infinite volume gives silence, not full volume.
float Clamp01(float v) { return std::isfinite(v) ? math::Clamp01(v) : 0.0f; }

}  // namespace

// Voices are timed in real seconds at the start of each frame, before any game code runs, so a
// voice started during frame N has lived exactly the real time of the frames after it.
struct AudioSource::Binder::Stepper : RuntimeSystem {
    Stepper(AudioSystem& system, Runtime& runtime) : system(system), runtime(runtime) {}
    void FrameStart() override {
        system.Update(static_cast<float>(TicksToSeconds(runtime.Clock().RealDeltaTicks())));
    }
    AudioSystem& system;
    Runtime& runtime;
};

AudioSource::Binder::Binder(AudioSystem& system, Runtime& runtime)
    : m_previous(s_system), m_runtime(runtime), m_stepper(std::make_unique<Stepper>(system, runtime)) {
    s_system = &system;
    m_runtime.AddSystem(m_stepper.get());
}

AudioSource::Binder::~Binder() {
    // The runtime was given a raw pointer, so the stepper is taken out before its owner frees it.
    m_runtime.RemoveSystem(m_stepper.get());
    // Puts back what was bound when this one was made, so nested binders must end in reverse
    // order.
    s_system = m_previous;
}

AudioSystem* AudioSource::System() { return s_system; }

float AudioSource::ClipLength(const std::string& clip) {
    return s_system && !clip.empty() ? s_system->GetClipLength(clip) : 0.0f;
}

void AudioSource::Play() {
    Stop();
    if (!s_system) {
        if (!s_reportedUnbound) Log::Warning("audio: no audio system bound; sources play nothing");
        // Set on the first miss, so the warning appears once per process.
        s_reportedUnbound = true;
        return;
    }
    if (m_clip.empty()) return;  // no clip: stopped at once
    m_voice = s_system->Play(m_clip, m_loop, Clamp01(m_volume));
    // Without this the system would hear of the position only at the next LateUpdate.
    ApplyPosition();
}

void AudioSource::Stop() {
    if (m_voice != kNoVoice && s_system) s_system->Stop(m_voice);
    // Cleared even when no system is bound, so the id isn't kept for a system bound later.
    m_voice = kNoVoice;
}

bool AudioSource::IsPlaying() const { return m_voice != kNoVoice && s_system && s_system->IsPlaying(m_voice); }

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    if (IsPlaying()) s_system->SetVolume(m_voice, m_volume);
}

void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = Clamp01(blend);
    ApplyPosition();
}

void AudioSource::SetMaxDistance(float distance) {
    m_maxDistance = distance;
    ApplyPosition();
}

float AudioSource::GetEffectiveVolume() const { return IsPlaying() ? s_system->GetEffectiveVolume(m_voice) : 0.0f; }

void AudioSource::ApplyPosition() const {
    if (!IsPlaying()) return;
    const Vector3 p = GetTransform().GetPosition();
    s_system->SetVoicePosition(m_voice, p.x, p.y, m_spatialBlend, m_maxDistance);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && !IsPlaying()) Play();
}

void AudioSource::LateUpdate() { ApplyPosition(); }  // follows its object as it moves

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
