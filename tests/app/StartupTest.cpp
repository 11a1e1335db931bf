/*
 * Each test starts the game with a chosen set of arguments, lets it run for a fixed number of
 * frames and then judges it by what it left behind: the log, the saved preferences, the analytics
 * lines or a screenshot. The fixture's Run builds the command line and Log reads the result, so
 * Log only makes sense after Run. The game runs inside the test process, which means its static
 * state and its resource directory carry over from one run to the next. Both are therefore put
 * back around each test, and the data folder is wiped so that each run counts as a first launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessRun.hpp"
#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"

namespace fs = std::filesystem;

namespace {
using velspan::test::ReadAll;

// Runs the real game headless, as a device would start it, in a fresh data folder.
class Startup : public ::testing::Test {
protected:
    fs::path dataDir = velspan::test::TestFolder("startup");
    void SetUp() override {
        fs::remove_all(dataDir);
        // The folder alone does not make a fresh start: values the last run left in static
        // variables would still be there, so they are reset as well.
        velspan::ResetGameStatics();
    }
    void TearDown() override {
        // Two tests point the resource directory at a copy inside dataDir. It has to point back at
        // the real resources, because that copy is deleted two lines further down.
        velspan::GameAssetManager::SetResourceDir(VELSPAN_RESOURCE_DIR);
        velspan::ResetGameStatics();
        fs::remove_all(dataDir);
    }
    // Returns the game's exit code. The extra arguments follow the standard ones, and every run
    // shares dataDir, so files a test wrote there beforehand are visible to the game.
    int Run(std::vector<std::string> extra, int frames) {
        std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir", dataDir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return velspan::test::RunGame(args);
    }
    std::string Log() { return ReadAll(dataDir / "velspan.log"); }
};
}  // namespace

TEST_F(Startup, LoadsTheContainersAndOpensTheGameplaySceneByDefault) {
    ASSERT_EQ(Run({}, 30), 0);
    std::string log = Log();
    EXPECT_NE(log.find("scene \"Loading\" opened"), std::string::npos);
    for (const char* container : {"bundles/scene-main loaded", "bundles/scene-level loaded", "bundles/levels loaded"})
        EXPECT_NE(log.find(container), std::string::npos) << container;
    EXPECT_NE(log.find("scene \"GamePlay\" opened"), std::string::npos) << log;
    // The absence of this line matters as much as the presence of the one before: a run should
    // open one of the two screens, not pass through the menu on its way to the level.
    EXPECT_EQ(log.find("scene \"Main\" opened"), std::string::npos);
    EXPECT_TRUE(fs::exists(dataDir / "prefs.json"));  // the first launch's state is saved
}

TEST_F(Startup, RemoteFlagThatArrivesInTimeOpensTheMainMenuInstead) {
    fs::create_directories(dataDir);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Run reads it.
    std::ofstream(dataDir / "remote.json") << R"({"FORCE_PLAY_BEGIN": "false"})";
    ASSERT_EQ(Run({"--remote-config", (dataDir / "remote.json").string(), "--set", "remote.delay=0"}, 60), 0);
    std::string log = Log();
    EXPECT_NE(log.find("scene \"Main\" opened"), std::string::npos) << log;
    EXPECT_EQ(log.find("scene \"GamePlay\" opened"), std::string::npos);
}

TEST_F(Startup, DamagedContainerIsReportedAndTheGameStaysOnTheStartScreen) {
    // The damage is done to a private copy, so the resources that the other tests load stay whole.
    fs::path resources = dataDir / "resources";
    fs::create_directories(dataDir);
    fs::copy(VELSPAN_RESOURCE_DIR, resources, fs::copy_options::recursive);
    // The text must be read before the next line, since opening the stream with trunc empties the
    // file. Half is kept: a container of 1000 bytes is written back as its first 500.
    std::string level = ReadAll(resources / "bundles" / "scene-level");
    std::ofstream(resources / "bundles" / "scene-level", std::ios::trunc) << level.substr(0, level.size() / 2);
    velspan::GameAssetManager::SetResourceDir(resources);
    fs::path shot = dataDir / "failed.png";
    // A failed load still ends with exit code 0. The game keeps running on its start screen for
    // all 60 frames, so the failure shows in the log and not in the code.
    ASSERT_EQ(Run({"--screenshot", shot.string()}, 60), 0);
    std::string log = Log();
    EXPECT_NE(log.find("bundles/scene-level could not be decrypted"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(shot));
    // TearDown deletes the folder, so setting this variable to a path is the way to look at the
    // picture afterwards.
    if (const char* keep = std::getenv("VELSPAN_KEEP_SHOT")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
    EXPECT_EQ(log.find("scene \"GamePlay\" opened"), std::string::npos);
    EXPECT_EQ(log.find("scene \"Main\" opened"), std::string::npos);
}

// Without its catalogues the game would open the gameplay screen with no skins and an empty store.
TEST_F(Startup, AMissingOrUnreadableCatalogueIsReportedAndTheGameStaysOnTheStartScreen) {
    // One way to spoil a catalogue, with the exact message it must leave in the log. The field
    // what only labels a failure.
    struct Case {
        const char* what;
        const char* file;
        const char* text;  // nullptr: the file is removed
        const char* logged;
    };
    const Case cases[] = {
        {"missing skins", "skins.json", nullptr, "the skin catalogue catalogues/skins.json is missing"},
        {"unreadable skins", "skins.json", "{\"skins\": [", "the skin catalogue catalogues/skins.json holds no skins"},
        {"missing store", "store.json", nullptr, "the store catalogue catalogues/store.json is missing"},
        {"unreadable store", "store.json", "[1, 2]", "the store catalogue catalogues/store.json is unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so each case clears the folder itself. Otherwise
        // the second case would find the first one's log, and a store case would still have the
        // spoilt skins.
        fs::remove_all(dataDir);
        fs::path resources = dataDir / "resources";
        fs::create_directories(dataDir);
        fs::copy(VELSPAN_RESOURCE_DIR, resources, fs::copy_options::recursive);
        const fs::path catalogue = resources / "catalogues" / c.file;
        if (c.text) std::ofstream(catalogue, std::ios::trunc) << c.text;
        else fs::remove(catalogue);
        velspan::GameAssetManager::SetResourceDir(resources);
        ASSERT_EQ(Run({}, 60), 0);
        std::string log = Log();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Game data failed to load"), std::string::npos) << log;
        EXPECT_EQ(log.find("scene \"GamePlay\" opened"), std::string::npos);
        EXPECT_EQ(log.find("scene \"Main\" opened"), std::string::npos);
        // Does between two cases what SetUp does between two tests, so that catalogues loaded in
        // one case cannot hide the damage in the next.
        velspan::ResetGameStatics();
    }
}

TEST_F(Startup, TouchesDriveTheScreensFromTheMenuIntoTheLevelAndItsPausePanel) {
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "remote.json") << R"({"FORCE_PLAY_BEGIN": "false"})";
    // PLAY on the menu, then, once the level's intro has opened, the HUD's pause button, as a
    // finger would tap them (the pause panel stops the game, and with it these fixed-step taps).
    std::ofstream(dataDir / "taps.txt") << "60 touch down 1 640 610\n64 touch up 1\n"
                                           "260 touch down 2 1218 56\n264 touch up 2\n";
    // The last tap is at 264, and 400 frames leave the run time to go on past it.
    ASSERT_EQ(Run({"--remote-config", (dataDir / "remote.json").string(), "--set", "remote.delay=0", "--replay",
                   (dataDir / "taps.txt").string()},
                  400),
              0);
    std::string log = Log();
    size_t menu = log.find("scene \"Main\" opened");
    ASSERT_NE(menu, std::string::npos) << log;
    // The search begins at the menu's line, so a gameplay scene opened before the menu would not
    // satisfy it. This is what proves the order.
    EXPECT_NE(log.find("scene \"GamePlay\" opened", menu), std::string::npos) << log;
    EXPECT_NE(ReadAll(dataDir / "analytics.jsonl").find("\"LEVEL_START\""), std::string::npos);
}

TEST_F(Startup, WatchingTheFreeCoinsVideoOnTheMenuCreditsCoinsAndWritesAnalytics) {
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "remote.json") << R"({"FORCE_PLAY_BEGIN": "false"})";
    std::ofstream(dataDir / "taps.txt") << "60 touch down 1 1080 610\n64 touch up 1\n";  // the "+500" button
    ASSERT_EQ(Run({"--remote-config", (dataDir / "remote.json").string(), "--set", "remote.delay=0", "--replay",
                   (dataDir / "taps.txt").string()},
                  400),
              0);
    std::string analytics = ReadAll(dataDir / "analytics.jsonl");
    // The three events follow one watched video: it was shown, it was completed and it earned
    // revenue. They are matched as text without spaces, whereas prefs.json below has a space after
    // each colon.
    EXPECT_NE(analytics.find("\"event\":\"rewarded_show\""), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("\"event\":\"rewarded_show_complete\""), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("\"event\":\"ad_revenue\""), std::string::npos) << analytics;
    // The data folder began empty, so 500 is the whole balance: 0 plus the one reward. Crediting
    // the video twice would give 1000 and fail here.
    EXPECT_NE(ReadAll(dataDir / "prefs.json").find("\"user-coin\": {\"i\": 500}"), std::string::npos);
}
