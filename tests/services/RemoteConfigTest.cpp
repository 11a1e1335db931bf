/*
 * Launches RemoteConfig against a server file and checks what arrives in MainModel. Launch writes
 * the JSON, starts the services on it and adds the component; after COPY_FRAMES the fetched values
 * have been copied, with registered defaults for keys that are absent or unusable. Until that copy
 * the model keeps its compiled values. Further tests cover the list of test levels, values kept
 * for the next launch, and the static helpers, which need no services.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "services/RemoteConfig.hpp"
#include "services/ServicesFixture.hpp"

namespace velspan::testing {
namespace {

using List = std::vector<std::string>;
// Half a second is 30 frames, plus one for the delivery: 2 * 31 + 4 gives 66 frames.
constexpr int COPY_FRAMES = 2 * 31 + 4;  // two 0.5 s service tasks and their deliveries

class RemoteConfigTest : public ServicesFixture {
protected:
    // Starts a launch whose server holds remoteJson (none: no remote file at all).
    void Launch(const std::optional<std::string>& remoteJson) {
        // Stays an empty path when there is no server, whatever file an earlier launch left on
        // disk.
        std::filesystem::path file;
        if (remoteJson) {
            file = DataDir() / "remote.json";
            std::ofstream(file) << *remoteJson;
        }
        StartServices({}, "android", file);
        runtime.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    }
};

TEST_F(RemoteConfigTest, WithNoServerTheRegisteredDefaultsApplyOnceCopied) {
    Launch(std::nullopt);
    Frames(10);
    // Ten frames are shorter than one 0.5 s task, so the compiled 0 must still be there; the
    // default of 200 arrives with the copy.
    EXPECT_EQ(MainModel::luckSpinDuration, 0) << "nothing waits: the compiled value applies until the copy";
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::levelShowInterstitial, 1);
    EXPECT_EQ(MainModel::mapSortOrder, List{});
    EXPECT_EQ(MainModel::timeDelayNothanks, 2);
    EXPECT_TRUE(MainModel::forcePlayBegin);
    EXPECT_FALSE(MainModel::activeAdsLevel0);
    EXPECT_EQ(MainModel::levelShowPopupRateUs, -1);
    EXPECT_EQ(MainModel::levelShowLuckySpin, 5);
    EXPECT_EQ(MainModel::levelShowX2Reward, 5);
    EXPECT_EQ(MainModel::levelShowInterstitialResume, 5);
    EXPECT_EQ(MainModel::levelsSpecialShop, List{});
    EXPECT_FALSE(MainModel::showAdBanner);
    EXPECT_TRUE(MainModel::testLevels.empty());
    EXPECT_TRUE(MainModel::showIntersNextLevel);
    EXPECT_EQ(MainModel::levelBackToMain, -1);
    EXPECT_EQ(MainModel::trySkinTime, 2);
    EXPECT_EQ(MainModel::durationShowLuckySpin, 2);
    EXPECT_EQ(MainModel::luckSpinDuration, 200);
}

// Numbers may come as JSON numbers or as strings with a sign, booleans as JSON booleans or as text
// such as 0 and TRUE. 9000000000 doesn't fit in 32 bits and the delay is the lowest 64-bit value,
// so the fields and the parsing must be 64 bits wide.
TEST_F(RemoteConfigTest, ServerValuesReplaceEveryField) {
    Launch(R"({
        "SHOW_INTER_AT_LEVEL": 9000000000, "NOT_BACK_TO_MAIN": "-7", "LUCKYSPIN_TIME": "+300",
        "SHOW_ADS_BANNER": true, "FORCE_PLAY_BEGIN": "0", "ACTIVE_ADS_LEVEL_0": "TRUE",
        "SHOW_AD_INTERS_FACEBOOK": false,
        "MAP_SORT_ORDER": "3, 7", "SHOW_SPECIAL_SHOP": "a,,b", "TIME_DELAY_NOTHANKS": -9223372036854775808
    })");
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::levelShowInterstitial, 9000000000);
    EXPECT_EQ(MainModel::levelBackToMain, -7);
    EXPECT_EQ(MainModel::luckSpinDuration, 300);
    EXPECT_EQ(MainModel::timeDelayNothanks, INT64_MIN);
    EXPECT_TRUE(MainModel::showAdBanner);
    EXPECT_FALSE(MainModel::forcePlayBegin);
    EXPECT_TRUE(MainModel::activeAdsLevel0);
    EXPECT_FALSE(MainModel::showIntersNextLevel);
    EXPECT_EQ(MainModel::mapSortOrder, (List{"3", " 7"}));
    EXPECT_EQ(MainModel::levelsSpecialShop, (List{"a", "", "b"}));
    EXPECT_EQ(MainModel::trySkinTime, 2) << "keys the server lacks keep their registered default";
}

// Every value here is unusable for its key: a word, a fraction, yes and 3 as booleans, an array, a
// number after a space and an empty string. Each falls back to its default alone, and the log has
// to name its key.
TEST_F(RemoteConfigTest, ValuesOfTheWrongTypeKeepTheirDefaults) {
    // Capturing starts before the launch so that messages from the whole fetch and copy are
    // included.
    engine::Log::CaptureBegin();
    Launch(R"({"LEVEL_SHOW_LUCKY_SPIN": "soon", "TRY_SKIN_TIME": 2.5, "SHOW_ADS_BANNER": "yes",
               "FORCE_PLAY_BEGIN": 3, "SHOW_INTER_AT_LEVEL": [4], "NOT_BACK_TO_MAIN": " 8", "LUCKYSPIN_TIME": ""})");
    Frames(COPY_FRAMES);
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_EQ(MainModel::levelShowLuckySpin, 5);
    EXPECT_EQ(MainModel::trySkinTime, 2);
    EXPECT_FALSE(MainModel::showAdBanner);
    EXPECT_TRUE(MainModel::forcePlayBegin);
    EXPECT_EQ(MainModel::levelShowInterstitial, 1);
    EXPECT_EQ(MainModel::levelBackToMain, -1);
    EXPECT_EQ(MainModel::luckSpinDuration, 200);
    for (const char* key : {"LEVEL_SHOW_LUCKY_SPIN", "TRY_SKIN_TIME", "SHOW_ADS_BANNER", "FORCE_PLAY_BEGIN",
                            "SHOW_INTER_AT_LEVEL", "NOT_BACK_TO_MAIN", "LUCKYSPIN_TIME"})
        EXPECT_NE(log.find(key), std::string::npos) << key << " is not in the log";
}

TEST_F(RemoteConfigTest, TestLevelsNameTheirKeysAndSkipEmptyValues) {
    // This entry has to disappear: the copy replaces the map and doesn't merge into it.
    MainModel::testLevels = {{"old", "1"}};
    Launch(R"({"LEVEL_TEST_LIST": "LEVEL_TEST_12,LEVEL_TEST_30,LEVEL_TEST_7, LEVEL_TEST_8,LEVEL_TEST_9",
               "LEVEL_TEST_12": "45", "LEVEL_TEST_30": "", "LEVEL_TEST_7": " 70 ", "LEVEL_TEST_8": "80",
               "LEVEL_TEST_9": "   "})");
    Frames(COPY_FRAMES);
    // " LEVEL_TEST_8" names no key; values are kept untrimmed.
    EXPECT_EQ(MainModel::testLevels, (std::map<std::string, std::string>{{"12", "45"}, {"7", " 70 "}}));
}

// The prefix is removed wherever it occurs, so LEVEL_TEST_LEVEL_TEST_5 also becomes level 5. That
// repeat stops the walk: level 5 keeps its first value, 50, and LEVEL_TEST_6 is not reached.
TEST_F(RemoteConfigTest, ALevelNamedTwiceEndsTheWalk) {
    Launch(R"({"LEVEL_TEST_LIST": "LEVEL_TEST_5,LEVEL_TEST_LEVEL_TEST_5,LEVEL_TEST_6",
               "LEVEL_TEST_5": "50", "LEVEL_TEST_LEVEL_TEST_5": "55", "LEVEL_TEST_6": "60"})");
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::testLevels, (std::map<std::string, std::string>{{"5", "50"}}));
}

// A file that can't be parsed is logged, and the defaults then apply just as with no server.
TEST_F(RemoteConfigTest, ABadServerFileIsAFailedFetch) {
    engine::Log::CaptureBegin();
    Launch("{ not json");
    Frames(COPY_FRAMES);
    EXPECT_NE(engine::Log::CaptureEnd().find("is not a JSON object"), std::string::npos);
    EXPECT_EQ(MainModel::luckSpinDuration, 200);
}

TEST_F(RemoteConfigTest, ValuesActivatedAtOneLaunchServeTheNextWithoutANetwork) {
    Launch(R"({"LEVEL_SHOW_LUCKY_SPIN": 11})");
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::levelShowLuckySpin, 11);

    // Clears the 11 from the model, so the second launch can get it only from values stored by the
    // first, the registered default being 5.
    MainModel::Reset();
    Launch(std::nullopt);
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::levelShowLuckySpin, 11);
}

TEST_F(RemoteConfigTest, TheCopyRunsOncePerLaunch) {
    Launch(R"({"LEVEL_SHOW_LUCKY_SPIN": 11})");
    Frames(COPY_FRAMES);
    // 99 is neither the server's 11 nor the default 5, so a second copy would be noticed.
    MainModel::levelShowLuckySpin = 99;
    RemoteConfig* config = runtime.FindObjectOfType<RemoteConfig>();
    ASSERT_NE(config, nullptr);
    config->FetchDataAsync();
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::levelShowLuckySpin, 99);
}

// No StartServices here, so neither a fetch nor the registered defaults can take effect, and
// luckSpinDuration stays at 0 instead of 200.
TEST_F(RemoteConfigTest, WithoutServicesTheCompiledValuesStay) {
    runtime.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    Frames(COPY_FRAMES);
    EXPECT_EQ(MainModel::luckSpinDuration, 0);
    EXPECT_TRUE(MainModel::forcePlayBegin);
}

// Blank text gives no pieces at all, yet a lone comma gives two empty ones. Pieces keep their
// spaces, so a caller that needs trimmed values must trim them itself.
TEST(RemoteConfigList, SplitsAtEveryCommaAndKeepsThePieces) {
    const std::vector<std::pair<std::string, List>> cases = {
        {"", {}},           {"   ", {}},         {"\t\n", {}},          {"a", {"a"}},
        {"a,,b", {"a", "", "b"}}, {"3, 7", {"3", " 7"}}, {",", {"", ""}}, {" a ", {" a "}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(RemoteConfig::SplitList(text), pieces) << "'" << text << "'";
}

// Order is part of the check: a container sorted by key would put ACTIVE_ADS_LEVEL_0 first and
// fail.
TEST(RemoteConfigDefaults, RegisteredInTableOrder) {
    List keys;
    for (const auto& [key, value] : RemoteConfig::Defaults()) keys.push_back(key);
    EXPECT_EQ(keys, (List{"SHOW_INTER_AT_LEVEL", "MAP_SORT_ORDER", "TIME_DELAY_NOTHANKS", "FORCE_PLAY_BEGIN",
                          "ACTIVE_ADS_LEVEL_0", "LEVEL_SHOW_POPUP_RATE_US", "LEVEL_SHOW_LUCKY_SPIN",
                          "LEVEL_SHOW_X2_LEVEL_REWARD", "SHOW_INTER_ON_RESUME_AT_LEVEL", "SHOW_SPECIAL_SHOP",
                          "SHOW_ADS_BANNER", "LEVEL_TEST_LIST", "SHOW_AD_INTERS_FACEBOOK", "NOT_BACK_TO_MAIN",
                          "TRY_SKIN_TIME", "DURATION_SHOW_LUCKY_SPIN", "LUCKYSPIN_TIME"}));
}

}  // namespace
}  // namespace velspan::testing
