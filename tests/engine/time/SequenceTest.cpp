#include <gtest/gtest.h>

#include "../scene/SceneFixture.hpp"
#include "engine/time/Sequence.hpp"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    Sequence Timed(float s, std::string tag) {
        co_await WaitSeconds{s};
        log.push_back(tag);
    }
    Sequence Real(float s) {
        co_await WaitRealSeconds{s};
        log.push_back("real");
    }
    Sequence FrameThenCondition(bool* flag) {
        log.push_back("begin");
        co_await WaitFrame();
        log.push_back("frame");
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("cond");
    }
    Sequence Nested() {
        co_await Timed(0.1f, "child");
        log.push_back("parent");
    }
};
}  // namespace

TEST(SequenceTest, RunsAtOnceUpToFirstWaitAndZeroSecondsResumesNextFrame) {
    RuntimeFixture f;
    auto* r = f.runtime.CreateObject("r")->AddComponent<Runner>();
    bool flag = true;
    auto h = r->StartSequence(r->FrameThenCondition(&flag));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    r->StartSequence(r->Timed(0, "zero"));
    EXPECT_EQ(r->log.size(), 1u);
    f.Frames(1);
    // condition already holds: resumes at once after the frame wait
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "frame", "cond", "zero"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST(SequenceTest, EqualDeadlinesResumeInStartOrder) {
    RuntimeFixture f;
    auto* r = f.runtime.CreateObject("r")->AddComponent<Runner>();
    r->StartSequence(r->Timed(0.5f, "first"));
    r->StartSequence(r->Timed(0.5f, "second"));
    r->StartSequence(r->Timed(0.25f, "early"));
    f.Frames(30);
    EXPECT_EQ(r->log, (std::vector<std::string>{"early", "first", "second"}));
}

TEST(SequenceTest, TimeScaleZeroHoldsGameWaitsButNotRealWaits) {
    RuntimeFixture f;
    auto* r = f.runtime.CreateObject("r")->AddComponent<Runner>();
    Time::SetTimeScale(0);
    r->StartSequence(r->Timed(0.1f, "game"));
    r->StartSequence(r->Real(0.1f));
    f.Frames(30);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    f.Frames(7);
    EXPECT_EQ(r->log.back(), "game");
}

TEST(SequenceTest, EndsWithDeactivationAndDestructionButNotDisabling) {
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    auto* r = o->AddComponent<Runner>();
    auto h1 = r->StartSequence(r->Timed(0.1f, "a"));
    r->SetEnabled(false);
    EXPECT_TRUE(h1.IsRunning());
    o->SetActive(false);
    EXPECT_FALSE(h1.IsRunning());
    o->SetActive(true);
    auto h2 = r->StartSequence(r->Timed(0.1f, "b"));
    f.runtime.Destroy(o);
    f.Frames(1);
    EXPECT_FALSE(h2.IsRunning());
}

TEST(SequenceTest, AwaitingAChildResumesWhenItEndsAndStopWorksFromHandle) {
    RuntimeFixture f;
    auto* r = f.runtime.CreateObject("r")->AddComponent<Runner>();
    r->StartSequence(r->Nested());
    f.Frames(10);
    EXPECT_EQ(r->log, (std::vector<std::string>{"child", "parent"}));
    auto h = r->StartSequence(r->Timed(0.1f, "stopped"));
    h.Stop();
    f.Frames(10);
    EXPECT_EQ(r->log.size(), 2u);
}
