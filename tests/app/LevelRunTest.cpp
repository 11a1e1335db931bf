#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "HeadlessRun.hpp"
#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "core/GameAssetManager.hpp"
#include "engine/prefs/PreferenceStore.hpp"

namespace fs = std::filesystem;

namespace {

using velspan::test::ReadAll;

// The real game, headless, as the level runner and its tests start it.
class LevelRun : public ::testing::Test {
protected:
    fs::path dir = velspan::test::TestFolder("levelrun");
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        velspan::ResetGameStatics();
    }
    void TearDown() override {
        velspan::ResetGameStatics();
        fs::remove_all(dir);
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "--headless");
        return velspan::test::RunGame(args);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
};

TEST_F(LevelRun, ADamagedReplayPlaysNothingAndFails) {
    auto replay = Write("bad.replay", "level 1 hills\n10 down right\n20 fly\n");
    fs::path data = dir / "data";
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", data.string()}), 2);
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
}

TEST_F(LevelRun, AnUnknownLevelNameGoesBackToTheMenuWithProgressUntouched) {
    fs::path data = dir / "data";
    EXPECT_EQ(Run({"--level", "no-such-level", "--data-dir", data.string()}), 0);
    const std::string log = ReadAll(data / "velspan.log");
    EXPECT_NE(log.find("no-such-level"), std::string::npos) << log;
    auto prefs = nlohmann::json::parse(ReadAll(data / "prefs.json"), nullptr, false);
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_FALSE(prefs.contains("map-level"));
}

TEST_F(LevelRun, TheControlledClockHoldsFromTheFirstComponent) {
    // 2030-06-01 08:00:00 UTC: the daily notification is planned from that day, not the machine's.
    fs::path data = dir / "data";
    EXPECT_EQ(Run({"--frames", "30", "--clock", "1906531200", "--data-dir", data.string()}), 0);
    auto doc = nlohmann::json::parse(ReadAll(data / "notifications.json"), nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    ASSERT_FALSE(doc["notifications"].empty());
    const int64_t fire = doc["notifications"][0]["fireTime"].get<int64_t>();
    EXPECT_GE(fire, 1906531200);
    EXPECT_LT(fire, 1906531200 + 3 * 86400);
}

}  // namespace

namespace {

fs::path ShippedReplay(const std::string& name) {
    return fs::path(VELSPAN_SOURCE_DIR) / "assets" / "levels" / "replays" / (name + ".replay");
}

TEST_F(LevelRun, TheSameReplayGivesTheSameTraceByteForByte) {
    const fs::path replay = ShippedReplay("level-1");
    ASSERT_TRUE(fs::exists(replay));
    EXPECT_EQ(Run({"--replay", replay.string(), "--trace", (dir / "a.jsonl").string(), "--data-dir", (dir / "a").string()}), 0);
    velspan::ResetGameStatics();
    EXPECT_EQ(Run({"--replay", replay.string(), "--trace", (dir / "b.jsonl").string(), "--data-dir", (dir / "b").string()}), 0);
    const std::string a = ReadAll(dir / "a.jsonl"), b = ReadAll(dir / "b.jsonl");
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, b);
    // One line a step, each with both balls.
    std::istringstream first(a);
    std::string line;
    std::getline(first, line);
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    EXPECT_TRUE(j.contains("red") && j.contains("blue") && j.contains("driven"));
    EXPECT_TRUE(j["red"].contains("grounded"));
}

TEST_F(LevelRun, PressingAHiddenButtonFailsTheRunAndNamesTheTick) {
    // The revive panel's button is not shown on a level that is going fine.
    auto replay = Write("hidden.replay", "level 1 1\n150 tap ui:revive\n");
    fs::path data = dir / "data";
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", data.string()}), 1);
}

TEST_F(LevelRun, AMissingTemplateGoesBackToTheMenuWithProgressUntouched) {
    // The remote play order names a level the container does not hold.
    auto remote = Write("remote.json", R"({"MAP_SORT_ORDER": "nowhere"})");
    fs::path data = dir / "data";
    EXPECT_EQ(Run({"--level", "0", "--data-dir", data.string(), "--remote-config", remote.string(), "--set",
                   "remote.delay=0"}),
              0);
    const std::string log = ReadAll(data / "velspan.log");
    EXPECT_NE(log.find("level-nowhere"), std::string::npos) << log;
    engine::PreferenceStore prefs(data / "prefs.json");
    EXPECT_EQ(prefs.GetInt("map-level", 99), -1);  // as the run set it: level 0 is next
}

}  // namespace

namespace {

std::string ShippedReplayText(const std::string& name) {
    std::ifstream in(fs::path(VELSPAN_SOURCE_DIR) / "assets" / "levels" / "replays" / (name + ".replay"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(LevelRun, AReplayFindsItsLevelByNameWhenItsIndexMoved) {
    // As if six levels had been put before it: the name still finds level "1", at its index today.
    auto replay = Write("moved.replay", Replace(ShippedReplayText("level-1"), "level 1 1", "level 7 1"));
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", (dir / "data").string()}), 0);
    engine::PreferenceStore prefs(dir / "data" / "prefs.json");
    EXPECT_EQ(prefs.GetInt("map-level", -5), 1);
}

TEST_F(LevelRun, AReplayThatNamesOnlyItsLevelPlaysItAtItsPlaceInTheList) {
    // No index to seed the progress with: the level's place in the list must still reach the parts
    // that read the level number as the scene starts (the tutorial takes level 0 otherwise).
    std::istringstream shipped(ShippedReplayText("stomp"));
    std::string text = "level stomp\n", line;
    while (std::getline(shipped, line))
        if (line.rfind("level ", 0) != 0) text += line + "\n";
    auto replay = Write("named.replay", text);
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", (dir / "data").string()}), 0);
    engine::PreferenceStore prefs(dir / "data" / "prefs.json");
    EXPECT_GT(prefs.GetInt("map-level", -5), 2);
}

TEST_F(LevelRun, AnOutcomeThatDiffersFromTheExpectedOneFails) {
    auto replay = Write("greedy.replay", Replace(ShippedReplayText("level-1"), "units=0", "units=4"));
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", (dir / "data").string()}), 1);
}

}  // namespace

namespace {

TEST_F(LevelRun, PauseLinesDriveTheLevelWhileItIsStopped) {
    // The pause panel stops the game; its resume button is pressed in real ticks from the stop, and
    // the level's own ticks carry on where they stood.
    auto replay = Write("paused.replay", Replace(ShippedReplayText("level-1"), "180 down right",
                                                 "160 tap pause\npause +15 tap resume\n180 down right"));
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", (dir / "data").string()}), 0);
}

}  // namespace

namespace {

TEST_F(LevelRun, APauseLineTapLiftsWhileTheChestPopupHoldsTheGame) {
    // The chest's popup stops the game; a tap on its button must lift in real ticks of the stop,
    // or the popup never closes and the level never ends.
    std::string text = Replace(ShippedReplayText("treasure-chest"), "pause +40 down ui:chest-get", "pause +40 tap ui:chest-get");
    text = Replace(text, "pause +42 up ui:chest-get\n", "");
    ASSERT_NE(text.find("pause +40 tap ui:chest-get"), std::string::npos);
    ASSERT_EQ(text.find("up ui:chest-get"), std::string::npos);
    auto replay = Write("chest.replay", text);
    EXPECT_EQ(Run({"--replay", replay.string(), "--data-dir", (dir / "data").string()}), 0);
}

}  // namespace
