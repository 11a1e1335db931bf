#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "core/GameAssetManager.hpp"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real game, headless, as the level runner and its tests start it.
class LevelRun : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("velspan-levelrun-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
        std::string error;
        auto options = velspan::ParseAppOptions(args, error);
        EXPECT_TRUE(options) << error;
        velspan::App app(std::move(*options));
        return app.Run();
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
