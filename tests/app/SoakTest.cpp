/*
 * Runs the app in-process against a fresh data folder, stepping it by hand and feeding it
 * one-frame taps through the input queue. During the run it collects the scene changes and the
 * popup types requested; afterwards it goes through the captured log and reopens the progress
 * file. The app lives in an inner block, so its shutdown is over before the log and the file are
 * checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "core/MainController.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "play/ScreenButtons.hpp"

namespace fs = std::filesystem;

namespace {

// A restless player, headless and seeded: the game starts on the menu with keys, spins and the
// post-level popups switched on, and for a bounded number of frames gets a touch every few frames,
// most on a button that is on screen (so every popup, the store, the levels and their panels are
// reached), the rest anywhere. Nothing may crash or log an error, and the progress file must read.
class Soak : public ::testing::Test {
protected:
    static constexpr int FRAMES = 9000;  // two and a half minutes of play

    // The process id keeps parallel runs apart, and the first removal clears what an earlier
    // process with the same id may have left.
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("velspan-soak-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    // The error code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        velspan::ResetGameStatics();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

    // Needs a running app, since it uses the current Input without a check.
    void Touch(engine::Vector2 at, bool down, int64_t id) {
        engine::InputEvent e;
        e.type = down ? engine::InputEvent::Type::PointerDown : engine::InputEvent::Type::PointerUp;
        e.pointerId = id;
        e.position = at;
        engine::Input::Current()->Queue(e);
    }

    fs::path dataDir;
};

TEST_F(Soak, RandomTouchesOverEveryScreen) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // app reads it.
    std::ofstream(dataDir / "remote.json") << R"({"FORCE_PLAY_BEGIN": "false", "LEVEL_SHOW_LUCKY_SPIN": "0",
        "DURATION_SHOW_LUCKY_SPIN": "1", "SHOW_SPECIAL_SHOP": "0,1,2,3", "LEVEL_SHOW_POPUP_RATE_US": "1"})";
    // map-level is left out, so finding it at the end shows that the game saved progress of its
    // own.
    std::ofstream(dataDir / "prefs.json") << R"({"key-quantity": {"i": 5}, "spin-quantity": {"i": 3}, "user-coin": {"i": 3000}})";
    std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--remote-config",
                                  (dataDir / "remote.json").string(), "--set", "remote.delay=0", "--set", "ads.length=1"};
    std::string error;
    auto options = velspan::ParseAppOptions(args, error);
    ASSERT_TRUE(options) << error;
    // Starts before the app is built so that errors during startup are caught too.
    engine::Log::CaptureBegin();
    {
        velspan::App app(std::move(*options));
        ASSERT_TRUE(app.Begin());
        engine::Random touches(20261230);
        // Goes up after each release, so a press and its release share an id and the next touch
        // gets a new one.
        int64_t id = 1;
        std::optional<engine::Vector2> held;
        std::vector<std::string> scenes;
        std::set<velspan::PopupType> asked;
        // The address of asked serves as the key for removing the listener later.
        velspan::MainController::openPopupEvent.Add(&asked, 0, [&asked](velspan::PopupType t, std::optional<std::string>) {
            asked.insert(t);
        });
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Presses fall on frames 0, 5, 10 and releases on 1, 6, 11, so two touches never
            // overlap; 9000 frames give 1800 taps.
            if (held) {
                Touch(*held, false, id++);
                held.reset();
            } else if (frame % 5 == 0) {
                engine::Runtime& runtime = *engine::Runtime::Current();
                // Gathered anew for each tap, because the last one may have changed what is on
                // screen.
                std::vector<engine::Vector2> buttons;
                for (engine::Button* b : runtime.FindObjectsOfType<engine::Button>())
                    if (velspan::ScreenButtons::Reachable(b->GetObject()))
                        if (auto c = velspan::ScreenButtons::Centre(b->GetObject())) buttons.push_back(*c);
                engine::Vector2 at{touches.Range(0.0f, 1280.0f), touches.Range(0.0f, 720.0f)};
                // A draw of 0 to 6 swaps the random point for a button's centre. With no button
                // shown the point stays and this draw is skipped.
                if (!buttons.empty() && touches.Range(0, 9) < 7) at = buttons[static_cast<size_t>(touches.Range(0, static_cast<int>(buttons.size()) - 1))];
                Touch(at, true, id);
                held = at;
            }
            app.StepFrame(1.0 / 60.0);
            const std::string& name = engine::Runtime::Current()->ActiveScene().GetName();
            // Records changes rather than distinct names: going from one scene to another and back
            // gives three entries, which is what the check for more than two asks for.
            if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
        }
        EXPECT_GT(scenes.size(), 2u) << "the touches got into a level and back";
        // The listener refers to asked, which is destroyed before the app at the end of this
        // block, so it has to go first.
        velspan::MainController::openPopupEvent.Remove(&asked, 0);
        EXPECT_GE(asked.size(), 3u) << "the touches opened popups";
    }
    const std::string log = engine::Log::CaptureEnd();
    std::istringstream lines(log);
    // rfind from position 0 can match only at the start of the line, so "error:" further along
    // does not count.
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(line.rfind("error:", 0), 0u) << line;
    // The progress file still reads, whole.
    std::ifstream in(dataDir / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    // A missing file also reads as empty, and the test stops here before opening a store on it.
    ASSERT_FALSE(text.str().empty());
    engine::PreferenceStore prefs(dataDir / "prefs.json");
    // Written before the run, so this shows the entry survived the game's saves.
    EXPECT_TRUE(prefs.HasKey("user-coin"));
    EXPECT_TRUE(prefs.HasKey("map-level"));
}

}  // namespace
