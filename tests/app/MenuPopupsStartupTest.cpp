#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.hpp"
#include "app/GameStatics.hpp"

namespace fs = std::filesystem;

namespace {

// The real game headless, opened on the main menu, played by scripted taps: the daily gift, then
// the store, as a player in a window would.
class MenuPopupsStartup : public ::testing::Test {
protected:
    fs::path dataDir = fs::temp_directory_path() / ("velspan-menu-popups-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        velspan::ResetGameStatics();
        std::ofstream(dataDir / "remote.json") << R"({"FORCE_PLAY_BEGIN": "false"})";
    }
    void TearDown() override {
        velspan::ResetGameStatics();
        fs::remove_all(dataDir);
    }
    int Run(const std::string& taps, int frames) {
        std::ofstream(dataDir / "taps.txt") << taps;
        std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir", dataDir.string(),
                                      "--remote-config", (dataDir / "remote.json").string(), "--set", "remote.delay=0",
                                      "--replay", (dataDir / "taps.txt").string()};
        std::string error;
        auto options = velspan::ParseAppOptions(args, error);
        EXPECT_TRUE(options) << error;
        velspan::App app(std::move(*options));
        return app.Run();
    }
    nlohmann::json Prefs() {
        std::ifstream in(dataDir / "prefs.json");
        return nlohmann::json::parse(in);
    }
};

// Steps of 0.02 s; the menu is up by step 160. A tap is a touch down and up at one point of the
// 1280 x 720 screen: GIFT (190, 490), its CLAIM (280, 622) and close (1188, 60), SHOP (190, 610),
// the COIN SKINS tab (771, 164), the second cell (425, 311, skin 2 for 500 coins), then buy and
// select where the buy button stands (878, 538), and close.
constexpr const char* TAPS = R"(
170 touch down 1 190 490
172 touch up 1
200 touch down 1 280 622
202 touch up 1
215 touch down 1 1188 60
217 touch up 1
240 touch down 1 190 610
242 touch up 1
260 touch down 1 771 164
262 touch up 1
275 touch down 1 425 311
277 touch up 1
285 touch down 1 878 538
287 touch up 1
295 touch down 1 878 538
297 touch up 1
305 touch down 1 1188 60
307 touch up 1
)";

TEST_F(MenuPopupsStartup, ClaimTheDailyGiftThenBuyACoinSkinInTheStore) {
    ASSERT_EQ(Run(TAPS, 400), 0);
    const nlohmann::json prefs = Prefs();
    EXPECT_EQ(prefs.at("daily-rewards-count").at("i"), 0);
    EXPECT_EQ(prefs.at("user-coin").at("i"), 500) << "1,000 from day 1, less 500 for skin 2";
    EXPECT_EQ(prefs.at("unlock-skins").at("s"), "1,2");
}

}  // namespace
