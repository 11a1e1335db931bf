#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "app/SoakPlayer.hpp"
#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "services/RemoteConfig.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int64_t SOAK_FRAMES = 7200;  // two minutes of play
constexpr int SEGMENTS = 4;            // each after the first starts on the other main screen
constexpr int RESTART_FRAMES = 240;

struct SoakCase {
    const char* name;
    uint64_t seed;
    bool menuFirst;  // the remote flag opens the main menu rather than the level
    int startLevel;  // the stored progress makes this level the next one (0: a first launch)
    bool richStart;  // coins, treasure keys and wheel spins stored, and the reward popups asked for early
    velspan::SoakPlayer::Habits habits;
    std::vector<std::string> flags;
};

std::ostream& operator<<(std::ostream& out, const SoakCase& c) { return out << c.name; }

const SoakCase CASES[] = {
    // The video stand-in changes its mind as the run goes, unless the case fixes what it does.
    // Past the last level the list wraps round, as it does for a player who finished them all.
    {"GameplayFirst", 11, false, 0, false, {}, {}},
    {"MenuFirst", 23, true, 1, false, {}, {}},
    {"NoVideoReady", 37, true, 3, false, {.changesVideos = false}, {"--set", "ads.available=false"}},
    {"VideosThatFailToShow", 29, false, 6, false, {.changesVideos = false}, {"--set", "ads.video=show-failed"}},
    {"VideosThatPayLate", 41, true, 10, false, {.changesVideos = false},
     {"--set", "ads.video=reward-after-close", "--platform", "ios", "--language", "vi"}},
    {"VideosClosedEarlyAndNoBanner", 53, false, 15, false, {.changesVideos = false},
     {"--set", "ads.video=closed-without-reward", "--set", "banner.load=fail", "--set", "ads.impression=none"}},
    {"DevelopmentRunFinishesLevels", 67, false, 2, false, {.developmentKeys = true}, {"--dev", "--platform", "desktop"}},
    {"PastTheLastLevel", 79, false, 60, false, {}, {}},
    {"RewardPopupsEarly", 83, true, 4, true, {}, {}},
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ErrorLines(const std::string& log) {
    std::string out;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[error]")) out += line + "\n";
    return out;
}

// Plays the real game headless with random touches over every screen it reaches, then checks
// that nothing crashed, nothing logged an error and the saved progress still reads, for the
// game itself too.
class SoakSeeds : public ::testing::TestWithParam<SoakCase> {
protected:
    fs::path dataDir = fs::temp_directory_path() / ("velspan-soak-" + std::to_string(::getpid()) + "-" +
                                                    GetParam().name);
    void SetUp() override {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        velspan::ResetGameStatics();
        const SoakCase& c = GetParam();
        std::ofstream remote(dataDir / "remote.json");
        remote << "{\"FORCE_PLAY_BEGIN\": \"" << (c.menuFirst ? "false" : "true") << "\"";
        if (c.richStart) {
            using R = velspan::RemoteConfig;
            remote << ", \"" << R::KEY_SHOW_LUCKY_SPIN << "\": \"0\", \"" << R::KEY_DURATION_SHOW_LUCKY_SPIN << "\": \"1\", \""
                   << R::KEY_SHOW_SPECIAL_SHOP << "\": \"0,1,2,3\", \"" << R::KEY_SHOW_POPUP_RATE_US << "\": \"1\"";
        }
        remote << "}";
        remote.close();
        engine::PreferenceStore prefs(dataDir / "prefs.json");
        if (c.startLevel > 0) prefs.SetInt(velspan::GameConstant::PLAYER_PREF_MAP_LEVEL, c.startLevel - 1);
        if (c.richStart) {
            prefs.SetInt(velspan::GameConstant::PLAYER_PREF_USER_COIN, 3000);
            prefs.SetInt(velspan::GameConstant::PLAYER_PREF_KEY_QUANTITY, 5);
            prefs.SetInt(velspan::GameConstant::PLAYER_PREF_SPIN_QUANTITY, 3);
        }
        if (c.startLevel > 0 || c.richStart) {
            ASSERT_TRUE(prefs.Save());
        }
    }
    void TearDown() override {
        velspan::ResetGameStatics();
        if (!HasFailure() && !std::getenv("VELSPAN_KEEP_SOAK")) fs::remove_all(dataDir);
    }
    std::optional<velspan::AppOptions> Options(int64_t frames) {
        const SoakCase& c = GetParam();
        std::vector<std::string> args{"--headless",      "--frames", std::to_string(frames),
                                      "--data-dir",      dataDir.string(),
                                      "--remote-config", (dataDir / "remote.json").string(),
                                      "--set",           "remote.delay=0",
                                      "--set",           "ads.length=1",
                                      "--seed",          std::to_string(c.seed)};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        std::string error;
        auto options = velspan::ParseAppOptions(args, error);
        EXPECT_TRUE(options) << error;
        return options;
    }
    // Reads the progress file back as the next launch would, and as plain JSON.
    void ExpectProgressReads(const char* when) {
        SCOPED_TRACE(when);
        const fs::path prefs = dataDir / "prefs.json";
        ASSERT_TRUE(fs::exists(prefs));
        EXPECT_TRUE(nlohmann::json::accept(ReadAll(prefs)));
        engine::Log::CaptureBegin();
        engine::PreferenceStore store(prefs);
        const std::string said = engine::Log::CaptureEnd();
        EXPECT_EQ(said, "") << "reading the progress back";
        EXPECT_TRUE(store.HasKey(velspan::GameConstant::PLAYER_PREF_MAP_LEVEL) || store.HasKey(velspan::GameConstant::PLAYER_PREF_USER_COIN));
        for (const auto& entry : fs::directory_iterator(dataDir))
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
    }
};

TEST_P(SoakSeeds, RandomTouchesOverEveryScreenLeaveNoCrashNoErrorAndAProgressFileThatReads) {
    const SoakCase& c = GetParam();
    velspan::SoakPlayer player(c.seed, c.habits);
    {
        auto options = Options(SOAK_FRAMES);
        ASSERT_TRUE(options);
        velspan::App app(std::move(*options));
        ASSERT_TRUE(app.Begin());
        for (int64_t frame = 0; frame < SOAK_FRAMES; ++frame) {
            // Each segment after the first asks for the other main screen, so every run sees both
            // whatever its touches do.
            if (frame > 0 && frame % (SOAK_FRAMES / SEGMENTS) == 0) {
                if (velspan::GameAssetManager* assets = velspan::GameAssetManager::api; assets && assets->IsLoaded()) {
                    if ((frame / (SOAK_FRAMES / SEGMENTS)) % 2 == (c.menuFirst ? 1 : 0)) assets->OpenSceneMain(false);
                    else assets->OpenSceneLevel(false);
                }
            }
            player.BeforeFrame(frame);
            app.StepFrame(FRAME);
        }
        player.End();
        app.StepFrame(FRAME);
    }
    const std::string log = ReadAll(dataDir / "velspan.log");
    EXPECT_EQ(ErrorLines(log), "") << "last actions:\n" << player.Trail();
    EXPECT_TRUE(player.ScenesSeen().count("Main")) << "the main menu never opened";
    EXPECT_TRUE(player.ScenesSeen().count("GamePlay")) << "the gameplay scene never opened";
    EXPECT_GE(player.PressedButtons().size(), 5u) << "the touches found hardly any button";
    ExpectProgressReads("after the soak");

    // The next launch starts from that progress, cleanly.
    const size_t before = log.size();
    {
        auto options = Options(RESTART_FRAMES);
        ASSERT_TRUE(options);
        velspan::App app(std::move(*options));
        EXPECT_EQ(app.Run(), 0);
    }
    const std::string restart = ReadAll(dataDir / "velspan.log").substr(before);
    EXPECT_EQ(ErrorLines(restart), "");
    EXPECT_NE(restart.find(c.menuFirst ? "scene \"Main\" opened" : "scene \"GamePlay\" opened"), std::string::npos)
        << restart;
    ExpectProgressReads("after the next launch");

    std::string buttons;
    for (const std::string& b : player.PressedButtons()) buttons += " \"" + b + "\"";
    std::printf("soak %s: %zu buttons pressed:%s\n", c.name, player.PressedButtons().size(), buttons.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSeeds, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
