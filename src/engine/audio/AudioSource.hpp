#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

class Runtime;

// Plays one named clip of the process-wide AudioSystem as a voice, flat or at its object's
// position. A voice lasts its clip's length in real time, device or not; a source with no clip
// (or a name the system lacks) stops at once. Deactivating or destroying the object stops it.
class AudioSource : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_clip", &AudioSource::m_clip},
                          Field{"m_loop", &AudioSource::m_loop},
                          Field{"m_volume", &AudioSource::m_volume},
                          Field{"m_spatialBlend", &AudioSource::m_spatialBlend},
                          Field{"m_maxDistance", &AudioSource::m_maxDistance},
                          Field{"m_playOnAwake", &AudioSource::m_playOnAwake}};
    }

    /// Starts the clip from its beginning; a voice already playing is stopped first.
    void Play();
    void Stop();
    bool IsPlaying() const;

    const std::string& GetClip() const { return m_clip; }
    /// Takes effect at the next Play.
    void SetClip(std::string clip) { m_clip = std::move(clip); }
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float GetVolume() const { return m_volume; }
    void SetVolume(float volume);  // 0..1, applied to a playing voice at once
    float GetSpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    float GetMaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance);
    bool GetPlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    /// @return the length of this source's clip in s; 0 with no clip.
    float GetClipLength() const { return ClipLength(m_clip); }
    /// @return what the mixer gets: volume x distance fall-off x master; 0 when not playing.
    float GetEffectiveVolume() const;

    /// @return the bound audio system; nullptr when none is bound.
    static AudioSystem* System();
    /// @return the length of a named clip in s; 0 when unknown or no system is bound.
    static float ClipLength(const std::string& clip);

    // Binds an audio system as the process-wide one for its life and advances its voices by each
    // frame's real time on the given runtime. Destroy it before the runtime; it restores the
    // previous binding.
    class Binder {
    public:
        Binder(AudioSystem& system, Runtime& runtime);
        ~Binder();
        Binder(const Binder&) = delete;
        Binder& operator=(const Binder&) = delete;

    private:
        struct Stepper;
        AudioSystem* m_previous;
        Runtime& m_runtime;
        std::unique_ptr<Stepper> m_stepper;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyPosition() const;

    std::string m_clip;            // clip name; empty: no clip
    bool m_loop = false;
    float m_volume = 1.0f;         // 0..1
    float m_spatialBlend = 0.0f;   // 0 flat, 1 fully positioned
    float m_maxDistance = 500.0f;  // world units where a positioned voice falls silent
    bool m_playOnAwake = false;    // play each time the object is enabled

    VoiceId m_voice = kNoVoice;
};

}  // namespace engine
