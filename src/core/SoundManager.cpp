/*
 * Plays clips on copies of an audio template, keeps the music and sound switches in the preference
 * store, and saves the player state when the app pauses or quits. The static functions forward to
 * the bound manager; without one they do nothing and answer nullptr or false. A start makes a
 * copy, sets its volume from the matching switch, plays the clip and remembers the source. That
 * memory, one music track and a list of sounds, is how a later change of a switch reaches what is
 * already playing.
 */
#include "core/SoundManager.hpp"

#include <algorithm>

#include "core/AudioHelper.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/time/Time.hpp"

namespace velspan {

using engine::AudioSource;
using engine::Log;
using engine::Object;

namespace {
// A switch changes the volume and does not stop the source, so the same source can be heard again
// once the switch is back on.
float SwitchVolume(bool on) { return on ? 1.0f : 0.0f; }
}  // namespace

engine::Object* SoundManager::PlaySound(const std::string& clipName, bool loop, bool music) {
    // A caller has to expect nullptr: it also comes back when the clip is throttled or there is no
    // runtime to make a copy in.
    return s_api ? s_api->Play(clipName, loop, music) : nullptr;
}

engine::Object* SoundManager::PlaySound3D(const std::string& clipName, float distance, bool loop,
                                          engine::Vector2 position) {
    return s_api ? s_api->Play3D(clipName, distance, loop, position) : nullptr;
}

void SoundManager::MuteMusic(bool mute, bool save) {
    if (s_api) s_api->SetMusic(mute, save);
}

void SoundManager::MuteSound(bool mute, bool save) {
    if (s_api) s_api->SetSound(mute, save);
}

bool SoundManager::IsMusicOn() { return s_api && s_api->m_musicOn; }

bool SoundManager::IsSoundOn() { return s_api && s_api->m_soundOn; }

void SoundManager::StopMusic() {
    if (!s_api) return;
    if (AudioSource* track = s_api->m_music.Get()) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&track->GetObject());
    }
    // Cleared at once, so the next music start makes a new track whenever the destroyed object
    // actually goes away.
    s_api->m_music.Reset();
}

void SoundManager::ApplicationQuit() { MainModel::SaveAllInfo(); }

void SoundManager::ApplicationPause(bool paused) {
    // Saves on the way into the pause; coming back writes nothing.
    if (paused) MainModel::SaveAllInfo();
}

void SoundManager::OnDestroy() {
    // Two bindings point at the manager, s_api and the one in Singleton, and each is released
    // separately. Destroying a later copy leaves both with the first manager.
    s_api.Unbind(this);
    Singleton<SoundManager>::OnDestroy();
}

void SoundManager::ResetApi() {
    s_api.Reset();
    ResetInstance();
}

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->DontDestroyOnLoad(&GetObject());
    // Bind also answers true for a manager that is already bound, so s_api is tested first;
    // otherwise a repeated Awake would subscribe to the events twice. Later copies do not
    // subscribe at all.
    if (!s_api && s_api.Bind(this)) {
        if (engine::DeviceServices* services = engine::DeviceServices::Current()) {
            // Only while that device is still the bound one: a device torn down first took its
            // events along.
            engine::DeviceInfo& device = services->Device();
            const auto bound = [&device] {
                engine::DeviceServices* current = engine::DeviceServices::Current();
                return current && &current->Device() == &device;
            };
            Subscribe(device.quitEvent, this, &SoundManager::OnApplicationQuit, bound);
            Subscribe(device.pauseEvent, this, &SoundManager::OnApplicationPause, bound);
        }
    }
    LoadCache();
    m_duration.clear();
}

// Returns the name when the clip is known, else an empty string. Play and Play3D pass that on to
// the helper, so an unknown name still makes a copy.
std::string SoundManager::GetClip(const std::string& clipName) const {
    if (m_clips.empty()) {
        // No list in the data: every clip the audio system loaded belongs to the game.
        const engine::AudioSystem* system = AudioSource::System();
        return system && system->HasClip(clipName) ? clipName : std::string();
    }
    const auto it = std::find(m_clips.begin(), m_clips.end(), clipName);
    return it != m_clips.end() ? *it : std::string();
}

void SoundManager::LoadCache() {
    const engine::PreferenceStore* prefs = MainModel::Prefs();
    // Music and sound are on unless a 0 is stored: no store and an absent key both count as on.
    m_musicOn = !prefs || prefs->GetInt(GameConstant::PLAYER_PREF_MUSIC, 1) != 0;
    m_soundOn = !prefs || prefs->GetInt(GameConstant::PLAYER_PREF_SOUND, 1) != 0;
    // The switches now match the store, so neither is a temporary silence any more.
    m_musicHeld = false;
    m_soundHeld = false;
}

void SoundManager::SaveCache() { StoreSwitches(); }

void SoundManager::StoreSwitches() {
    engine::PreferenceStore* prefs = MainModel::Prefs();
    if (!prefs) {
        Log::Warning("sound: switches not saved: no preference store bound");
        return;
    }
    const auto store = [prefs](const char* key, bool on, bool held) {
        // A held switch is silent just for now, so its stored value is written back instead. With
        // music stored as 1 and held silent, saving sound as off writes music 1 and sound 0.
        prefs->SetInt(key, held ? prefs->GetInt(key, 1) : (on ? 1 : 0));
    };
    store(GameConstant::PLAYER_PREF_MUSIC, m_musicOn, m_musicHeld);
    store(GameConstant::PLAYER_PREF_SOUND, m_soundOn, m_soundHeld);
    prefs->Save();
}

// Three cases: with save the choice is stored; a mute without save is a temporary silence marked
// as held; an unmute without save goes back to the stored choice, so music the player turned off
// stays off.
void SoundManager::SetSwitch(bool& on, bool& held, bool mute, bool save) {
    if (save) {
        on = !mute;
        // Cleared before StoreSwitches, which would otherwise write the old stored value over the
        // new choice.
        held = false;
        StoreSwitches();
    } else if (mute) {
        on = false;
        held = true;
    } else {
        LoadCache();  // undoes any temporary silence of either switch
    }
}

void SoundManager::SetMusic(bool mute, bool save) {
    SetSwitch(m_musicOn, m_musicHeld, mute, save);
    ApplyMusicVolume();
}

void SoundManager::SetSound(bool mute, bool save) {
    SetSwitch(m_soundOn, m_soundHeld, mute, save);
    ApplySoundVolume();
}

void SoundManager::ApplyMusicVolume() {
    if (AudioSource* track = m_music.Get()) track->SetVolume(SwitchVolume(m_musicOn));
}

void SoundManager::ApplySoundVolume() {
    // Sources that are gone compare equal to nullptr; they must leave the list before the loop
    // calls through each entry.
    std::erase(m_sounds, nullptr);
    for (auto& sound : m_sounds) sound->SetVolume(SwitchVolume(m_soundOn));
}

// Applies to clips with a configured interval and a recorded start. With 0.1 s and a start at 2.0,
// a request at 2.05 is refused and one at 2.1 goes through. Loops are exempt.
bool SoundManager::Throttled(const std::string& clipName, bool loop) const {
    if (loop) return false;
    const auto interval = m_durationConfig.find(clipName);
    const auto last = m_duration.find(clipName);
    if (interval == m_durationConfig.end() || last == m_duration.end()) return false;
    // Compared in whole ticks: 0.1 s after a start is not "less than 0.1 s" by a rounding error.
    return engine::SecondsToTicks(engine::Time::GameTime() - last->second) < engine::SecondsToTicks(interval->second);
}

AudioHelper* SoundManager::MakeCopy() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    Object* copy = nullptr;
    if (const Object* audioTemplate = m_audioTemplate.Get()) {
        copy = runtime->Instantiate(*audioTemplate);  // at the root of the active scene: it ends with it
    } else {
        // Static, so the warning appears once per process and not for each sound.
        static bool reported = false;
        if (!reported) Log::Warning("sound: no audio template set; sounds play on plain sources");
        reported = true;
        copy = runtime->CreateObject("audio");
        copy->AddComponent<AudioSource>();
    }
    copy->SetActive(true);  // the template itself may be kept inactive
    AudioHelper* helper = copy->GetComponent<AudioHelper>();
    if (!helper) helper = copy->AddComponent<AudioHelper>();
    // Callers use Source() without a check, so a copy must not leave here without one.
    if (!helper->Source()) {
        Log::Warning("sound: the audio template has no AudioSource; one is added");
        copy->AddComponent<AudioSource>();
    }
    return helper;
}

engine::Object* SoundManager::Play(const std::string& clipName, bool loop, bool music) {
    if (music) {
        // A request for another clip therefore gets the current track back; StopMusic has to come
        // first to change the music.
        if (AudioSource* track = m_music.Get()) return &track->GetObject();  // a live track is never replaced
        AudioHelper* helper = MakeCopy();
        if (!helper) return nullptr;
        // Set before the clip starts, so a switched-off track is silent from its first moment.
        helper->Source()->SetVolume(SwitchVolume(m_musicOn));
        helper->Play(GetClip(clipName), loop);
        m_music = helper->Source();
        return &helper->GetObject();
    }
    if (Throttled(clipName, loop)) return nullptr;
    // A refused request returns above and leaves the time alone, so rapid calls cannot postpone
    // the next start: with 0.1 s, calls at 0, 0.06 and 0.12 play the first and the third.
    m_duration[clipName] = engine::Time::GameTime();
    AudioHelper* helper = MakeCopy();
    if (!helper) return nullptr;
    helper->Source()->SetVolume(SwitchVolume(m_soundOn));
    helper->Play(GetClip(clipName), loop);
    std::erase(m_sounds, nullptr);  // finished sounds are dropped here, so the list stays short
    m_sounds.emplace_back(helper->Source());
    return &helper->GetObject();
}

engine::Object* SoundManager::Play3D(const std::string& clipName, float distance, bool loop,
                                     engine::Vector2 position) {
    if (Throttled(clipName, loop)) return nullptr;
    AudioHelper* helper = MakeCopy();
    if (!helper) return nullptr;
    // There is no music variant here: a positioned clip follows the sound switch and joins the
    // sound list.
    helper->Source()->SetVolume(SwitchVolume(m_soundOn));
    helper->Play3D(GetClip(clipName), distance, loop, position);
    std::erase(m_sounds, nullptr);
    m_sounds.emplace_back(helper->Source());
    return &helper->GetObject();
}

}  // namespace velspan
