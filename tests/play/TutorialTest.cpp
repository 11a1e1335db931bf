#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "app/LevelRunner.hpp"
#include "ball/InputController.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "play/Tutorial.hpp"

namespace fs = std::filesystem;

namespace velspan::testing {
namespace {

// The real game, headless, playing a level from a shipped replay frame by frame, so that the
// tutorial can be watched between frames.
class TutorialTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("velspan-tutorial-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        ResetGameStatics();
    }
    void TearDown() override {
        ResetGameStatics();
        fs::remove_all(dir);
    }
    // Plays the replay to its end; watch runs after every frame.
    void Play(const std::string& replay, const std::function<void()>& watch, const std::string& maxSteps = "2000") {
        const std::string path =
            replay.find('/') == std::string::npos ? std::string(VELSPAN_SOURCE_DIR) + "/assets/levels/replays/" + replay : replay;
        std::string error;
        auto options = ParseAppOptions({"--headless", "--data-dir", (dir / "data").string(), "--replay", path,
                                        "--max-steps", maxSteps},
                                       error);
        ASSERT_TRUE(options) << error;
        App app(std::move(*options));
        ASSERT_TRUE(app.Begin());
        for (int frame = 0; frame < 4000 && !(app.Runner() && app.Runner()->Done()); ++frame) {
            app.StepFrame(1.0 / 60);
            watch();
        }
        ASSERT_TRUE(app.Runner() && app.Runner()->Done());
        EXPECT_FALSE(app.Runner()->ReplayFailed());
    }
    static Tutorial* Find() {
        engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->FindObjectOfType<Tutorial>(true) : nullptr;
    }
};

// The tutorial level from its replay: walk right, switch (once red stands in its home's area),
// jump, the passing step 3, walk left, done (once blue reaches its home's area), in that order,
// each shown with the one button it asks for.
TEST_F(TutorialTest, TheFirstLevelWalksThroughEveryStep) {
    // Each change of what the tutorial shows: its step and the one button up.
    std::vector<std::string> seen;
    Play("level-0.replay", [&] {
        Tutorial* tutorial = Find();
        if (!tutorial || !tutorial->HasStarted()) return;
        std::string shown = std::to_string(tutorial->GetStep());
        for (auto* b : {&tutorial->m_buttonLeft, &tutorial->m_buttonRight, &tutorial->m_buttonJump, &tutorial->m_buttonSwitch})
            if (b->Get() && b->Get()->GetObject().IsActiveSelf()) shown += " " + b->Get()->GetObject().GetName();
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    });
    // The switch and the jump wait a second before the next button replaces theirs.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 button_right", "1 button_switch", "2 button_switch", "2 button_jump",
                                              "3 button_jump", "4 button_left", "5"}));
}

// Level 1: the tutorial waits hidden, shows the switch hint once the driven red ball stands in
// its open door (the pad hidden meanwhile), and goes once the hint is tapped, the pad back.
TEST_F(TutorialTest, LevelOneShowsTheSwitchHintOnceThenGoes) {
    bool hiddenAtFirst = false, hintShown = false, padHiddenDuringHint = false, gone = false;
    std::string hint;
    bool sawTutorial = false;
    Play("level-1.replay", [&] {
        Tutorial* tutorial = Find();
        if (!tutorial) {
            gone = sawTutorial;
            return;
        }
        if (!tutorial->HasStarted()) return;
        if (!sawTutorial) hiddenAtFirst = !tutorial->GetObject().IsActiveSelf();
        sawTutorial = true;
        if (tutorial->GetObject().IsActiveSelf() && tutorial->GetStep() == 1) {
            hintShown = true;
            hint = tutorial->switchTutorialText;
            InputController* pad = tutorial->m_inputController.Get();
            padHiddenDuringHint = pad && !pad->GetObject().IsActiveSelf();
        }
    });
    EXPECT_TRUE(hiddenAtFirst);
    EXPECT_TRUE(hintShown);
    EXPECT_EQ(hint, Tutorial::SWITCH_TO_BLUE);
    EXPECT_TRUE(padHiddenDuringHint);
    EXPECT_TRUE(gone);
}

// Level 1 with blue switched to at once and brought home first: the hint follows the driven ball
// and asks for red.
TEST_F(TutorialTest, LevelOneHintFollowsTheDrivenBall) {
    fs::create_directories(dir);
    std::ofstream(dir / "blue-first.replay") << "level 1 1\nexpect completed=0\n"
                                                "120 tap switch\n140 down left\n155 down jump\n158 up jump\n160 up left\n"
                                                "200 down left\n420 up left\n";
    std::string hint;
    Play((dir / "blue-first.replay").string(), [&] {
        Tutorial* tutorial = Find();
        if (tutorial && tutorial->HasStarted() && tutorial->GetObject().IsActiveSelf() && tutorial->GetStep() == 1)
            hint = tutorial->switchTutorialText;
    }, "600");
    EXPECT_EQ(hint, Tutorial::SWITCH_TO_RED);
}

}  // namespace
}  // namespace velspan::testing
