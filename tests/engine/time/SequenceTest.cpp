/*
 * Checks coroutine sequences that components start and that wait for seconds, frames, conditions
 * or other sequences. The components below log a tag or raise a counter after a wait,
 * StartSequence hands back a handle, and f.Frames moves the runtime on by whole frames. From the
 * log and the handle a test reads when a sequence resumed, in which order, and whether it has
 * ended.
 */
#include <gtest/gtest.h>

#include "../scene/SceneFixture.hpp"
#include "engine/time/Sequence.hpp"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    // The tag is taken by value because a coroutine keeps its own copy of its parameters; a
    // reference to the caller's temporary would dangle after the first wait.
    Sequence Timed(float s, std::string tag) {
        co_await WaitSeconds{s};
        log.push_back(tag);
    }
    Sequence Real(float s) {
        co_await WaitRealSeconds{s};
        log.push_back("real");
    }
    // The flag is read through a pointer at each check, so the caller's variable must outlive the
    // sequence.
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
    // Waiting for 0 s still gives up control: "zero" is missing from the log until a frame has
    // run.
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
    // Started last but due after 15 frames, so the deadline comes first and the start order only
    // settles ties.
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
    // 30 frames are 0.5 s of real time, well past the 0.1 s wait, while game time has not moved.
    f.Frames(30);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // 0.1 s is six frames of 1/60 s; the seventh leaves room for rounding.
    f.Frames(7);
    EXPECT_EQ(r->log.back(), "game");
}

TEST(SequenceTest, EndsWithDeactivationAndDestructionButNotDisabling) {
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    auto* r = o->AddComponent<Runner>();
    auto h1 = r->StartSequence(r->Timed(0.1f, "a"));
    // Disabling the component leaves its sequences alone; making the object inactive ends them.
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
    // Ten frames exceed the 0.1 s wait, so a sequence that had survived Stop would have added a
    // third line.
    f.Frames(10);
    EXPECT_EQ(r->log.size(), 2u);
}

namespace {
// Captures too many to sit inside the function's own buffer, so the condition lives on the heap.
struct Watcher : Component {
    int reached = 0;
    Sequence WaitForAll(const int* a, const int* b, const int* c, const int* d) {
        co_await WaitUntil{[a, b, c, d, this] { return *a + *b + *c + *d >= 4 && IsEnabled(); }};
        ++reached;
    }
};
}  // namespace

TEST(SequenceTest, AConditionMadeInTheAwaitEndsCleanlyWithItsSequence) {
    RuntimeFixture f;
    auto* w = f.runtime.CreateObject("w")->AddComponent<Watcher>();
    // The sum is 3, one short of the 4 that the condition asks for. Setting a to 1 below completes
    // it, as the condition reads the variables through pointers.
    int a = 0, b = 1, c = 1, d = 1;
    auto h = w->StartSequence(w->WaitForAll(&a, &b, &c, &d));
    f.Frames(3);
    EXPECT_TRUE(h.IsRunning());
    a = 1;
    f.Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(w->reached, 1);
    f.Frames(2);  // the ended sequence and its condition are gone once
    EXPECT_EQ(w->reached, 1);
}

// What a condition made in the await may hold; a named one may hold anything.
// Named (not internal) so that only their types are used without a warning.
namespace sequence_test_conditions {
// Captures just a pointer, so there is nothing to release when the lambda goes away.
inline auto g_trivialCondition = [p = static_cast<int*>(nullptr)] { return p == nullptr; };
// Owns a string, so the lambda has a destructor with real work to do.
inline auto g_owningCondition = [s = std::string("held")] { return !s.empty(); };
}  // namespace sequence_test_conditions
using sequence_test_conditions::g_owningCondition;
using sequence_test_conditions::g_trivialCondition;
// A plain type stands for a temporary here and the form with & for a named object. A temporary
// condition is accepted only if it owns nothing.
static_assert(std::is_constructible_v<WaitUntil, decltype(g_trivialCondition)>);
static_assert(!std::is_constructible_v<WaitUntil, decltype(g_owningCondition)>);
// The same lambda is allowed once it has a name, because the caller's object then holds the
// string.
static_assert(std::is_constructible_v<WaitUntil, decltype(g_owningCondition)&>);
static_assert(std::is_constructible_v<WaitUntil, const std::function<bool()>&>);
