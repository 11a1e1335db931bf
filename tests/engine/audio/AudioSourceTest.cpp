/*
 * Drives audio source components through a runtime with a silent audio system and checks when
 * their voices start, when they end and how loud they are. A binder joins the two, and sources
 * then play through the bound system. Time moves only when a test steps frames, while calls such
 * as Play, Stop and SetVolume are checked without a frame between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioComponents.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Wav.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/SceneFixture.hpp"

namespace {

using namespace engine;

// Frames of 1/8 s: whole ticks and exact floats, so "after 0.5 s" is exactly four frames.
constexpr double FRAME = 0.125;

// Every sample has the same value, as the tests use only the length. Half a second gives 0.5 *
// 22050 = 11025 samples, and a fraction of a sample would be cut off.
std::vector<std::uint8_t> ClipOf(double seconds) {
    return Wav::EncodeMono16(std::vector<std::int16_t>(std::size_t(seconds * 22050), 800), 22050);
}

// A silent audio system (no device) with a half-second and a two-second clip, bound to the runtime.
struct AudioSourceTest : ::testing::Test {
    AudioSourceTest() {
        audio.AddClip("half", ClipOf(0.5));
        audio.AddClip("long", ClipOf(2.0));
        RegisterAudioComponents(f.runtime.Registry());
    }
    AudioSource* Source(const char* name, std::string clip, Vector3 at = {}) {
        Object* o = f.runtime.CreateObject(name);
        o->GetTransform().SetPosition(at);
        auto* s = o->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    AudioListener* Listener(Vector3 at) {
        Object* o = f.runtime.CreateObject("ear");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<AudioListener>();
    }
    void Frames(int n) { f.Frames(n, FRAME); }

    RuntimeFixture f;
    AudioSystem audio{true};
    // Declared last because it takes the other two: it is built after them and destroyed before
    // them. It is also in place before the constructor body adds the clips.
    AudioSource::Binder binder{audio, f.runtime};
};

TEST_F(AudioSourceTest, AOneShotLastsItsClipLengthInRealTimeWithoutADevice) {
    ASSERT_FALSE(audio.HasDevice());
    AudioSource* s = Source("a", "half");
    EXPECT_FLOAT_EQ(s->GetClipLength(), 0.5f);
    f.runtime.Clock().SetTimeScale(0);  // a paused game does not hold real-time voices
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    Frames(3);
    EXPECT_TRUE(s->IsPlaying());
    // The fourth frame brings the total to exactly 0.5 s; reaching the length ends the voice, with
    // no need to pass it.
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(audio.GetVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ALoopPlaysPastItsLengthUntilStopped) {
    AudioSource* s = Source("a", "half");
    s->SetLoop(true);
    s->Play();
    // 2.5 s, five lengths of the clip.
    Frames(20);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(audio.GetVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ASourceWithNoClipStopsAtOnce) {
    for (const char* clip : {"", "no-such-clip"}) {
        SCOPED_TRACE(clip);
        AudioSource* s = Source("a", clip);
        s->Play();
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_FLOAT_EQ(s->GetClipLength(), 0.0f);
    }
    EXPECT_EQ(audio.GetVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndDeactivationOrDestructionStops) {
    AudioSource* s = Source("a", "long");
    s->Play();
    Frames(4);
    // Replaces the running voice, so the count stays at one, and starts its 2 s over.
    s->Play();
    EXPECT_EQ(audio.GetVoiceCount(), 1);
    Frames(12);  // 1.5 s after the restart: the first start would have ended by now
    EXPECT_TRUE(s->IsPlaying());
    s->GetObject().SetActive(false);
    // Deactivation takes effect at once, while the destroyed object below is checked after a
    // frame.
    EXPECT_EQ(audio.GetVoiceCount(), 0);
    AudioSource* t = Source("b", "long");
    t->Play();
    f.runtime.Destroy(&t->GetObject());
    Frames(1);
    EXPECT_EQ(audio.GetVoiceCount(), 0);
}

TEST_F(AudioSourceTest, VolumeAppliesToThePlayingVoice) {
    AudioSource* s = Source("a", "long");
    s->SetVolume(0.0f);
    s->Play();
    EXPECT_FLOAT_EQ(s->GetEffectiveVolume(), 0.0f);
    s->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(s->GetEffectiveVolume(), 1.0f);
    // Values above 1 are held at 1.
    s->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(s->GetVolume(), 1.0f);
}

struct FallOffCase {
    float blend;
    Vector3 source;
    float expected;
};

TEST_F(AudioSourceTest, PositionedVoicesFallOffLinearlyToTheirMaxDistance) {
    Listener({0, 0, 0});
    // Expected is 1 - blend * min(distance / 10, 1). At distance 5 with blend 0.5 that is 1 - 0.5
    // * 0.5 = 0.75; at 12 the fall-off has reached zero, so only the flat share is left.
    const std::vector<FallOffCase> cases = {
        {1.0f, {0, 0, 0}, 1.0f},   {1.0f, {5, 0, 0}, 0.5f},  {1.0f, {0, -8, 0}, 0.2f},
        {1.0f, {12, 0, 0}, 0.0f},  {0.0f, {12, 0, 0}, 1.0f}, {0.5f, {5, 0, 0}, 0.75f},
    };
    for (const FallOffCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "blend " << c.blend << " at " << c.source.x << "," << c.source.y);
        AudioSource* s = Source("a", "long", c.source);
        s->SetSpatialBlend(c.blend);
        s->SetMaxDistance(10.0f);
        s->Play();
        EXPECT_NEAR(s->GetEffectiveVolume(), c.expected, 1e-5f);
        s->Stop();
    }
}

TEST_F(AudioSourceTest, VoicesFollowTheirObjectAndTheListenerInEffect) {
    AudioListener* first = Listener({0, 0, 0});
    AudioSource* s = Source("a", "long", {5, 0, 0});
    s->SetSpatialBlend(1.0f);
    s->SetMaxDistance(10.0f);
    s->Play();
    EXPECT_NEAR(s->GetEffectiveVolume(), 0.5f, 1e-5f);
    // 8 of 10 units away leaves 0.2; the volume is checked after a frame has passed with the new
    // position.
    s->GetTransform().SetPosition({8, 0, 0});
    Frames(1);
    EXPECT_NEAR(s->GetEffectiveVolume(), 0.2f, 1e-5f);

    AudioListener* second = Listener({8, 0, 0});  // enabled last: it listens
    EXPECT_EQ(AudioListener::Current(), second);
    // The change of listener counts without a frame: the source now sits on the second one, at
    // distance 0.
    EXPECT_NEAR(s->GetEffectiveVolume(), 1.0f, 1e-5f);
    second->SetEnabled(false);  // back to the one still on
    EXPECT_EQ(AudioListener::Current(), first);
    EXPECT_NEAR(s->GetEffectiveVolume(), 0.2f, 1e-5f);
    first->GetTransform().SetPosition({8, 0, 0});
    Frames(1);
    EXPECT_NEAR(s->GetEffectiveVolume(), 1.0f, 1e-5f);
    // The second listener is still disabled, so with the first gone none is left.
    f.runtime.Destroy(&first->GetObject());
    Frames(1);
    EXPECT_EQ(AudioListener::Current(), nullptr);
}

TEST_F(AudioSourceTest, SceneDataSetsTheFieldsAndPlayOnAwakeStartsOnActivation) {
    const char* text = R"({"objects": [{"id": 1, "name": "Jingle", "active": false, "components": [
        {"type": "AudioSource", "fields": {"m_clip": "half", "m_loop": true, "m_volume": 0.5,
         "m_spatialBlend": 1.0, "m_maxDistance": 7.5, "m_playOnAwake": true}}]}]})";
    std::vector<std::string> errors;
    auto file = SceneFile::Parse(text, "jingle.json", errors);
    ASSERT_TRUE(file) << errors.front();
    std::vector<Object*> built;
    ASSERT_TRUE(file->BuildInto(f.runtime.ActiveScene(), nullptr, f.runtime.SceneContext(), &built));
    auto* s = built.at(0)->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetClip(), "half");
    EXPECT_TRUE(s->GetLoop());
    EXPECT_FLOAT_EQ(s->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(s->GetSpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(s->GetMaxDistance(), 7.5f);
    // m_playOnAwake waits for activation: the object was built inactive, so nothing has started
    // yet.
    EXPECT_FALSE(s->IsPlaying());
    built[0]->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
}

// No binder exists here, hence a plain TEST and not the fixture. The bound system is reached
// through a static call, so when fixture tests ran earlier in the same process, this also requires
// their binders to have let go.
TEST(AudioSourceUnbound, PlaysNothing) {
    RuntimeFixture f;
    auto* s = f.runtime.CreateObject("a")->AddComponent<AudioSource>();
    s->SetClip("half");
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(AudioSource::System(), nullptr);
    EXPECT_FLOAT_EQ(AudioSource::ClipLength("half"), 0.0f);
}

}  // namespace
