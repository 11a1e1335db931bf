/*
 * Plays a session in one loop that advances the app a sixtieth of a second at a time and reacts to
 * the scene it finds afterwards. On the menu it closes popups and taps buttons; in a level a
 * LevelRunner fed with a shipped replay supplies the play. A listener on the popup event records
 * requests, while polling the popup manager records what opened. The test repeats this for several
 * remote configurations and compares both records, then looks for the saved progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "app/LevelReplay.hpp"
#include "app/LevelRunner.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "menu/MainScene.hpp"
#include "menu/PopupManager.hpp"
#include "play/ScreenButtons.hpp"

namespace fs = std::filesystem;

namespace {

using velspan::PopupType;

// Turns popup types into text so that the expected lists are readable and a mismatch prints names.
// The last return serves a value outside the listed ones.
const char* Name(PopupType t) {
    switch (t) {
        case PopupType::Store: return "Store";
        case PopupType::DailyReward: return "DailyReward";
        case PopupType::LuckySpin: return "LuckySpin";
        case PopupType::RateUs: return "RateUs";
        case PopupType::UnlockSkin: return "UnlockSkin";
        case PopupType::Treasure: return "Treasure";
        case PopupType::Shop: return "Shop";
    }
    return "?";
}

// A player's whole session, headless: the menu, level 0 and level 1 played by their shipped
// replays, and back to the menu after each. On the menu the player waits, closes every popup that
// opens after half a second, then leaves by the way the screen offers (the free x2, "no thanks"
// or Play). What is recorded: the popups asked for on each menu visit, and the ones shown.
class PlayThrough : public ::testing::Test {
protected:
    static constexpr int LEVELS = 2;
    // Upper bound of 14,400 frames, or 240 s of game time, so a session that gets stuck ends and
    // fails its counts instead of looping forever.
    static constexpr int MAX_FRAMES = 60 * 240;

    fs::path dataDir = fs::temp_directory_path() / ("velspan-playthrough-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        velspan::ResetGameStatics();
    }
    void TearDown() override {
        velspan::ResetGameStatics();
        fs::remove_all(dataDir);
    }

    // One requests row is added with each menu visit. The levelsWon count goes up when a level is
    // entered, not when it ends; completion is checked through the saved map-level.
    struct Session {
        std::vector<std::vector<std::string>> requests;  // per menu visit, in request order
        std::vector<std::string> shown;                   // popups that opened, in order
        int levelsWon = 0;
        int menuVisits = 0;
    };

    // Queues only the press, at the target's centre, and leaves the pointer id in m_lift for the
    // frame loop to release. If no centre is found, the ASSERT leaves just this helper and nothing
    // is queued.
    void Tap(engine::Object& target, int64_t id) {
        auto centre = velspan::ScreenButtons::Centre(target);
        ASSERT_TRUE(centre) << target.GetName();
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::PointerDown;
        down.pointerId = id;
        down.position = *centre;
        engine::Input::Current()->Queue(down);
        m_lift = id;
    }
    bool Reachable(engine::Object* o) { return o && velspan::ScreenButtons::Reachable(*o); }

    Session Play(const std::string& remote, int keys) {
        std::ofstream(dataDir / "remote.json") << remote;
        // The file is written before the app is built, so the game starts with the keys already
        // owned: 3 gives {"key-quantity": {"i": 3}}.
        std::ofstream(dataDir / "prefs.json") << R"({"key-quantity": {"i": )" << keys << "}}";
        std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--remote-config",
                                      (dataDir / "remote.json").string(), "--set", "remote.delay=0"};
        std::string error;
        auto options = velspan::ParseAppOptions(args, error);
        EXPECT_TRUE(options) << error;
        velspan::App app(std::move(*options));
        Session session;
        if (!app.Begin()) {
            ADD_FAILURE() << "the game did not start";
            return session;
        }
        struct Listener {};
        Listener listener;
        // The empty Listener only lends its address as an identity for Remove. The lambda holds a
        // reference to the local session, so it has to be removed before Play returns. A request
        // made before the first menu visit has no row and is dropped.
        velspan::MainController::openPopupEvent.Add(&listener, 0, [&session](PopupType t, std::optional<std::string>) {
            if (!session.requests.empty()) session.requests.back().push_back(Name(t));
        });
        std::vector<std::unique_ptr<velspan::LevelRunner>> runners;
        std::set<velspan::LevelRunner*> added;
        std::string scene;
        int onMenu = 0, openFor = 0;
        std::optional<PopupType> lastOpen;
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            // The press was queued at the end of the previous pass, so press and release are both
            // queued, in that order, before the same StepFrame. The release carries the same id
            // and no position.
            if (m_lift) {
                engine::InputEvent up;
                up.type = engine::InputEvent::Type::PointerUp;
                up.pointerId = *m_lift;
                up.hasPosition = false;
                engine::Input::Current()->Queue(up);
                m_lift.reset();
            }
            app.StepFrame(1.0 / 60.0);
            engine::Runtime& runtime = *engine::Runtime::Current();
            const std::string now = runtime.ActiveScene().GetName();
            // The row for a visit is added after the step that brought the menu up, so requests
            // from later steps land in it.
            if (now != scene) {
                scene = now;
                onMenu = 0;
                if (scene == "Main") {
                    ++session.menuVisits;
                    session.requests.emplace_back();
                }
            }
            // A runner hears the level start from the tap on, and plays once the level scene is up.
            for (auto& r : runners) {
                // The set keeps a runner from being added to the runtime again on each frame of
                // its level.
                if (r->Done()) runtime.RemoveSystem(r.get());
                else if (scene != "Main" && !added.contains(r.get())) {
                    runtime.AddSystem(r.get());
                    added.insert(r.get());
                }
            }
            if (scene != "Main") continue;
            ++onMenu;
            auto* manager = runtime.FindObjectOfType<velspan::PopupManager>();
            if (!manager) continue;
            // Only a change of the open type counts as a new popup, so one that stays open for
            // many frames is recorded once.
            if (manager->OpenType() != lastOpen) {
                lastOpen = manager->OpenType();
                openFor = 0;
                if (lastOpen) session.shown.push_back(Name(*lastOpen));
            }
            if (lastOpen) {
                // The equality makes the close request go out once, on the 30th frame the popup is
                // seen open, which is half a second.
                if (++openFor == 30) velspan::MainController::ClosePopup(*lastOpen);
                continue;
            }
            // Nothing is tapped in the first 89 menu frames, about 1.5 s, or while popups wait in
            // the queue, so a tap cannot cut the sequence short.
            if (onMenu < 90 || manager->QueuedCount() > 0) continue;  // the schedule's requests come at 0.5 s
            if (session.levelsWon == LEVELS) {  // back from the last level
                // The count already reaches 2 on the second visit, when the tap into level 1 is
                // made. Only the third visit is the return, and it is watched for more than 180
                // frames so that late popups are still recorded.
                if (session.menuVisits <= LEVELS) continue;
                if (onMenu > 180) break;
                continue;
            }
            auto* menu = runtime.FindObjectOfType<velspan::MainScene>();
            // A choice is made on every 20th frame only, which gives the previous tap time to take
            // effect.
            if (onMenu % 20 != 0 || !menu || menu->Stopped()) continue;  // on its way into the level
            // The x2 offer comes first and starts no runner, because the player stays on the menu
            // after it; a later pass takes one of the two ways into a level. Adding the frame
            // number gives each tap its own pointer id.
            if (engine::Object* x2 = runtime.Find("button-x2-reward"); Reachable(x2)) {
                Tap(*x2, 900 + frame);
            } else if (engine::Object* thanks = runtime.Find("text-nothanks"); Reachable(thanks)) {
                Tap(*thanks, 900 + frame);
                StartLevel(runners, session);
            } else if (engine::Object* play = runtime.Find("Play"); Reachable(play)) {
                Tap(*play, 900 + frame);
                StartLevel(runners, session);
            }
        }
        velspan::MainController::openPopupEvent.Remove(&listener, 0);
        // The runtime was given plain pointers while this vector owns the runners, and the vector
        // is destroyed before the app. Removing them here keeps the runtime from holding dangling
        // pointers.
        for (auto& r : runners) {
            EXPECT_FALSE(r->ReplayFailed()) << r->Error();
            engine::Runtime::Current()->RemoveSystem(r.get());
        }
        return session;
    }

    // The first call loads level-0.replay and the second level-1.replay. The runner is only
    // created here; the frame loop adds it to the runtime once the scene is no longer the menu.
    void StartLevel(std::vector<std::unique_ptr<velspan::LevelRunner>>& runners, Session& session) {
        const int level = session.levelsWon++;
        std::vector<std::string> errors;
        auto replay = velspan::LevelReplay::Load(
            std::string(VELSPAN_SOURCE_DIR) + "/assets/levels/replays/level-" + std::to_string(level) + ".replay", errors);
        ASSERT_TRUE(replay) << (errors.empty() ? "" : errors.front());
        runners.push_back(std::make_unique<velspan::LevelRunner>(*engine::Input::Current(), std::move(*replay),
                                                                 std::to_string(level), "", 0));
    }

    // Pointer id of a press still to be released; empty when no finger is down.
    std::optional<int64_t> m_lift;
};

TEST_F(PlayThrough, BothLevelsFromTheMenuAndThePostLevelPopupsInTheirOrder) {
    struct Case {
        const char* what;
        const char* remote;
        int keys;
        std::vector<std::vector<std::string>> requests;  // first visit, after level 0, after level 1
        std::vector<std::string> shown;
    };
    // In each case the shown list is the request rows joined in visit order, so every popup asked
    // for must also open, and in that order.
    const Case cases[] = {
        {"the remote defaults: nothing is offered before level 5", R"({"FORCE_PLAY_BEGIN": "false"})", 0,
         {{}, {}, {}}, {}},
        {"three keys, the wheel after every level, the shop after level 0, rate us after level 1",
         R"({"FORCE_PLAY_BEGIN": "false", "LEVEL_SHOW_POPUP_RATE_US": "1", "LEVEL_SHOW_LUCKY_SPIN": "0",
             "DURATION_SHOW_LUCKY_SPIN": "1", "SHOW_SPECIAL_SHOP": "0"})",
         3,
         {{}, {"Treasure", "LuckySpin", "Shop"}, {"Treasure", "RateUs", "LuckySpin"}},
         {"Treasure", "LuckySpin", "Shop", "Treasure", "RateUs", "LuckySpin"}},
        {"rate us after level 0, the wheel every second level, a shop list whose second item keeps its space",
         R"({"FORCE_PLAY_BEGIN": "false", "LEVEL_SHOW_POPUP_RATE_US": "0", "LEVEL_SHOW_LUCKY_SPIN": "0",
             "DURATION_SHOW_LUCKY_SPIN": "2", "SHOW_SPECIAL_SHOP": "5, 1"})",
         0,
         {{}, {"RateUs"}, {"LuckySpin"}},
         {"RateUs", "LuckySpin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s = Play(c.remote, c.keys);
        EXPECT_EQ(s.levelsWon, LEVELS);
        // The opening menu plus one return after each of the two levels.
        EXPECT_EQ(s.menuVisits, 3);
        EXPECT_EQ(s.requests, c.requests);
        EXPECT_EQ(s.shown, c.shown);
        // Play has returned, so its app is already destroyed when the saved file is read. Levels
        // count from 0, so a map-level of 1 means the second one was completed.
        std::ifstream prefs(dataDir / "prefs.json");
        std::stringstream text;
        text << prefs.rdbuf();
        EXPECT_NE(text.str().find("\"map-level\": {\"i\": 1}"), std::string::npos) << "both levels completed";
        // SetUp runs once for the whole test, so each case must clear statics and saved files
        // itself, or the next would start with this one's progress.
        velspan::ResetGameStatics();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
}

}  // namespace
