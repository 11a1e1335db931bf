#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/ServiceBinding.hpp"
#include "core/Singleton.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"

namespace engine {
class DeviceInfo;
}

namespace velspan {

class AudioHelper;

// Plays every sound and the music by clip name, each on a fresh copy of the audio template, and
// keeps the player's music and sound switches ("music-setting", "sound-setting": 1 on, 0 off,
// absent on) in the model's preference store. The ad service may silence either switch for the
// length of an ad (save false) without touching what is stored. Lives across scene loads; the
// static operations talk to the first instance that woke and do nothing while there is none.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_audioTemplate", &SoundManager::m_audioTemplate},
                          engine::Field{"m_clips", &SoundManager::m_clips}};
    }

    /// Music (music true): starts a track only when none is alive, and returns the live one.
    /// A flat sound otherwise; "collect-coin" starts at most once per 0.1 s of game time.
    /// @return the object that plays (destroy it to stop a loop), or nullptr when skipped.
    static engine::Object* PlaySound(const std::string& clipName, bool loop, bool music);
    /// A sound at a world position, heard up to distance; throttled against PlaySound's starts.
    static engine::Object* PlaySound3D(const std::string& clipName, float distance, bool loop,
                                       engine::Vector2 position);
    /// save true: the switch is the player's and both keys are stored. save false: mute is a
    /// temporary silence, and unmute reads both switches back from the store.
    static void MuteMusic(bool mute, bool save);
    static void MuteSound(bool mute, bool save);
    static bool IsMusicOn();
    static bool IsSoundOn();
    static void StopMusic();

    /// The player state is saved when the application quits, and when it goes to the background
    /// too, since a phone may end a paused app without a quit. The shared instance hears the bound
    /// device's quit and pause events itself.
    static void ApplicationQuit();
    static void ApplicationPause(bool paused);

    /// @return the clip of that exact name in m_clips, or "" (silence) when it has none.
    std::string GetClip(const std::string& clipName) const;
    void LoadCache();  // both switches from the store, absent = on
    void SaveCache();  // both switches to the store, saved at once

    void Awake() override;
    void OnDestroy() override;

    /// Forgets the shared instance (tests).
    static void ResetApi();

private:
    engine::Object* Play(const std::string& clipName, bool loop, bool music);
    engine::Object* Play3D(const std::string& clipName, float distance, bool loop, engine::Vector2 position);
    bool Throttled(const std::string& clipName, bool loop) const;
    AudioHelper* MakeCopy();
    void ApplyMusicVolume();
    void ApplySoundVolume();
    void SetMusic(bool mute, bool save);
    void SetSound(bool mute, bool save);
    // save: the player's switch, stored. Otherwise mute silences it for now (held), and unmute
    // reads both switches back from the store.
    void SetSwitch(bool& on, bool& held, bool mute, bool save);
    void StoreSwitches();
    void OnApplicationQuit() { ApplicationQuit(); }
    void OnApplicationPause(bool paused) { ApplicationPause(paused); }

    static inline ServiceBinding<SoundManager> s_api{};  // the first instance that woke

    engine::Handle<engine::Object> m_audioTemplate;  // source + AudioHelper; may be inactive
    std::vector<std::string> m_clips;                // every clip of the game; empty: all the audio system has
    engine::Handle<engine::AudioSource> m_music;     // the live track
    std::vector<engine::Handle<engine::AudioSource>> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
    // A switch silenced for an ad (save false) is not the player's: the stored value stays.
    bool m_musicHeld = false;
    bool m_soundHeld = false;
    std::map<std::string, float> m_durationConfig{{"collect-coin", 0.1f}};  // s between two starts
    std::map<std::string, double> m_duration;  // game time (s) of each clip's last PlaySound start
};

}  // namespace velspan
