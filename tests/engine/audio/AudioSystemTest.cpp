/*
 * Tests the audio system directly, without components: clip loading, voice lifetime, volume and
 * music. Clips are generated in memory or written to a temporary folder, and a voice is followed
 * by the id that Play returns. Time moves through Update in a silent system, so the expected ends
 * and elapsed times are exact; a last test repeats the main calls where a device may be open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Wav.hpp"
#include "engine/log/Log.hpp"

namespace {

using engine::AudioSystem;
using engine::kNoVoice;

// Length is frames / rate: 4410 frames last 0.2 s at 22050 and 0.1 s at 44100.
std::vector<std::uint8_t> Clip(std::size_t frames, int rate = 22050) {
    return engine::Wav::EncodeMono16(std::vector<std::int16_t>(frames, 1000), rate);
}

// Silent, with a half-second one-shot and a one-second loop.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() : m_audio(true) {
        m_audio.AddClip("half", Clip(11025));
        m_audio.AddClip("second", Clip(22050));
    }
    AudioSystem m_audio;
};

TEST_F(AudioSystemTest, ClipLengthsComeFromTheHeader) {
    m_audio.AddClip("fast", Clip(4410, 44100));
    EXPECT_FALSE(m_audio.HasDevice());
    EXPECT_FLOAT_EQ(m_audio.GetClipLength("half"), 0.5f);
    EXPECT_FLOAT_EQ(m_audio.GetClipLength("second"), 1.0f);
    EXPECT_FLOAT_EQ(m_audio.GetClipLength("fast"), 0.1f);
    EXPECT_FLOAT_EQ(m_audio.GetClipLength("unknown"), 0.0f);
    // Sorted by name, not in the order added: fast came last.
    EXPECT_EQ(m_audio.GetClipNames(), (std::vector<std::string>{"fast", "half", "second"}));
}

TEST_F(AudioSystemTest, LoadsEveryWavOfAFolderAndSkipsBadOnes) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / "audio-system-clips";
    // Clears what a stopped run may have left, since an extra wav would change the count below. A
    // failed ASSERT returns before the removal at the end.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(engine::Wav::WriteFile((dir / "beep.wav").string(), Clip(2205)));
    // The extension matches in either case, and the clip name is the file name without it.
    ASSERT_TRUE(engine::Wav::WriteFile((dir / "boop.WAV").string(), Clip(4410)));
    std::ofstream(dir / "broken.wav") << "not a wave file";
    std::ofstream(dir / "notes.txt") << "ignored";

    AudioSystem audio(true);
    engine::Log::CaptureBegin();
    EXPECT_EQ(audio.LoadClips(dir.string()), 2);
    std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find("broken"), std::string::npos);
    EXPECT_FLOAT_EQ(audio.GetClipLength("beep"), 0.1f);
    EXPECT_FLOAT_EQ(audio.GetClipLength("boop"), 0.2f);
    EXPECT_FALSE(audio.HasClip("broken"));
    EXPECT_EQ(audio.LoadClips((dir / "missing").string()), 0);
    fs::remove_all(dir);
}

TEST_F(AudioSystemTest, OneShotEndsAfterItsLengthOfRealTime) {
    auto id = m_audio.Play("half", false, 1.0f);
    ASSERT_NE(id, kNoVoice);
    EXPECT_TRUE(m_audio.IsPlaying(id));
    m_audio.Update(0.25f);
    m_audio.Update(0.125f);
    EXPECT_TRUE(m_audio.IsPlaying(id));
    EXPECT_FLOAT_EQ(m_audio.GetElapsed(id), 0.375f);
    // 0.25 + 0.125 + 0.125 is exactly 0.5 in floats, and reaching the length is enough to end the
    // voice.
    m_audio.Update(0.125f);
    EXPECT_FALSE(m_audio.IsPlaying(id));
    EXPECT_EQ(m_audio.GetVoiceCount(), 0);
}

TEST_F(AudioSystemTest, LoopPlaysUntilStopped) {
    auto loop = m_audio.Play("second", true, 1.0f);
    auto once = m_audio.Play("second", false, 1.0f);
    EXPECT_NE(loop, once);
    // Each step is a whole clip long: the one-shot ends on the first, the loop goes round ten
    // times.
    for (int i = 0; i < 10; ++i) m_audio.Update(1.0f);
    EXPECT_TRUE(m_audio.IsPlaying(loop));
    EXPECT_FALSE(m_audio.IsPlaying(once));
    m_audio.Stop(loop);
    EXPECT_FALSE(m_audio.IsPlaying(loop));
    m_audio.Stop(loop);  // a second stop is harmless
}

TEST_F(AudioSystemTest, NoClipStopsAtOnce) {
    // A clip with no samples. Play refuses it even as a loop, which would have nothing to repeat.
    m_audio.AddClip("empty", Clip(0));
    engine::Log::CaptureBegin();
    auto unknown = m_audio.Play("nope", false, 1.0f);
    m_audio.Play("nope", true, 1.0f);
    std::string log = engine::Log::CaptureEnd();
    EXPECT_EQ(unknown, kNoVoice);
    EXPECT_FALSE(m_audio.IsPlaying(unknown));
    EXPECT_EQ(m_audio.Play("", false, 1.0f), kNoVoice);
    EXPECT_EQ(m_audio.Play("empty", true, 1.0f), kNoVoice);
    EXPECT_EQ(m_audio.GetVoiceCount(), 0);
    // One line per missing name, not one per play.
    EXPECT_NE(log.find("nope"), std::string::npos);
    // First and last position agree only if the name occurs once.
    EXPECT_EQ(log.find("nope"), log.rfind("nope"));
}

TEST_F(AudioSystemTest, BadDeltasDoNotAdvance) {
    auto id = m_audio.Play("half", false, 1.0f);
    m_audio.Update(-1.0f);
    m_audio.Update(std::nanf(""));
    // Added as it is, this would run past the half second and end the voice; a NaN would spoil
    // every later sum.
    m_audio.Update(INFINITY);
    EXPECT_TRUE(m_audio.IsPlaying(id));
    EXPECT_FLOAT_EQ(m_audio.GetElapsed(id), 0.0f);
}

TEST(AudioAttenuation, LinearToMaxDistanceBlendedWithFlat) {
    struct Case {
        float distance, maxDistance, blend, gain;
    };
    // Gain is 1 - blend * min(distance / max, 1), with blend held to 0..1: 15 of 10 at blend 0.5
    // gives 0.5, and blend 2 counts as 1. A max of zero or less gives no sound at full blend.
    const Case cases[] = {
        {0, 10, 1, 1.0f},    {5, 10, 1, 0.5f},  {10, 10, 1, 0.0f},  {15, 10, 1, 0.0f}, {5, 10, 0, 1.0f},
        {15, 10, 0, 1.0f},   {5, 10, 0.5f, 0.75f}, {15, 10, 0.5f, 0.5f}, {2, 0, 1, 0.0f},  {2, -3, 1, 0.0f},
        {5, 10, 2, 0.5f},    {5, 10, -1, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AudioSystem::Attenuation(c.distance, c.maxDistance, c.blend), c.gain)
            << "distance " << c.distance << " max " << c.maxDistance << " blend " << c.blend;
}

TEST_F(AudioSystemTest, PositionListenerAndMasterScaleTheVoice) {
    auto id = m_audio.Play("second", true, 0.8f);
    EXPECT_FLOAT_EQ(m_audio.GetEffectiveVolume(id), 0.8f);
    m_audio.SetVoicePosition(id, 3.0f, 4.0f, 1.0f, 10.0f);  // 5 units from the listener at the origin
    EXPECT_FLOAT_EQ(m_audio.GetEffectiveVolume(id), 0.4f);
    m_audio.SetListenerPosition(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(m_audio.GetEffectiveVolume(id), 0.8f);
    m_audio.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(m_audio.GetEffectiveVolume(id), 0.4f);
    // Held at 1. GetVolume reports the voice's own volume, without the master's 0.5 or the
    // distance.
    m_audio.SetVolume(id, 7.0f);
    EXPECT_FLOAT_EQ(m_audio.GetVolume(id), 1.0f);
    m_audio.SetVolume(id, 0.0f);
    EXPECT_FLOAT_EQ(m_audio.GetEffectiveVolume(id), 0.0f);
    EXPECT_FLOAT_EQ(m_audio.GetEffectiveVolume(kNoVoice), 0.0f);
}

TEST_F(AudioSystemTest, MusicReplacesAndEnds) {
    m_audio.PlayMusic("second", true);
    EXPECT_TRUE(m_audio.IsMusicPlaying());
    EXPECT_EQ(m_audio.GetMusicName(), "second");
    for (int i = 0; i < 5; ++i) m_audio.Update(1.0f);
    EXPECT_TRUE(m_audio.IsMusicPlaying());
    m_audio.PlayMusic("half", false);
    EXPECT_EQ(m_audio.GetMusicName(), "half");
    m_audio.Update(0.5f);
    EXPECT_FALSE(m_audio.IsMusicPlaying());
    EXPECT_EQ(m_audio.GetMusicName(), "");
    m_audio.PlayMusic("second", true);
    m_audio.PlayMusic("nope", true);  // an unknown track leaves silence, not the old one
    EXPECT_FALSE(m_audio.IsMusicPlaying());
    m_audio.SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(m_audio.GetMusicVolume(), 0.25f);
}

// With the dummy driver a device may open; behaviour must not depend on whether it did.
TEST(AudioSystemDevice, WorksWithOrWithoutADevice) {
    // The 0 keeps a driver already set in the environment. This must come before the systems are
    // built, as SDL reads the variable when it starts audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem audio(false);
    AudioSystem second(false);
    // Either may be without a device, but both must not hold one at once.
    EXPECT_FALSE(audio.HasDevice() && second.HasDevice());
    ASSERT_TRUE(audio.AddClip("tone", Clip(22050)));
    EXPECT_FLOAT_EQ(audio.GetClipLength("tone"), 1.0f);
    auto id = audio.Play("tone", true, 0.5f);
    audio.SetVoicePosition(id, 1.0f, 0.0f, 1.0f, 2.0f);
    audio.Update(0.0f);
    EXPECT_TRUE(audio.IsPlaying(id));
    // Volume 0.5 times the gain at 1 of 2 units, also 0.5.
    EXPECT_FLOAT_EQ(audio.GetEffectiveVolume(id), 0.25f);
    audio.PlayMusic("tone", true);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.Stop(id);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
