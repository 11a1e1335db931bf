/*
 * Plays one sound on this object's audio source and destroys the object when the sound ends. Both
 * play methods set up the source, start it and then begin the wait.
 */
#include "core/AudioHelper.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace velspan {

engine::AudioSource* AudioHelper::Source() {
    // Looked up again whenever the stored handle is empty.
    if (!m_source) m_source = GetObject().GetComponent<engine::AudioSource>();
    return m_source.Get();
}

void AudioHelper::Play(const std::string& clip, bool loop) {
    engine::AudioSource* source = Source();
    if (source) {
        source->SetSpatialBlend(0.0f);
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
    }
    StartCompletionWait(loop);
}

void AudioHelper::Play3D(const std::string& clip, float distance, bool loop, engine::Vector2 position) {
    GetTransform().SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    engine::AudioSource* source = Source();
    if (source) {
        source->SetClip(clip);
        source->SetMaxDistance(distance);
        source->SetLoop(loop);
        source->Play();
    }
    StartCompletionWait(loop);
}

void AudioHelper::StartCompletionWait(bool loop) {
    // A looping sound gets no wait, so its object stays until something else destroys it.
    if (!loop) StartSequence(WaitForCompletion());
}

// Checked once a frame (real frames, so a paused game still clears its finished sounds).
engine::Sequence AudioHelper::WaitForCompletion() {
    // Waits before the first check, so even without a source the object lasts until the wait
    // resumes.
    do {
        co_await engine::WaitFrame();
    } while (Source() && Source()->IsPlaying());
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan
