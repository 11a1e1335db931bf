/*
 * Checks the music and sound switches in the three places where they show: the state SoundManager
 * reports, the two stored preference keys and the volume of playing sources. The second argument
 * of MuteMusic and MuteSound separates a player's choice, which is stored, from a temporary
 * silence, which is not. Ending a temporary silence reads the stored switches back instead of
 * simply turning the sound on. A service takes its switches from the store when it starts, so a
 * test that needs a given starting state prepares the keys first.
 */
#include <string>
#include <vector>

#include "SoundTestFixture.hpp"
#include "core/GameConstant.hpp"

namespace velspan {
namespace {

using engine::Handle;
using engine::Object;
using SoundSettingsTest = testing::SoundFixture;
namespace gc = GameConstant;

// "music-setting"/"sound-setting" as stored, "-" when absent.
std::string StoredSwitches(engine::PreferenceStore& prefs) {
    // HasKey is asked first because GetInt alone could not tell a key that was never written from
    // a stored number.
    const auto one = [&prefs](const char* key) {
        return prefs.HasKey(key) ? std::to_string(prefs.GetInt(key)) : std::string("-");
    };
    return one(gc::PLAYER_PREF_MUSIC) + "/" + one(gc::PLAYER_PREF_SOUND);
}

// The flags run in opposite senses: mute = true leads to a switch that is off, and an off switch
// is stored as 0.
struct MuteStep {
    char which;  // 'm' MuteMusic, 's' MuteSound
    bool mute, save;
    bool musicOn, soundOn;  // switches in effect afterwards
    const char* stored;     // both keys afterwards
};

struct MuteCase {
    const char* name;
    std::vector<MuteStep> steps;
};

TEST_F(SoundSettingsTest, SwitchesAndWhatIsStored) {
    // A saving call writes both keys, so switching only sounds off gives "1/0". In the third case
    // the player's stored 0 keeps music off when the ad ends. In the fourth nothing is stored, so
    // unmuting music brings both switches back to their default, on. In the last, sound is
    // silenced only for the moment, and saving the music switch stores 1 for it, not the 0 in
    // effect.
    const std::vector<MuteCase> cases = {
        {"the player switches sounds off and on",
         {{'s', true, true, true, false, "1/0"}, {'s', false, true, true, true, "1/1"}}},
        {"the player switches music off", {{'m', true, true, false, true, "0/1"}}},
        {"an ad silences music, then restores the stored switches",
         {{'m', true, true, false, true, "0/1"}, {'m', false, false, false, true, "0/1"},
          {'m', true, false, false, true, "0/1"}, {'m', false, false, false, true, "0/1"}}},
        {"an ad silences both; unmuting music reads the sound switch back too",
         {{'m', true, false, false, true, "-/-"}, {'s', true, false, false, false, "-/-"},
          {'m', false, false, true, true, "-/-"}}},
        {"a temporary silence is never stored for good",
         {{'s', true, false, true, false, "-/-"}, {'m', true, true, false, false, "0/1"},
          {'s', false, false, false, true, "0/1"}}},
    };
    for (const MuteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys go before the new service starts, or it would begin with the switches of the
        // previous case.
        Prefs().DeleteKey(gc::PLAYER_PREF_MUSIC);
        Prefs().DeleteKey(gc::PLAYER_PREF_SOUND);
        SoundManager::ResetApi();
        StartService();
        int index = 0;
        for (const MuteStep& step : c.steps) {
            SCOPED_TRACE(index++);
            if (step.which == 'm') SoundManager::MuteMusic(step.mute, step.save);
            else SoundManager::MuteSound(step.mute, step.save);
            EXPECT_EQ(SoundManager::IsMusicOn(), step.musicOn);
            EXPECT_EQ(SoundManager::IsSoundOn(), step.soundOn);
            EXPECT_EQ(StoredSwitches(Prefs()), step.stored);
        }
    }
}

TEST_F(SoundSettingsTest, TheSoundSwitchSetsTheVolumeOfNewAndLiveSounds) {
    StartService();
    SoundManager::MuteSound(true, true);
    // A muted sound is still started, at volume 0, so that switching sounds on again can bring it
    // back partway through.
    Handle<Object> jump = SoundManager::PlaySound("ball-jump", false, false);
    Handle<Object> at = SoundManager::PlaySound3D("ball-jump", 10, true, {1, 0});
    Handle<Object> music = SoundManager::PlaySound(gc::AUDIO_MUSIC_HOME, true, true);
    EXPECT_FLOAT_EQ(VolumeOf(jump.Get()), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf(at.Get()), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf(music.Get()), 1.0f);  // music has its own switch
    f.Frames(1);
    SoundManager::MuteSound(false, true);
    EXPECT_FLOAT_EQ(VolumeOf(jump.Get()), 1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(at.Get()), 1.0f);
    EXPECT_EQ(StoredSwitches(Prefs()), "1/1");

    // 200 frames are about 3.3 s, well past the 2 s clip.
    f.Frames(200);  // the one-shot has ended and gone; the loop lives on
    EXPECT_EQ(jump, nullptr);
    // The one-shot's object no longer exists, so this mute has to pass over it and still reach the
    // loop.
    SoundManager::MuteSound(true, false);
    EXPECT_FLOAT_EQ(VolumeOf(at.Get()), 0.0f);
}

TEST_F(SoundSettingsTest, TheMusicSwitchSetsTheLiveTrackAndTheNextOne) {
    StartService();
    Handle<Object> menu = SoundManager::PlaySound(gc::AUDIO_MUSIC_HOME, true, true);
    Handle<Object> click = SoundManager::PlaySound(gc::AUDIO_CLICK, false, false);
    SoundManager::MuteMusic(true, true);
    EXPECT_FLOAT_EQ(VolumeOf(menu.Get()), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf(click.Get()), 1.0f);
    // The muted menu track ends with its scene, so the next request makes a new source, which has
    // to take the switch that is already off.
    SwitchScene("Game");
    Handle<Object> game = SoundManager::PlaySound(gc::AUDIO_MUSIC_GAME, true, true);
    EXPECT_FLOAT_EQ(VolumeOf(game.Get()), 0.0f);
    SoundManager::MuteMusic(false, true);
    EXPECT_FLOAT_EQ(VolumeOf(game.Get()), 1.0f);
}

TEST_F(SoundSettingsTest, StoredSwitchesOutliveARestart) {
    StartService();
    SoundManager::MuteMusic(true, true);
    SoundManager::MuteSound(true, false);  // an ad at quit time: not stored
    Restart();
    SoundManager::ResetApi();
    // The new service reads the store as it wakes. The saving call above left music at 0 and sound
    // at 1, so the unsaved sound mute is forgotten.
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("Loading"));
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
}

TEST_F(SoundSettingsTest, CacheOperationsReadAndWriteBothSwitches) {
    StartService();
    SoundManager* service = SoundManager::Instance();
    Prefs().SetInt(gc::PLAYER_PREF_MUSIC, 0);
    service->LoadCache();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    // With the key gone, the 0 that appears next can only come from the switch in effect, which
    // LoadCache set to off.
    Prefs().DeleteKey(gc::PLAYER_PREF_MUSIC);
    service->SaveCache();
    EXPECT_EQ(StoredSwitches(Prefs()), "0/1");
    Restart();
    EXPECT_EQ(StoredSwitches(Prefs()), "0/1");  // saved to the file at once
}

}  // namespace
}  // namespace velspan
