/*
 * Keeps a table of running voices and mirrors it onto mixer channels while a device is open. Clips
 * must be added before they can be played: Play copies a clip's length into a new voice, then asks
 * StartChannel for a channel. Changes to volume, listener or position are pushed to the mixer
 * through ApplyVolume. m_channelOwner records which voice holds which channel, so that
 * ReleaseChannel halts only sound the caller still owns. Finished voices stay in the table until
 * Update is called, which advances the clocks and removes them. The music sits outside that table
 * in m_music but shares the clock and the end test.
 */
#include "engine/audio/AudioSystem.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/audio/Wav.hpp"
#include "engine/log/Log.hpp"

namespace engine {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBufferFrames = 1024;  // about 23 ms: short enough for taps to feel direct
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 128;
constexpr int kMusicChannel = 0;

// SDL_mixer has one device per process; a second system runs silent rather than share it.
bool s_deviceTaken = false;

// Infinity and NaN both become 0 rather than being clamped, so a broken volume is silent instead
// of full.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Maps 0..1 onto the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64. Rounding
// rather than truncating keeps 0.999 at 128.
int MixerVolume(float v) { return int(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }

}  // namespace

AudioSystem::AudioSystem(bool silent) {
    if (silent) {
        Log::Debug("audio: silent mode");
        return;
    }
    m_device = OpenDevice();
}

// The order matters: channels are halted first, chunks are freed while the mixer is still open,
// and the device closes last.
AudioSystem::~AudioSystem() {
    StopAll();
    StopMusic();
    for (auto& [name, clip] : m_clips) FreeClip(clip);
    CloseDevice();
}

bool AudioSystem::OpenDevice() {
    if (s_deviceTaken) {
        Log::Warning("audio: the device is already in use; running silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("audio: no audio device (%s); running silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, kDeviceBufferFrames) != 0) {
        Log::Info("audio: no audio device (%s); running silent", Mix_GetError());
        // Undoes the successful SDL_InitSubSystem above, because CloseDevice does nothing when
        // m_device is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kStartChannels);
    Mix_ReserveChannels(1);  // the music's channel is never handed to a voice
    // The size of this table stands for the number of allocated mixer channels, so both must
    // change together, here and in StartChannel.
    m_channelOwner.assign(kStartChannels, kNoVoice);
    s_deviceTaken = true;
    Log::Info("audio: device open (%s)", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return true;
}

void AudioSystem::CloseDevice() {
    // Also keeps a silent system from clearing s_deviceTaken while another system holds the
    // device.
    if (!m_device) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = false;
    s_deviceTaken = false;
}

void AudioSystem::FreeClip(Clip& clip) {
    if (clip.chunk) Mix_FreeChunk(clip.chunk);  // halts any channel still playing it
    clip.chunk = nullptr;
}

// Adds or replaces a clip. The length comes from the WAV header, not from the mixer, so timing
// works without a device. A chunk the mixer refuses still counts as success: the clip has a length
// and its voices run silently.
bool AudioSystem::AddClip(const std::string& name, const std::vector<std::uint8_t>& wavBytes) {
    std::string why;
    auto info = Wav::ReadInfo(wavBytes, &why);
    if (!info) {
        Log::Warning("audio: clip '%s' is not a usable WAV (%s); skipped", name.c_str(), why.c_str());
        return false;
    }
    Clip clip;
    clip.length = float(info->LengthSeconds());
    if (m_device) {
        SDL_RWops* rw = SDL_RWFromConstMem(wavBytes.data(), int(wavBytes.size()));
        // The 1 makes the mixer close rw, on failure too. The samples are loaded into the chunk's
        // own memory, so wavBytes need not outlive this call.
        clip.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!clip.chunk) Log::Warning("audio: the mixer refused clip '%s' (%s); it plays silent", name.c_str(), Mix_GetError());
    }
    auto it = m_clips.find(name);
    if (it != m_clips.end()) {
        // Frees the old chunk before its pointer is overwritten. A voice whose channel this halts
        // is dropped by the next Update, through the Mix_Playing test in VoiceEnded.
        FreeClip(it->second);
        it->second = clip;
    } else {
        m_clips.emplace(name, clip);
    }
    return true;
}

int AudioSystem::LoadClips(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".wav" && it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        Log::Warning("audio: cannot list clips in %s (%s)", folder.c_str(), ec.message().c_str());
        return 0;
    }
    // Directory order is unspecified, so sorting makes it predictable which file wins when two
    // share a stem: the later one replaces the earlier, and both are counted in the result.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const fs::path& file : files) {
        std::vector<std::uint8_t> bytes;
        if (Wav::ReadFile(file.string(), bytes) && AddClip(file.stem().string(), bytes)) ++loaded;
    }
    return loaded;
}

bool AudioSystem::HasClip(const std::string& name) const { return m_clips.count(name) != 0; }

float AudioSystem::GetClipLength(const std::string& name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? 0.0f : it->second.length;
}

std::vector<std::string> AudioSystem::GetClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_clips) names.push_back(name);
    return names;
}

// Starts the chunk on a free unreserved channel and records its owner. Returns -1 when the voice
// must run silent. The caller has to set the volume afterwards, since a channel keeps the level
// its last user left.
int AudioSystem::StartChannel(Mix_Chunk* chunk, bool loop, VoiceId owner) {
    if (!m_device || !chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Channels grow by doubling, only when all are busy: 32, 64, then 128. One is reserved for
    // music, so the 32nd simultaneous voice triggers the first growth.
    if (channel < 0 && int(m_channelOwner.size()) < kMaxChannels) {
        int count = std::min(int(m_channelOwner.size()) * 2, kMaxChannels);
        Mix_AllocateChannels(count);
        m_channelOwner.resize(std::size_t(count), kNoVoice);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= int(m_channelOwner.size())) return -1;  // all busy: the voice runs silent
    // The mixer may hand out a channel whose one-shot just ended before Update noticed: that voice
    // loses the channel, so stopping it later cannot cut this one.
    VoiceId previous = m_channelOwner[std::size_t(channel)];
    if (previous != kNoVoice) {
        auto it = m_voices.find(previous);
        if (it != m_voices.end()) it->second.channel = -1;
    }
    m_channelOwner[std::size_t(channel)] = owner;
    return channel;
}

// Does nothing for -1 or for a channel that has passed to another voice, so callers may hand in a
// voice's channel without checking it.
void AudioSystem::ReleaseChannel(int channel, VoiceId owner) {
    if (channel < 0 || channel >= int(m_channelOwner.size()) || m_channelOwner[std::size_t(channel)] != owner) return;
    Mix_HaltChannel(channel);
    m_channelOwner[std::size_t(channel)] = kNoVoice;
}

VoiceId AudioSystem::Play(const std::string& clipName, bool loop, float volume) {
    auto it = m_clips.find(clipName);
    if (it == m_clips.end()) {
        // A source with no clip is normal (it stops at once); a name we lack is worth one line.
        if (!clipName.empty() && m_reportedMissing.insert(clipName).second)
            Log::Warning("audio: no clip named '%s'; it plays nothing", clipName.c_str());
        return kNoVoice;
    }
    // A clip without length starts no voice; a looping one would have no end by time.
    if (it->second.length <= 0.0f) return kNoVoice;
    VoiceId id = m_nextId++;
    // Skips 0 when the 32-bit counter wraps, because 0 is kNoVoice.
    if (m_nextId == kNoVoice) m_nextId = 1;
    Voice voice;
    voice.clip = clipName;
    voice.length = it->second.length;
    voice.loop = loop;
    voice.volume = Clamp01(volume);
    voice.channel = StartChannel(it->second.chunk, loop, id);
    ApplyVolume(voice);
    m_voices[id] = voice;
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    ReleaseChannel(it->second.channel, id);
    m_voices.erase(it);
}

void AudioSystem::StopAll() {
    for (auto& [id, voice] : m_voices) ReleaseChannel(voice.channel, id);
    m_voices.clear();
}

// A finished one-shot still counts as playing until the Update that removes it.
bool AudioSystem::IsPlaying(VoiceId id) const { return m_voices.count(id) != 0; }

void AudioSystem::SetVolume(VoiceId id, float volume) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    it->second.volume = Clamp01(volume);
    ApplyVolume(it->second);
}

float AudioSystem::GetVolume(VoiceId id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? 0.0f : it->second.volume;
}

float AudioSystem::GetElapsed(VoiceId id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? 0.0f : it->second.elapsed;
}

// Mixes a flat gain of 1 with the distance gain. Distance 25 of 100 gives 0.75, and with a blend
// of 0.5 the result is 0.5 + 0.5 * 0.75 = 0.875. A blend of 0 ignores distance, even a non-finite
// one.
float AudioSystem::Attenuation(float distance, float maxDistance, float spatialBlend) {
    float blend = Clamp01(spatialBlend);
    float positioned = 0.0f;  // a zero or negative hearing distance hears nothing
    if (maxDistance > 0.0f && std::isfinite(maxDistance) && std::isfinite(distance))
        positioned = std::clamp(1.0f - distance / maxDistance, 0.0f, 1.0f);
    return (1.0f - blend) + blend * positioned;
}

void AudioSystem::SetListenerPosition(float x, float y) {
    m_listenerX = x;
    m_listenerY = y;
    for (const auto& [id, voice] : m_voices)
        if (voice.positioned) ApplyVolume(voice);
}

// Marks the voice as positioned for the rest of its life. Until this is called a voice ignores the
// listener and plays flat.
void AudioSystem::SetVoicePosition(VoiceId id, float x, float y, float spatialBlend, float maxDistance) {
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    Voice& voice = it->second;
    voice.positioned = true;
    voice.x = x;
    voice.y = y;
    voice.blend = Clamp01(spatialBlend);
    voice.maxDistance = maxDistance;
    ApplyVolume(voice);
}

// The factors all lie in 0..1, so the product does too.
float AudioSystem::Effective(const Voice& voice) const {
    float gain = voice.volume * m_masterVolume;
    if (voice.positioned)
        gain *= Attenuation(std::hypot(voice.x - m_listenerX, voice.y - m_listenerY), voice.maxDistance, voice.blend);
    return gain;
}

float AudioSystem::GetEffectiveVolume(VoiceId id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? 0.0f : Effective(it->second);
}

void AudioSystem::ApplyVolume(const Voice& voice) const {
    if (m_device && voice.channel >= 0) Mix_Volume(voice.channel, MixerVolume(Effective(voice)));
}

void AudioSystem::ApplyMusicVolume() const {
    if (m_device && m_music.channel >= 0) Mix_Volume(kMusicChannel, MixerVolume(m_musicVolume * m_masterVolume));
}

void AudioSystem::PlayMusic(const std::string& clipName, bool loop) {
    // The old track stops before the name is looked up, so an empty or unknown name leaves no
    // music playing.
    StopMusic();
    auto it = m_clips.find(clipName);
    if (it == m_clips.end() || it->second.length <= 0.0f) {
        if (!clipName.empty() && m_reportedMissing.insert(clipName).second)
            Log::Warning("audio: no clip named '%s'; no music plays", clipName.c_str());
        return;
    }
    m_music.clip = clipName;
    m_music.length = it->second.length;
    m_music.loop = loop;
    m_music.channel = -1;
    // Naming the channel explicitly gets past the reservation, which only affects requests for any
    // free channel. If this fails the track still runs on the clock, silently.
    if (m_device && it->second.chunk && Mix_PlayChannel(kMusicChannel, it->second.chunk, loop ? -1 : 0) == kMusicChannel)
        m_music.channel = kMusicChannel;
    m_musicOn = true;
    ApplyMusicVolume();
}

void AudioSystem::StopMusic() {
    if (m_device && m_music.channel >= 0) Mix_HaltChannel(kMusicChannel);
    // Resetting the whole voice also empties the name and the elapsed time; the music volume is
    // kept separately and carries over to the next track.
    m_music = Voice{};
    m_musicOn = false;
}

bool AudioSystem::IsMusicPlaying() const { return m_musicOn; }

void AudioSystem::SetMusicVolume(float volume) {
    m_musicVolume = Clamp01(volume);
    ApplyMusicVolume();
}

void AudioSystem::SetMasterVolume(float volume) {
    m_masterVolume = Clamp01(volume);
    for (const auto& [id, voice] : m_voices) ApplyVolume(voice);
    ApplyMusicVolume();
}

// One-shots end by the clock. A loop has no end by time, so without a channel it runs until it is
// stopped.
bool AudioSystem::VoiceEnded(const Voice& voice) const {
    if (!voice.loop && voice.elapsed >= voice.length) return true;
    // The mixer can also end a voice first (its channel halted from outside, a short read).
    return m_device && voice.channel >= 0 && Mix_Playing(voice.channel) == 0;
}

void AudioSystem::Update(float realDelta) {
    // A negative or non-finite delta counts as 0, so clocks never run backwards, yet voices the
    // mixer has ended are still collected.
    float dt = std::isfinite(realDelta) && realDelta > 0.0f ? realDelta : 0.0f;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        it->second.elapsed += dt;
        if (VoiceEnded(it->second)) {
            // Releases the channel before the erase destroys the voice that names it. A 0.5 s
            // one-shot updated in steps of 0.2 s ends on the third call, at 0.6.
            ReleaseChannel(it->second.channel, it->first);
            it = m_voices.erase(it);
        } else {
            ++it;
        }
    }
    if (m_musicOn) {
        m_music.elapsed += dt;
        if (VoiceEnded(m_music)) StopMusic();
    }
}

}  // namespace engine
