/*
 * Drives the sound service over a silent audio system, with time moving only through f.Frames at
 * 1/60 s a frame. A play call returns the scene object that carries the new AudioSource, or null
 * when nothing was started, and the tests then look at that object, its source and the number of
 * voices. Most tests begin with StartService, which wakes the service in "Loading" and moves on to
 * "Main"; those about a missing or bare service leave it out. Objects go at the end of a frame, so
 * a frame has to run before a test can expect one to be gone.
 */
#include <string>
#include <vector>

#include "SoundTestFixture.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {
namespace {

using engine::Handle;
using engine::Object;
using SoundTest = testing::SoundFixture;
namespace gc = GameConstant;

TEST_F(SoundTest, AFirstLaunchHasBothSwitchesOnAndTheServiceOutlivesScenes) {
    StartService();
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    // StartService has already left "Loading" for "Main", so this is the second scene change the
    // service has to survive.
    SwitchScene("Game");
    SoundManager* service = SoundManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetObject().GetScene(), &f.runtime.PersistentScene());
    EXPECT_NE(SoundManager::PlaySound(gc::AUDIO_CLICK, false, false), nullptr);
}

TEST_F(SoundTest, GetClipKnowsOnlyTheListedClips) {
    StartService();
    SoundManager* service = SoundManager::Instance();
    EXPECT_EQ(service->GetClip("click"), "click");
    EXPECT_EQ(service->GetClip("Click"), "");
    // The audio system has a clip named "unlisted", so the empty answer comes from the service's
    // own list. The lookup is also case-sensitive.
    EXPECT_EQ(service->GetClip("unlisted"), "");
}

TEST_F(SoundTest, AOneShotCopyGoesOnceItsClipHasEnded) {
    StartService();
    // Held by Handle, which compares equal to null once the object is destroyed; a raw pointer
    // would dangle after the frames below.
    Handle<Object> click = SoundManager::PlaySound(gc::AUDIO_CLICK, false, false);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetScene(), &f.runtime.ActiveScene());  // the copy belongs to the scene
    EXPECT_TRUE(click->IsActiveInHierarchy());
    EXPECT_TRUE(SourceOf(click.Get())->IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(click.Get())->GetSpatialBlend(), 0.0f);  // flat
    // 20 frames are about 0.33 s, still within the 0.5 s clip.
    f.Frames(20);
    EXPECT_NE(click, nullptr);
    f.Frames(20);  // 0.5 s clip, about 0.67 s later
    EXPECT_EQ(click, nullptr);

    Handle<Object> silent = SoundManager::PlaySound("no-such-clip", false, false);
    ASSERT_NE(silent, nullptr);  // a silent copy all the same
    EXPECT_FALSE(SourceOf(silent.Get())->IsPlaying());
    f.Frames(1);  // the check comes in the next frame, and the copy goes at its end
    EXPECT_EQ(silent, nullptr);
}

TEST_F(SoundTest, ALoopingSoundRestartsOnlyOnceThePreviousLoopIsGone) {
    StartService();
    Handle<Object> loop;
    int starts = 0;
    // What a level object does each frame it wants its loop heard.
    const auto keepLooping = [&] {
        if (loop == nullptr) {
            loop = SoundManager::PlaySound("ball-jump", true, false);
            ++starts;
        }
    };
    for (int i = 0; i < 300; ++i) {  // 5 s: the 2 s clip has looped
        keepLooping();
        f.Frames(1);
    }
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(SourceOf(loop.Get())->IsPlaying());
    EXPECT_EQ(audio.GetVoiceCount(), 1);

    // Destruction waits for the end of the frame. Until then the handle is not null, so
    // keepLooping starts no second loop on top of the first.
    f.runtime.Destroy(loop.Get());
    keepLooping();  // still there until the end of the frame
    EXPECT_EQ(starts, 1);
    f.Frames(1);
    keepLooping();
    EXPECT_EQ(starts, 2);
    // One voice after two starts shows that the destroyed loop gave its voice back.
    EXPECT_EQ(audio.GetVoiceCount(), 1);

    SwitchScene("Game");  // a loop ends with its scene
    EXPECT_EQ(loop, nullptr);
    EXPECT_EQ(audio.GetVoiceCount(), 0);
}

TEST_F(SoundTest, ALiveMusicTrackIsNeverReplaced) {
    StartService();
    Handle<Object> menu = SoundManager::PlaySound(gc::AUDIO_MUSIC_HOME, true, true);
    ASSERT_NE(menu, nullptr);
    // The second request returns the live track and ignores the new clip name, so the source still
    // holds "music-main".
    EXPECT_EQ(SoundManager::PlaySound(gc::AUDIO_MUSIC_GAME, true, true), menu.Get());
    EXPECT_EQ(SourceOf(menu.Get())->GetClip(), "music-main");
    EXPECT_EQ(audio.GetVoiceCount(), 1);
    // 120 frames are 2 s, four times the length of the music clip.
    f.Frames(120);
    EXPECT_TRUE(SourceOf(menu.Get())->IsPlaying());  // a looping track outlasts its clip

    // The track belongs to the scene and ends with it, which is what lets the next request start a
    // new one.
    SwitchScene("Game");
    EXPECT_EQ(menu, nullptr);
    Handle<Object> game = SoundManager::PlaySound(gc::AUDIO_MUSIC_GAME, true, true);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(SourceOf(game.Get())->GetClip(), "music-game-2");
    SoundManager::StopMusic();
    f.Frames(1);
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(audio.GetVoiceCount(), 0);
}

// One call in a script: run the frames, make the call, then compare whether an object came back.
// The steps of a case share one service, so each wait counts from the step before it.
struct ThrottleStep {
    const char* call;  // "flat", "loop" or "3d"
    const char* clip;
    int framesBefore;  // 1/60 s frames run before the call
    bool plays;
};

struct ThrottleCase {
    const char* name;
    std::vector<ThrottleStep> steps;
};

TEST_F(SoundTest, CollectCoinStartsAtMostOncePerTenthOfASecond) {
    // The limit is 0.1 s, which is 6 frames. In the loop case the flat call 5 frames on is
    // refused, and one frame later the next plays, so a refused call does not restart the wait. In
    // the case after it, the positioned call at 2 frames is refused and the one at 2 + 4 = 6
    // plays.
    const std::vector<ThrottleCase> cases = {
        {"0.05 s apart", {{"flat", "collect-coin", 0, true}, {"flat", "collect-coin", 3, false}}},
        {"0.1 s apart", {{"flat", "collect-coin", 0, true}, {"flat", "collect-coin", 6, true}}},
        {"a loop is never skipped but records its start",
         {{"flat", "collect-coin", 0, true}, {"loop", "collect-coin", 0, true}, {"flat", "collect-coin", 5, false},
          {"flat", "collect-coin", 1, true}}},
        {"positioned after a flat start", {{"flat", "collect-coin", 0, true}, {"3d", "collect-coin", 2, false},
                                           {"3d", "collect-coin", 4, true}}},
        {"positioned starts record nothing",
         {{"3d", "collect-coin", 0, true}, {"3d", "collect-coin", 0, true}, {"flat", "collect-coin", 0, true}}},
        {"other clips are not throttled", {{"flat", "click", 0, true}, {"flat", "click", 0, true}}},
    };
    for (const ThrottleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A service already in place would stay in charge when "Loading" wakes another, so the
        // reset comes first.
        SoundManager::ResetApi();
        StartService();
        // Half a second is five times the limit, so a first step with no wait of its own cannot be
        // refused because of the case before.
        f.Frames(30);  // away from the last case's starts
        for (const ThrottleStep& step : c.steps) {
            f.Frames(step.framesBefore);
            const std::string call = step.call;
            // A raw pointer is enough here, since it is only compared with null before the next
            // frame runs.
            Object* played = call == "3d"     ? SoundManager::PlaySound3D(step.clip, 10.0f, false, {1, 1})
                             : call == "loop" ? SoundManager::PlaySound(step.clip, true, false)
                                              : SoundManager::PlaySound(step.clip, false, false);
            EXPECT_EQ(played != nullptr, step.plays) << call << " after " << step.framesBefore << " frames";
        }
    }
}

TEST_F(SoundTest, ThePausedGameHoldsTheThrottle) {
    StartService();
    ASSERT_NE(SoundManager::PlaySound("collect-coin", false, false), nullptr);
    // At normal speed the 30 frames would be 0.5 s and end the wait. With the time scale at 0 they
    // add nothing, and only the six frames after the clock resumes make up the 0.1 s.
    f.runtime.Clock().SetTimeScale(0);
    f.Frames(30);
    EXPECT_EQ(SoundManager::PlaySound("collect-coin", false, false), nullptr);  // game time stood still
    f.runtime.Clock().SetTimeScale(1);
    f.Frames(6);
    EXPECT_NE(SoundManager::PlaySound("collect-coin", false, false), nullptr);
}

TEST_F(SoundTest, PositionedSoundsStandAtTheirPointAndFadeWithDistance) {
    StartService();
    f.runtime.CreateObject("ear")->AddComponent<engine::AudioListener>();  // at (0, 0)
    struct Case {
        engine::Vector2 at;
        float distance;
        float heard;
    };
    // The volume falls in a straight line, 1 - distance / range: 6 of 10 leaves 0.4, and (-3, 4)
    // is 5 away and leaves 0.5. At 12 of 10 it is held at 0 instead of going negative, and the
    // wider range of 30 leaves 0.8 at 6.
    for (const Case& c : {Case{{0, 0}, 10, 1.0f}, Case{{6, 0}, 10, 0.4f}, Case{{-3, 4}, 10, 0.5f},
                          Case{{0, 12}, 10, 0.0f}, Case{{6, 0}, 30, 0.8f}}) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << " within " << c.distance);
        Object* o = SoundManager::PlaySound3D("ball-jump", c.distance, false, c.at);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetTransform().GetPosition(), engine::Vector3(c.at.x, c.at.y, 0));
        EXPECT_FLOAT_EQ(SourceOf(o)->GetSpatialBlend(), 1.0f);  // the template's blend stays
        EXPECT_FLOAT_EQ(SourceOf(o)->GetMaxDistance(), c.distance);
        EXPECT_NEAR(SourceOf(o)->GetEffectiveVolume(), c.heard, 1e-5f);
    }
    Object* flat = SoundManager::PlaySound("ball-jump", false, false);
    EXPECT_NEAR(SourceOf(flat)->GetEffectiveVolume(), 1.0f, 1e-5f);
}

TEST_F(SoundTest, StaticOperationsWithoutTheServiceDoNothing) {
    // "click" is a loaded clip, so null here means that the call found no service and made none,
    // unlike Instance() in the next test.
    EXPECT_EQ(SoundManager::PlaySound("click", false, false), nullptr);
    EXPECT_EQ(SoundManager::PlaySound3D("click", 5, false, {}), nullptr);
    SoundManager::MuteMusic(true, true);
    SoundManager::StopMusic();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    // The mute above asked for saving, yet without a service no key is written.
    EXPECT_FALSE(Prefs().HasKey(gc::PLAYER_PREF_MUSIC));
}

TEST_F(SoundTest, ABareInstanceMadeOnDemandPlaysEveryLoadedClip) {
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("Main"));
    SoundManager* made = SoundManager::Instance();  // no service in the scene: a bare one
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SoundManager::Instance(), made);
    EXPECT_EQ(made->GetObject().GetScene(), &f.runtime.PersistentScene());
    // This service was not built from scene data and has no clip list to check against, so a clip
    // that the scene's service does not list plays here.
    Object* o = SoundManager::PlaySound("unlisted", false, false);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(SourceOf(o)->IsPlaying());
}

TEST_F(SoundTest, TheFirstServiceWinsOverLaterCopies) {
    StartService();
    SoundManager* first = SoundManager::Instance();
    // The first service lives in the persistent scene, so it is still there when "Loading" is
    // loaded again.
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("Loading"));  // a second service wakes
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(f.runtime.FindObjectsOfType<SoundManager>().size(), 2u);  // left alone, not destroyed
}

TEST_F(SoundTest, QuitAndPauseSaveThePlayerState) {
    StartService();
    MainController::SelectSkin(5);  // selecting saves nothing by itself
    // The default of -1 tells a key that was never written from a stored skin.
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN, -1), -1);
    // False means the game resumes, which saves nothing; only going into the pause does.
    SoundManager::ApplicationPause(false);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN, -1), -1);
    SoundManager::ApplicationPause(true);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN, -1), 5);
    MainController::SelectSkin(6);
    SoundManager::ApplicationQuit();
    Restart();
    EXPECT_EQ(MainModel::currentSkin.Get(), 6);
}

TEST_F(SoundTest, TheServiceHearsTheDevicesQuitAndPause) {
    engine::DeviceSettings settings;
    settings.dataDir = ::testing::TempDir();
    engine::DeviceServices device(settings);
    // Bound before StartService, so that the service can attach its quit and pause handlers to
    // this device.
    engine::DeviceServicesScope bound(device);
    StartService();
    MainController::SelectSkin(5);
    device.Device().RaisePause(true);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN, -1), 5);
    MainController::SelectSkin(6);
    device.Device().RaiseQuit();
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN, -1), 6);

    // A handler left on the device would be called for an object that no longer exists at the next
    // pause or quit.
    f.runtime.Destroy(&SoundManager::Instance()->GetObject());
    f.Frames(1);
    EXPECT_EQ(device.Device().quitEvent.Count(), 0u);  // a destroyed service leaves no handler behind
    EXPECT_EQ(device.Device().pauseEvent.Count(), 0u);
}

}  // namespace
}  // namespace velspan
