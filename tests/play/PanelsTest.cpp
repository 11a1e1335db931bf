#include <gtest/gtest.h>

#include "../ball/BallFixture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Label.hpp"
#include "play/ChestIngamePopup.hpp"
#include "play/PanelPause.hpp"
#include "play/PanelRivive.hpp"
#include "play/PanelStory.hpp"

namespace velspan::testing {
namespace {

// The in-level panels in a scene of their own that the test can reload or leave.
class PanelsTest : public BallFixture {
public:
    using BallFixture::Runtime;

protected:
    void SetUp() override {
        BallFixture::SetUp();
        Runtime().RegisterScene("Level", [this](engine::Scene&) {
            engine::Object* pause = Runtime().CreateObject("Panel Pause");
            pause->SetActive(false);
            m_pause = pause->AddComponent<PanelPause>();
            engine::Object* revive = Runtime().CreateObject("Panel Revive");
            revive->SetActive(false);
            engine::Object* time = Runtime().CreateObject("Time", revive);
            m_time = time->AddComponent<engine::Label>();
            m_revive = revive->AddComponent<PanelRivive>();
            m_revive->m_textTime = m_time;
            return true;
        });
        Runtime().RegisterScene("Main", [](engine::Scene&) { return true; });
        ASSERT_TRUE(Runtime().LoadSceneImmediate("Level"));
        MainModel::InitGameInfo();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        BallFixture::TearDown();
    }
    std::string Shown() const { return m_time ? m_time->GetText() : "(gone)"; }

public:
    engine::Handle<PanelPause> m_pause;
    engine::Handle<PanelRivive> m_revive;
    engine::Handle<engine::Label> m_time;
};

// The pause panel stops the game while it is up, and every way out lets it run again: resume,
// restart (the level reloads), home (the menu opens) and the scene going with the panel open.
TEST_F(PanelsTest, PauseRestoresTheTimeScaleOnEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(PanelsTest&)> leave;
    } cases[] = {
        {"resume", [](PanelsTest& t) { t.m_pause->CloseOnclick(); }},
        {"restart", [](PanelsTest& t) { t.m_pause->RestartOnclick(); }},
        {"home", [](PanelsTest& t) {
             t.m_pause->HomeOnclick();
             EXPECT_FALSE(MainModel::levelResult.has_value());  // quit: no result for the menu
             t.Runtime().LoadScene("Main");                     // what the asset manager opens
         }},
        {"scene unloaded", [](PanelsTest& t) { t.Runtime().LoadScene("Main"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Runtime().LoadSceneImmediate("Level"));
        MainModel::InitGameInfo();
        m_pause->GetObject().SetActive(true);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        Steps(3);
        EXPECT_EQ(engine::Time::TimeScale(), 0);  // still paused a few frames on
        c.leave(*this);
        Steps(2);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
}

TEST_F(PanelsTest, ReviveCountsDownInGameSecondsThenFailsTheLevel) {
    m_revive->GetObject().SetActive(true);
    m_revive->SetTime(MainModel::S_TIME_RIVIVE);
    EXPECT_EQ(Shown(), "(10)");
    Steps(9 * 50);
    EXPECT_EQ(Shown(), "(1)");
    ASSERT_TRUE(MainModel::levelResult.has_value());
    EXPECT_EQ(MainModel::levelResult->mapLevel, 0);  // InitGameInfo's fresh result: not failed yet
    engine::Time::SetTimeScale(0);                   // game seconds: a stop holds the count
    Steps(100);
    EXPECT_EQ(Shown(), "(1)");
    engine::Time::SetTimeScale(1);
    Steps(51);
    EXPECT_TRUE(m_revive->HasGivenUp());
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::levelResult->mapLevel, MainModel::GetMapLevel());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PanelsTest, ACountdownStartedAgainReplacesTheRunningOne) {
    m_revive->GetObject().SetActive(true);
    m_revive->SetTime(10);
    Steps(50);
    m_revive->CountDown(m_revive->m_remainTime);  // the no-video notice has gone while it ran
    EXPECT_EQ(Shown(), "(9)");
    Steps(100);
    EXPECT_EQ(Shown(), "(7)");  // one count a second, not two
}

TEST_F(PanelsTest, GivingUpFailsAtOnceAndLeavesTheGameRunning) {
    m_revive->GetObject().SetActive(true);
    m_revive->SetTime(10);
    Steps(120);
    m_revive->CloseOnclick();
    EXPECT_TRUE(m_revive->HasGivenUp());
    EXPECT_EQ(m_revive->GetTransform().GetLocalScale().x, 0);
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    m_revive->CountDown(8);  // a late notice cannot bring the countdown back
    Steps(50);
    EXPECT_EQ(Shown(), "(8)");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PanelsTest, ChestPopupRunsInRealTimeAndLetsTheGameGoWhenItCloses) {
    engine::Object* popupObject = Runtime().CreateObject("Chest Popup");
    popupObject->SetActive(false);
    Runtime().CreateObject("Title", popupObject);
    Runtime().CreateObject("Reward", popupObject);
    engine::Object* value = Runtime().CreateObject("Value", popupObject);
    auto* text = value->AddComponent<engine::Label>();
    auto* popup = popupObject->AddComponent<ChestIngamePopup>();
    popup->m_valueText = text;
    popup->m_value = -1;  // spins
    popup->isFree = true;
    GameController::coinRatio = 1;
    engine::Time::SetTimeScale(0);  // the chest stopped the game before opening it
    popupObject->SetActive(true);
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        if (seen.empty() || seen.back() != text->GetText()) seen.push_back(text->GetText());
    }
    EXPECT_EQ((std::vector<std::string>{"X2", "X3", "X4", "X5", "X6", "X2", "X3"}), std::vector<std::string>(seen.begin(), seen.begin() + 7));
    popup->OnGetButtonClick();
    const std::string taken = text->GetText();
    popup->OnGetButtonClick();  // a second tap takes nothing more
    Steps(10);
    EXPECT_EQ(text->GetText(), taken);
    EXPECT_EQ("X" + std::to_string(GameController::coinRatio), taken);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Steps(20);  // 0.5 s of real time to close
    EXPECT_FALSE(popupObject->IsActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PanelsTest, AStoryShowsLineByLineThenGivesTheControlsBack) {
    int finished = 0;
    engine::Subscriptions listen;
    listen.Add(GameController::finishStoryEvent, this, 1, [&finished] { ++finished; });
    engine::Object* panelObject = Runtime().CreateObject("Panel Story");
    panelObject->SetActive(false);
    engine::Object* next = Runtime().CreateObject("Next", panelObject);
    auto* nextText = next->AddComponent<engine::Label>();
    auto* panel = panelObject->AddComponent<PanelStory>();
    panel->m_textNext = nextText;
    panel->Show({{PlayerType::Red, "a"}, {PlayerType::Blue, "b"}, {PlayerType::Red, "c"}});
    std::vector<std::string> labels{nextText->GetText()};
    for (int i = 0; i < 3; ++i) {
        panel->NextOnclick();
        if (panelObject->IsActiveSelf()) labels.push_back(nextText->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Next>>>", "Next>>>", "OK"}));
    EXPECT_EQ(finished, 1);
    panel->Show({});  // no lines: nothing opens, the controls come straight back
    EXPECT_FALSE(panelObject->IsActiveSelf());
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace velspan::testing
