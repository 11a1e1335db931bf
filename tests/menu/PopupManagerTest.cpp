/*
 * Checks PopupManager's queue, its panel animation and its hidden tap sequence, then PopupCheat's
 * number parsing and the CircleLoading timeout. Queue tests are short text scripts: Run turns a
 * step into a MainController call, a number of frames or a check, and Shown reads the result from
 * the popup objects themselves. Time moves when a test calls Frames, at 60 frames a second, so
 * durations in seconds appear as frame counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/MainController.hpp"
#include "engine/scene/Object.hpp"
#include "menu/CircleLoading.hpp"
#include "menu/PopupCheat.hpp"
#include "menu/PopupManager.hpp"
#include "services/ServicesFixture.hpp"

namespace velspan::testing {
namespace {

// The queue with a bare popup object (and its "panel") for each type but the special shop, which
// stands for a type whose popup the scene does not hold.
class PopupManagerTest : public ServicesFixture {
public:
    void SetUp() override {
        ServicesFixture::SetUp();
        manager = runtime.CreateObject("Popups")->AddComponent<PopupManager>();
        manager->m_store = Popup("store");
        manager->m_dailyReward = Popup("daily");
        manager->m_luckySpin = Popup("wheel");
        manager->m_rateUs = Popup("rate");
        manager->m_unlockSkin = Popup("unlock");
        manager->m_treasure = Popup("treasure");
        MainController::showMainUIEvent.Add(this, 1, [this] { ++mainUi; });
        Frames(1);
    }
    // The listener captures this, so it has to go before the fixture does; the owner and id given
    // to Add in SetUp name it here.
    void TearDown() override {
        MainController::showMainUIEvent.Remove(this, 1);
        ServicesFixture::TearDown();
    }
    // Starts inactive, so a popup that Shown reports was opened by the manager. The panel child is
    // what the scale animation works on.
    engine::Object* Popup(const char* name) {
        engine::Object* o = runtime.CreateObject(name);
        runtime.CreateObject("panel", o);
        o->SetActive(false);
        return o;
    }
    // The popups shown right now, by their type's name.
    std::string Shown() {
        // Two popups open together would give a joined text, so a step like "shown Store" also
        // proves that the others are closed. The map orders the names by enum value, not by time
        // of opening.
        std::string out;
        for (auto [type, name] : Types())
            if (engine::Object* o = manager->PopupOf(type); o && o->IsActiveSelf()) out += (out.empty() ? "" : "+") + name;
        return out.empty() ? "-" : out;
    }
    static std::map<PopupType, std::string> Types() {
        return {{PopupType::Store, "Store"},   {PopupType::DailyReward, "Daily"}, {PopupType::LuckySpin, "Wheel"},
                {PopupType::RateUs, "RateUs"}, {PopupType::UnlockSkin, "Unlock"}, {PopupType::Treasure, "Treasure"},
                {PopupType::Shop, "Shop"}};
    }
    static PopupType TypeOf(const std::string& name) {
        for (auto [type, n] : Types())
            if (n == name) return type;
        ADD_FAILURE() << "no popup type " << name;
        return PopupType::Store;
    }
    // Runs "open X", "close X", "wait N" (frames) and checks "shown X" (or "+"-joined, "-" for
    // none) and "menu N" (ShowMainUI calls so far), one step per ';'.
    void Run(const std::string& script) {
        // Splitting at ';' leaves a leading blank in later steps, which the >> reads skip; a blank
        // also ends the argument, so joined names must be written without spaces.
        std::stringstream steps(script);
        for (std::string step; std::getline(steps, step, ';');) {
            std::stringstream words(step);
            std::string verb, arg;
            words >> verb >> arg;
            SCOPED_TRACE(step);
            if (verb == "open") MainController::OpenPopup(TypeOf(arg));
            else if (verb == "close") MainController::ClosePopup(TypeOf(arg));
            else if (verb == "wait") Frames(std::stoi(arg));
            else if (verb == "shown") EXPECT_EQ(Shown(), arg);
            else if (verb == "menu") EXPECT_EQ(mainUi, std::stoi(arg));
            else ADD_FAILURE() << "unknown step";
        }
    }

    PopupManager* manager = nullptr;
    int mainUi = 0;
    std::unique_ptr<engine::DeviceServices> m_dev;  // a development run's services
    // Declared after m_dev and so destroyed before it, because the scope refers to those services;
    // the reset calls at the end of a row keep the same order.
    std::unique_ptr<engine::DeviceServicesScope> m_devScope;
};

// A close takes 0.25 s (15 frames); "wait 20" lets it end.
TEST_F(PopupManagerTest, OneAtATimeFirstComeFirstShownThenTheMenu) {
    struct Case {
        const char* what;
        const char* script;
    };
    // In the first row 8 frames after the close are within the 15 of the animation and Store still
    // shows; 8 + 12 = 20 are past it and Treasure has taken over. The menu count rises when the
    // line runs empty, so it stays 0 until RateUs has closed.
    const Case cases[] = {
        {"three requests at once",
         "open Store; open Treasure; open RateUs; shown Store; close Store; wait 8; shown Store; wait 12; "
         "shown Treasure; close Treasure; wait 20; shown RateUs; menu 0; close RateUs; wait 20; shown -; menu 1"},
        {"a request during a close animation waits for its end",
         "open RateUs; wait 20; close RateUs; wait 5; open Daily; shown RateUs; wait 15; shown Daily; menu 0"},
        {"the unlock-skin offer hands over to the store",
         "open Unlock; open Daily; wait 20; close Unlock; open Store; wait 20; shown Daily; close Daily; wait 20; "
         "shown Store; close Store; wait 20; menu 1"},
        {"the same type asked twice is shown twice",
         "open Daily; open Daily; close Daily; wait 20; shown Daily; menu 0; close Daily; wait 20; shown -; menu 1"},
        {"a stray close while nothing is open changes nothing", "close Store; wait 20; shown -; menu 0"},
        {"a second close tap during the animation does not hide the copy reopened from the line",
         "open Daily; open Daily; wait 20; close Daily; wait 5; close Daily; wait 15; shown Daily; wait 20; "
         "shown Daily; menu 0"},
        {"a close for a popup that is not the open one is ignored",
         "open Store; open Daily; close Daily; wait 20; shown Store; menu 0"},
        {"a type the scene does not hold passes at once and the menu comes back",
         "open Shop; shown -; menu 1; open Shop; open Store; shown Store; menu 2"},
        {"a held-back type without a popup lets the next one through",
         "open Store; open Shop; open RateUs; close Store; wait 20; shown RateUs; menu 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c.script);
        // Back to idle for the next row.
        while (manager->OpenType()) {
            // Closing one popup lets the next waiting one open, so this repeats until the line is
            // empty.
            MainController::ClosePopup(*manager->OpenType());
            Frames(20);
        }
        // Draining the line fires the menu event too, so the count is cleared after the loop, not
        // before.
        mainUi = 0;
    }
}

TEST_F(PopupManagerTest, ThePanelScalesInWithAnOvershootAndOutToNothing) {
    MainController::OpenPopup(PopupType::Store);
    engine::Object* panel = manager->m_store->FindChild("panel");
    // No frame has run yet: opening itself sets the scale to 0, so the panel can't flash at full
    // size.
    EXPECT_EQ(panel->GetTransform().GetLocalScale().x, 0.0f);
    float top = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        top = std::max(top, panel->GetTransform().GetLocalScale().x);
    }
    EXPECT_GT(top, 1.0f) << "back-out easing overshoots";
    EXPECT_FLOAT_EQ(panel->GetTransform().GetLocalScale().x, 1.0f);
    MainController::ClosePopup(PopupType::Store);
    Frames(20);
    EXPECT_FALSE(manager->m_store->IsActiveSelf());
    EXPECT_EQ(panel->GetTransform().GetLocalScale().x, 0.0f);
}

// Taps on the three hidden regions in order, each within 1 s of the last, in a development run.
TEST_F(PopupManagerTest, TheHiddenTapSequenceOpensTheLevelJumpInDevelopmentRunsOnly) {
    struct Case {
        const char* what;
        bool development;
        std::vector<std::pair<int, int>> taps;  // region (0..2), frames waited before the tap
        bool opens;
    };
    // At 60 frames a second the limit of 1 s is 60 frames: 30 passes, 72 (1.2 s) and 80 do not. In
    // the late row the lapsed attempt leaves regions 1 and 2 tapped without region 0 before them,
    // so nothing opens.
    const Case cases[] = {
        {"in order, quickly", true, {{0, 0}, {1, 30}, {2, 30}}, true},
        {"1.2 s before the third tap", true, {{0, 0}, {1, 30}, {2, 72}}, false},
        {"the third region first is ignored, then the sequence", true, {{2, 0}, {0, 10}, {1, 10}, {2, 10}}, true},
        {"a wrong tap in the middle neither advances nor resets", true, {{0, 0}, {0, 10}, {1, 10}, {2, 10}}, true},
        {"after a late third tap the next attempt starts from the first region", true,
         {{0, 0}, {1, 10}, {2, 80}, {1, 10}, {2, 10}}, false},
        {"not in a shipped build", false, {{0, 0}, {1, 10}, {2, 10}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartServices({}, "android");
        if (c.development) {
            engine::DeviceSettings s;
            s.dataDir = DataDir();
            s.headless = true;
            s.development = true;
            m_dev = std::make_unique<engine::DeviceServices>(s);
            m_devScope = std::make_unique<engine::DeviceServicesScope>(*m_dev);
        }
        // A new inactive object for each row, so that one opened by an earlier row can't count.
        engine::Object* cheat = runtime.CreateObject("cheat");
        cheat->SetActive(false);
        manager->m_cheat = cheat;
        void (PopupManager::*regions[])() = {&PopupManager::CheatFirstOnclick, &PopupManager::CheatSecondOnclick,
                                             &PopupManager::CheatThirdOnclick};
        for (auto [region, wait] : c.taps) {
            Frames(wait);
            (manager->*regions[region])();
        }
        EXPECT_EQ(cheat->IsActiveSelf(), c.opens);
        // 70 frames outlast the 1 s limit, so the counter is back at -1, its idle value, whether
        // or not the row opened the cheat, and the next row starts afresh.
        Frames(70);
        EXPECT_EQ(manager->CheatCounter(), -1);
        m_devScope.reset();
        m_dev.reset();
    }
}

TEST(PopupCheatParse, ALevelNumberFromZeroUpOrNothing) {
    struct Case {
        const char* text;
        std::optional<int> level;
    };
    // The whole text must be a number: blanks around it and a plus sign pass, while 12a and 1.5
    // are not cut down to 12 and 1. 2147483648 is one above the largest 32-bit int and must give
    // nothing, not wrap round.
    const Case cases[] = {{" 12 ", 12}, {"0", 0}, {"+7", 7}, {"abc", std::nullopt}, {"", std::nullopt},
                          {"1.5", std::nullopt}, {"-3", std::nullopt}, {"-2147483648", std::nullopt},
                          {"2147483648", std::nullopt}, {"12a", std::nullopt}, {"10000", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(PopupCheat::ParseLevel(c.text), c.level) << '"' << c.text << '"';
}

// The overlay over a pending video: a request that never ends is dropped after 30 s of real time,
// also while the game stands still.
TEST_F(PopupManagerTest, TheBusyOverlayGivesUpAfterThirtySecondsOfRealTime) {
    StartServices({"ads.video=never-opens"});
    auto* ads = runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
    engine::Object* fader = runtime.CreateObject("fader");
    fader->SetActive(false);
    auto* loading = runtime.CreateObject("Busy Overlay")->AddComponent<CircleLoading>();
    loading->m_fader = fader;
    Frames(1);

    // Scaled time stands still from here, so the 30 s can run out just on unscaled time.
    runtime.Clock().SetTimeScale(0);  // a paused level asks for a video that never comes up
    ads->ShowVideoReward(GameConstant::ADS_COINS_500);
    EXPECT_TRUE(fader->IsActiveSelf());
    Frames(60 * 20);
    MainController::ActiveLoading(true);  // shown again: 30 s from now
    // 20 + 29 = 49 s have passed since the first request but 29 s since the second call, so the
    // overlay stays. The next 62 frames bring that to 30 s and 2 frames, and it gives up.
    Frames(60 * 29);
    EXPECT_TRUE(fader->IsActiveSelf());
    EXPECT_TRUE(ads->IsShowing());
    Frames(60 * 1 + 2);
    EXPECT_FALSE(fader->IsActiveSelf());
    EXPECT_FALSE(ads->IsShowing()) << "the ad service forgot the stuck request";

    MainController::ActiveLoading(true);
    MainController::ActiveLoading(false);  // the video came up: the wait ends
    EXPECT_FALSE(fader->IsActiveSelf());
    EXPECT_FALSE(loading->Waiting());
    runtime.Clock().SetTimeScale(1);
}

}  // namespace
}  // namespace velspan::testing
