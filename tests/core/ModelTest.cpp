/*
 * Covers the player model on its own: compiled defaults, loading, saving, level progress, the
 * state of a level run and the wallet. The model is a set of statics bound to a preference store,
 * and the fixture gives each test a fresh set and a file of its own but does not load the player.
 * A test that expects changes to be stored must therefore load first, because saving is refused
 * until then. Restart() separates what is only in memory from what has reached the disk.
 */
#include <limits>
#include <string>
#include <vector>

#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "ModelFixture.hpp"

namespace velspan {
namespace {

using ModelTest = testing::ModelFixture;
namespace gc = GameConstant;

// Nothing has been loaded at this point, so these are the values the model falls back to on a
// reset. Some differ from those of a loaded new player: no skin is owned yet and there are 0 spins
// instead of 1.
TEST_F(ModelTest, StartsWithTheCompiledInitialValues) {
    EXPECT_FALSE(MainModel::configLoaded);
    EXPECT_EQ(MainModel::storeConfig, "{}");
    EXPECT_TRUE(MainModel::activeAdsLevel0);
    EXPECT_TRUE(MainModel::forcePlayBegin);
    EXPECT_EQ(MainModel::timeDelayNothanks, 0);
    EXPECT_TRUE(MainModel::mapSortOrder.empty());
    EXPECT_TRUE(MainModel::levelsSpecialShop.empty());
    EXPECT_EQ(MainModel::levelShowInterstitial, 1);
    EXPECT_EQ(MainModel::levelShowPopupRateUs, -1);
    EXPECT_EQ(MainModel::levelShowLuckySpin, 5);
    EXPECT_EQ(MainModel::levelShowX2Reward, 5);
    EXPECT_EQ(MainModel::levelShowInterstitialResume, 5);
    EXPECT_FALSE(MainModel::showAdBanner);
    EXPECT_TRUE(MainModel::showIntersNextLevel);
    EXPECT_TRUE(MainModel::testLevels.empty());
    EXPECT_EQ(MainModel::levelBackToMain, -1);
    EXPECT_EQ(MainModel::trySkinTime, 0);
    EXPECT_EQ(MainModel::durationShowLuckySpin, 0);
    EXPECT_EQ(MainModel::luckSpinDuration, 0);
    EXPECT_EQ(MainModel::m_currentSkin, 1);
    EXPECT_EQ(MainModel::trySkinCount.Get(), 0);
    EXPECT_TRUE(MainModel::unlockSkins.empty());
    EXPECT_EQ(MainModel::spinQuatity, 0);  // 1 comes from the load, not from here
    EXPECT_EQ(MainModel::m_currentType, PlayerType::Red);
    EXPECT_EQ(MainModel::trySkin, -1);
    EXPECT_FALSE(MainModel::justOpenApp);
    EXPECT_EQ(MainModel::health, 0);
    EXPECT_TRUE(MainModel::keys.empty());
    EXPECT_FALSE(MainModel::levelResult.has_value());
    EXPECT_FALSE(MainModel::HasKey("red"));  // safe before any level
}

// LoadConfig reads the player state as well as the two configurations, so no separate load is
// needed here.
TEST_F(ModelTest, FirstLaunchGivesANewPlayer) {
    MainModel::LoadConfig(R"({"rescue_skins": []})", R"({"skins": [{"id": 1, "red": "r", "blue": "b"}]})");
    EXPECT_TRUE(MainModel::configLoaded);
    EXPECT_EQ(MainModel::storeConfig, R"({"rescue_skins": []})");
    ASSERT_EQ(MainModel::skinConfig.skins.size(), 1u);
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{1});
    EXPECT_EQ(MainModel::currentSkin.Get(), 1);
    EXPECT_EQ(MainModel::m_currentSkin, 1);
    EXPECT_EQ(MainModel::trySkin, -1);
    EXPECT_EQ(MainModel::trySkinCount.Get(), 0);
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::spinQuatity, 1);
    EXPECT_EQ(MainModel::keyQuantity, 0);
    EXPECT_EQ(MainModel::levelCompletedFromLastLuckySpin, 0);
    // -1 means that no level has been completed; the level to play is one above it, so 0.
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), -1);
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    EXPECT_EQ(MainModel::mapLevel, 0);
}

// The values differ from those a new player gets, so a key that was not saved or not read shows
// up. Spins are set to 0 for that reason: a missing key would load as 1, so 0 must be kept as a
// real value. The repeated 4 checks that the skin list keeps its order and its duplicates.
TEST_F(ModelTest, EveryPersistedKeySurvivesARestart) {
    MainModel::LoadUserInfo();
    MainModel::m_currentSkin = 4;
    MainModel::trySkin = 9;
    MainModel::trySkinCount = 3;
    MainModel::unlockSkins = {1, 4, 9, 4};
    MainModel::totalHeart = 7;
    MainModel::totalCoin = 12345;
    MainModel::spinQuatity = 0;
    MainModel::keyQuantity = 2;
    MainModel::levelCompletedFromLastLuckySpin = 3;
    MainModel::SaveAllInfo();

    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "1,4,9,4");
    Restart();
    EXPECT_EQ(MainModel::m_currentSkin, 4);
    EXPECT_EQ(MainModel::trySkin, 9);
    EXPECT_EQ(MainModel::trySkinCount.Get(), 3);
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 4, 9, 4}));
    EXPECT_EQ(MainModel::totalHeart, 7);
    EXPECT_EQ(MainModel::totalCoin, 12345);
    EXPECT_EQ(MainModel::spinQuatity, 0);
    EXPECT_EQ(MainModel::keyQuantity, 2);
    EXPECT_EQ(MainModel::levelCompletedFromLastLuckySpin, 3);
}

// The map level and the music setting share the file but are not part of this save, so both must
// come through unchanged. An empty skin list is not written; the key stays absent, and the next
// load gives skin 1 again.
TEST_F(ModelTest, SaveWritesOnlyTheModelsKeys) {
    MainModel::SaveMapLevel(6);
    Prefs().SetInt(gc::PLAYER_PREF_MUSIC, 0);
    MainModel::LoadUserInfo();
    MainModel::unlockSkins.clear();  // an empty list leaves the stored one as it was
    MainModel::SaveAllInfo();
    Restart();
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), 6);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_MUSIC, 1), 0);
    EXPECT_FALSE(Prefs().HasKey(gc::PLAYER_PREF_UNLOCK_SKINS));
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{1});
    EXPECT_TRUE(Prefs().HasKey(gc::PLAYER_PREF_USER_COIN));
}

// Saving now would overwrite a real player's values with compiled ones: coins 900 with 10 and
// spins 4 with 0. The change therefore stays in memory and the skipped save is logged. The later
// load replaces that 10 with 900, so the second update gives 910 and not 920.
TEST_F(ModelTest, NothingIsSavedBeforeThePlayerStateIsRead) {
    Prefs().SetInt(gc::PLAYER_PREF_USER_COIN, 900);
    Prefs().SetInt(gc::PLAYER_PREF_SPIN_QUANTITY, 4);
    engine::Log::CaptureBegin();
    MainModel::UpdateTotalCoin(10);  // compiled values: coin 10, spins 0
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find("not saved"), std::string::npos) << log;
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_USER_COIN), 900);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_SPIN_QUANTITY), 4);

    MainModel::LoadUserInfo();
    MainModel::UpdateTotalCoin(10);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_USER_COIN), 910);
}

TEST_F(ModelTest, WithoutAStoreTheModelRunsOnDefaults) {
    // Kept so that the fixture's store can be bound again at the end of the test.
    engine::PreferenceStore* bound = MainModel::Prefs();
    MainModel::BindPrefs(nullptr);
    engine::Log::CaptureBegin();
    MainModel::LoadUserInfo();
    MainModel::UpdateTotalCoin(5);
    MainModel::SaveMapLevel(3);
    EXPECT_NE(engine::Log::CaptureEnd(), "");
    // SaveMapLevel(3) had nowhere to write, so the level reads as not completed and the level to
    // play is 0. The coins do change, because they live in memory.
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    EXPECT_EQ(MainModel::totalCoin, 5);
    MainModel::BindPrefs(bound);
}

// The increment stops at the top of int: a stored maximum gives the maximum again instead of
// wrapping to a negative level.
TEST_F(ModelTest, MapLevelIsTheLastCompletedIndexPlusOne) {
    struct Case { int stored; int toPlay; };
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{41, 42},
                          Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        MainModel::SaveMapLevel(c.stored);
        // A value that no case expects, so the check below proves that GetMapLevel also writes its
        // result to mapLevel.
        MainModel::mapLevel = -99;
        EXPECT_EQ(MainModel::GetMapLevel(), c.toPlay) << c.stored;
        EXPECT_EQ(MainModel::mapLevel, c.toPlay);
    }
    Restart();
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), std::numeric_limits<int>::max());
}

// The entry's level is matched against the last completed level, not the one about to be played.
// With 2 stored the player is on level 3, yet the entries for level 3 do not match and the answer
// is -1. When two entries have the same level the first one wins, so 3 gives skin 7 and not 8.
TEST_F(ModelTest, RescueSkinComparesTheStoredLevelItself) {
    MainModel::storeConfig = R"({"rescue_skins": [
        {"skin": 5, "level": -1}, {"skin": 6, "level": 0}, {"skin": 7, "level": 3}, {"skin": 8, "level": 3}]})";
    struct Case { int stored; int skin; };  // stored -1 means no level completed
    for (const Case& c : {Case{-1, 5}, Case{0, 6}, Case{3, 7}, Case{2, -1}}) {
        // The key is removed to make the state of a player who has completed nothing, instead of
        // writing -1.
        if (c.stored == -1) Prefs().DeleteKey(gc::PLAYER_PREF_MAP_LEVEL);
        else MainModel::SaveMapLevel(c.stored);
        EXPECT_EQ(MainModel::GetUnlockRescueSkin(), c.skin) << c.stored;
        // The lookup also refreshes mapLevel to the stored level plus one.
        EXPECT_EQ(MainModel::mapLevel, c.stored + 1);
    }
    // A configuration that cannot be parsed is logged and gives the same -1 as no match.
    MainModel::storeConfig = "not json";
    engine::Log::CaptureBegin();
    EXPECT_EQ(MainModel::GetUnlockRescueSkin(), -1);
    EXPECT_NE(engine::Log::CaptureEnd(), "");
}

// Two conditions must both hold: no level completed and forcePlayBegin on. The first check passes
// on the compiled default, the second fails on the stored level 0, and the third has no stored
// level but the flag off.
TEST_F(ModelTest, ForcedTutorialOnlyBeforeTheFirstCompletedLevel) {
    EXPECT_TRUE(MainModel::CheckForcePlayTutorial());
    MainModel::SaveMapLevel(0);
    EXPECT_FALSE(MainModel::CheckForcePlayTutorial());
    EXPECT_EQ(MainModel::mapLevel, 1);
    MainModel::forcePlayBegin = false;
    Prefs().DeleteKey(gc::PLAYER_PREF_MAP_LEVEL);
    EXPECT_FALSE(MainModel::CheckForcePlayTutorial());
    EXPECT_FALSE(MainModel::CanShowInterstitial());
}

// The fields are given leftovers first, so that a value InitGameInfo fails to reset would show.
// The treasure keys are the exception: they belong to the player, and the run starts from the 4
// already held.
TEST_F(ModelTest, InitGameInfoStartsALevelRun) {
    MainModel::keyQuantity = 4;
    MainModel::redPoint = 3;
    MainModel::bluePoint = 2;
    MainModel::levelCoin = 9;
    MainModel::AddKey("gold");
    MainModel::levelResult.reset();
    MainModel::InitGameInfo();
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
    EXPECT_EQ(MainModel::GetRemainTotalPoint(), 0);
    EXPECT_EQ(MainModel::levelCoin, 0);
    EXPECT_TRUE(MainModel::keys.empty());
    EXPECT_EQ(MainModel::levelTreasureKeys, 4);
    ASSERT_TRUE(MainModel::levelResult.has_value());
    EXPECT_EQ(*MainModel::levelResult, LevelResult{});

    MainModel::health = 35;
    // Remaining health is a share of the maximum: 35 of 100 gives 0.35.
    EXPECT_FLOAT_EQ(MainModel::GetRemainHealth(), 0.35f);
    MainModel::ResetSavePoint();
    EXPECT_EQ(MainModel::health, 100);
    MainModel::redPoint = 2;
    MainModel::bluePoint = 1;
    // The remaining points are those of both colours together, 2 + 1.
    EXPECT_EQ(MainModel::GetRemainTotalPoint(), 3);
}

// The same key can be held more than once, and each removal takes one copy. After two "gold" are
// added, the first removal still leaves one and the second takes the last. Names are matched with
// their letter case, so "Gold" is not found.
TEST_F(ModelTest, DoorKeysAreAListOfExactNames) {
    MainModel::InitGameInfo();
    MainModel::AddKey("gold");
    MainModel::AddKey("gold");
    MainModel::AddKey("silver");
    EXPECT_FALSE(MainModel::HasKey("Gold"));
    MainModel::RemoveKey("gold");
    EXPECT_TRUE(MainModel::HasKey("gold"));
    MainModel::RemoveKey("gold");
    EXPECT_FALSE(MainModel::HasKey("gold"));
    MainModel::RemoveKey("gold");  // not held: nothing happens
    EXPECT_EQ(MainModel::keys, std::vector<std::string>{"silver"});
}

TEST_F(ModelTest, WalletChangesSaveAndSaturate) {
    MainModel::LoadUserInfo();
    // Spending is not limited by the balance here: 0 - 300 is kept and stored as -300. A caller
    // that must refuse a purchase has to compare the price first.
    MainModel::UpdateTotalCoin(-300);
    MainModel::UpdateKeyTreasure(3);
    MainModel::UpdateHeart(2);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_USER_COIN), -300);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_KEY_QUANTITY), 3);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_USER_HEART), 2);

    MainModel::totalCoin = std::numeric_limits<int>::max() - 1;
    MainModel::UpdateTotalCoin(5);
    EXPECT_EQ(MainModel::totalCoin, std::numeric_limits<int>::max());

    // The delta is 64 bits wide, so it can be far larger than the int it is added to.
    struct Case { int value; int64_t delta; int sum; };
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    // The last case guards against narrowing the delta too early. The low 32 bits of 2^32 are all
    // zero, so a delta cut to int would add nothing and give -5, while the true sum is far above
    // the limit and must give the maximum.
    for (const Case& c : {Case{5, -7, -2}, Case{hi, 1, hi}, Case{lo, -1, lo}, Case{0, INT64_MAX, hi},
                          Case{0, INT64_MIN, lo}, Case{-5, int64_t{1} << 32, hi}}) {
        EXPECT_EQ(MainModel::AddClamped(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
    }
}

// BuySkin appends without looking for the skin in the list and saves by itself. Code that counts
// owned skins by the length of the list would count skin 2 twice.
TEST_F(ModelTest, BuyingAnOwnedSkinListsItTwice) {
    MainModel::LoadUserInfo();
    MainModel::BuySkin(2);
    MainModel::BuySkin(2);
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "1,2,2");
}

// Configuration, player values and test levels all return to their compiled state. The store
// pointer is the one thing checked here that stays, so the model can load again without a new
// binding.
TEST_F(ModelTest, ResetForgetsEverythingButTheStore) {
    MainModel::LoadConfig("{\"coin_skins\": []}", R"({"skins": [{"id": 3}]})");
    MainModel::totalCoin = 50;
    MainModel::trySkinTime = 2;
    MainModel::testLevels["12"] = "45";
    engine::PreferenceStore* bound = MainModel::Prefs();
    MainModel::Reset();
    EXPECT_FALSE(MainModel::configLoaded);
    EXPECT_EQ(MainModel::storeConfig, "{}");
    EXPECT_TRUE(MainModel::skinConfig.skins.empty());
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::trySkinTime, 0);
    EXPECT_TRUE(MainModel::testLevels.empty());
    EXPECT_EQ(MainModel::Prefs(), bound);
}

}  // namespace
}  // namespace velspan
