#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

using VoiceId = std::uint32_t;
constexpr VoiceId kNoVoice = 0;

// Named clips played as voices on SDL_mixer channels, plus one music track on a reserved channel.
// Voices are timed in real seconds by Update, so a voice plays for its clip's length whether or
// not an audio device exists; with none (or when made silent) everything works without sound.
class AudioSystem {
public:
    // silent: never open a device (headless runs, tests). Without a device the system is silent too.
    explicit AudioSystem(bool silent = false);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool HasDevice() const { return m_device; }

    // Clips. A clip is named by its file's stem; adding a name again replaces the clip.
    int LoadClips(const std::string& folder);  // every *.wav in the folder; returns how many loaded
    bool AddClip(const std::string& name, const std::vector<std::uint8_t>& wavBytes);
    bool HasClip(const std::string& name) const;
    float GetClipLength(const std::string& name) const;  // s; 0 for an unknown clip
    std::vector<std::string> GetClipNames() const;        // sorted

    // Voices. An unknown or empty clip name gives kNoVoice, which never plays.
    VoiceId Play(const std::string& clipName, bool loop, float volume);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);  // 0..1
    float GetVolume(VoiceId id) const;
    float GetElapsed(VoiceId id) const;        // real s since the voice started
    int GetVoiceCount() const { return int(m_voices.size()); }

    // Positioned voices: linear fall-off to 0 at maxDistance, blended with flat by spatialBlend
    // (0 = flat, 1 = fully positioned).
    void SetListenerPosition(float x, float y);
    void SetVoicePosition(VoiceId id, float x, float y, float spatialBlend, float maxDistance);
    static float Attenuation(float distance, float maxDistance, float spatialBlend);
    float GetEffectiveVolume(VoiceId id) const;  // volume x attenuation x master: what the channel gets

    // Music: one track at a time; a new one replaces the old.
    void PlayMusic(const std::string& clipName, bool loop);
    void StopMusic();
    bool IsMusicPlaying() const;
    const std::string& GetMusicName() const { return m_music.clip; }  // empty when none plays
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return m_musicVolume; }

    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return m_masterVolume; }

    // Advances every voice and the music by real seconds, ending one-shots that have run their length.
    void Update(float realDelta);

private:
    struct Clip {
        float length = 0.0f;
        Mix_Chunk* chunk = nullptr;  // none without a device, or when the mixer refused the data
    };
    struct Voice {
        std::string clip;
        float length = 0.0f;
        bool loop = false;
        float volume = 1.0f;
        float elapsed = 0.0f;
        bool positioned = false;
        float x = 0.0f, y = 0.0f, blend = 0.0f, maxDistance = 0.0f;
        int channel = -1;  // -1: silent (no device, or no free channel)
    };

    bool OpenDevice();
    void CloseDevice();
    int StartChannel(Mix_Chunk* chunk, bool loop, VoiceId owner);
    void ReleaseChannel(int channel, VoiceId owner);
    float Effective(const Voice& voice) const;
    void ApplyVolume(const Voice& voice) const;
    void ApplyMusicVolume() const;
    void FreeClip(Clip& clip);
    bool VoiceEnded(const Voice& voice) const;

    bool m_device = false;
    std::map<std::string, Clip> m_clips;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::vector<VoiceId> m_channelOwner;  // by mixer channel; channel 0 is the music's
    std::set<std::string> m_reportedMissing;
    VoiceId m_nextId = 1;
    Voice m_music;
    bool m_musicOn = false;
    float m_musicVolume = 1.0f;
    float m_masterVolume = 1.0f;
    float m_listenerX = 0.0f;
    float m_listenerY = 0.0f;
};

}  // namespace engine
