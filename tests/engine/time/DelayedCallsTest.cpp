/*
 * Checks one-shot actions that run after a delay of game time. The first tests drive a
 * DelayedCalls object directly: After takes the delay, the action, a target whose life the call
 * follows and a scene name, and Advance moves time and runs what is due. The last two go through
 * Runtime::DelayCall and whole frames. Actions write to a log, so a test sees both whether they
 * ran and in which order, while the handles tell whether a call is still waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneFixture.hpp"
#include "engine/time/DelayedCalls.hpp"

using namespace engine;

namespace {
// Advance counts in ticks and After in seconds; with this helper the tests can state both in
// seconds.
Ticks Seconds(double s) { return SecondsToTicks(s); }
}  // namespace

TEST(DelayedCalls, EachFiresOnceItsTimeHasPassedAndEqualTimesKeepTheirStartOrder) {
    DelayedCalls calls;
    std::vector<std::string> log;
    // Builds an action that holds the text pointer by value and the log by reference, so it can
    // run long after say has returned.
    auto say = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    DelayedCallHandle a = calls.After(0.5f, say("a"), {}, "Level");
    DelayedCallHandle b = calls.After(0.2f, say("b"), {}, "Level");
    calls.After(0.5f, say("c"), {}, "Level");
    calls.Advance(Seconds(0.1));
    EXPECT_TRUE(log.empty());
    calls.Advance(Seconds(0.1));  // exactly 0.2 s: due
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ(calls.Count(), 2u);
    // Time is now 1.2 s. "a" and "c" were both due at 0.5 s, so only the order in which they were
    // started puts "a" first.
    calls.Advance(Seconds(1));  // far past both: each runs once, in start order
    calls.Advance(Seconds(1));
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(calls.Count(), 0u);
}

TEST(DelayedCalls, AZeroOrNegativeDelayRunsAtTheNextAdvanceEvenAnEmptyOne) {
    DelayedCalls calls;
    int runs = 0;
    calls.After(0, [&runs] { ++runs; }, {}, "Level");
    calls.After(-3, [&runs] { ++runs; }, {}, "Level");
    EXPECT_EQ(runs, 0) << "never inside After";
    // No time passes, yet calls that are already due must run, so an advance of 0 may not return
    // early.
    calls.Advance(0);
    EXPECT_EQ(runs, 2);
}

TEST(DelayedCalls, PausedCallsKeepTheirRemainingTimeAndStoppedOnesNeverRun) {
    DelayedCalls calls;
    std::vector<std::string> log;
    DelayedCallHandle paused = calls.After(0.3f, [&log] { log.push_back("paused"); }, {}, "Level");
    DelayedCallHandle stopped = calls.After(0.3f, [&log] { log.push_back("stopped"); }, {}, "Level");
    calls.Advance(Seconds(0.2));
    // 0.2 of the 0.3 s have passed. The remaining 0.1 s is kept through the 5 s below and used up
    // by the two steps of 0.05 s after Resume.
    paused.Pause();
    stopped.Stop();
    EXPECT_TRUE(paused.IsPaused());
    // A paused call still counts as running; only its end or a stop changes that.
    EXPECT_TRUE(paused.IsRunning());
    EXPECT_FALSE(stopped.IsRunning());
    calls.Advance(Seconds(5));
    EXPECT_TRUE(log.empty());
    paused.Resume();
    calls.Advance(Seconds(0.05));
    EXPECT_TRUE(log.empty()) << "0.1 s were left when it paused";
    calls.Advance(Seconds(0.05));
    EXPECT_EQ(log, (std::vector<std::string>{"paused"}));
    // Handles stay harmless after their call ended, and so does an empty one.
    paused.Stop();
    paused.Pause();
    paused.Resume();
    DelayedCallHandle none;
    none.Stop();
    EXPECT_FALSE(none.IsRunning());
    EXPECT_FALSE(none.IsPaused());
    EXPECT_FALSE(paused.IsRunning());
}

TEST(DelayedCalls, ACallWhoseTargetDiedEndsWithoutRunning) {
    DelayedCalls calls;
    int runs = 0;
    auto target = std::make_shared<LifeState>();
    DelayedCallHandle h = calls.After(0.1f, [&runs] { ++runs; }, target, "Level");
    // The test still owns the target, so it is this flag that ends the call and not the release of
    // the object.
    target->alive = false;
    calls.Advance(Seconds(0.2));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(calls.Count(), 0u);
}

TEST(DelayedCalls, CallsStartedOrStoppedByAnActionTakeEffectFromThatAdvance) {
    DelayedCalls calls;
    std::vector<std::string> log;
    // Declared ahead of the first action so that it can be captured by reference. It is filled in
    // only after that action has been created, but before the action runs.
    DelayedCallHandle later;
    calls.After(0.1f, [&] {
        log.push_back("first");
        later.Stop();  // due in this same advance, but stopped before its turn
        calls.After(0, [&log] { log.push_back("started by first"); }, {}, "Level");
    }, {}, "Level");
    later = calls.After(0.1f, [&log] { log.push_back("stopped"); }, {}, "Level");
    calls.Advance(Seconds(0.1));
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "a call started during an advance waits for the next";
    // The zero-delay call was due at once but had to wait for this advance. If new calls ran in
    // the same one, an action that keeps restarting itself with no delay would never let it end.
    calls.Advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "started by first"}));
}

TEST(DelayedCalls, EndSceneEndsOnlyThatScenesCalls) {
    DelayedCalls calls;
    std::vector<std::string> log;
    DelayedCallHandle menu = calls.After(0.1f, [&log] { log.push_back("menu"); }, {}, "Main");
    DelayedCallHandle level = calls.After(0.1f, [&log] { log.push_back("level"); }, {}, "GamePlay");
    // Both calls have the same delay and no target, so the scene name alone decides which one
    // ends.
    calls.EndScene("GamePlay");
    EXPECT_FALSE(level.IsRunning());
    EXPECT_TRUE(menu.IsRunning());
    calls.Advance(Seconds(1));
    EXPECT_EQ(log, (std::vector<std::string>{"menu"}));
}

namespace {
struct Starter : Component {
    std::vector<std::string>* log = nullptr;
    explicit Starter(std::vector<std::string>* l) : log(l) {}
    DelayedCallHandle Credit(float seconds, std::string what) {
        // Copies the log pointer and does not capture this: the component may be destroyed before
        // the call runs, and reading log through it would then touch freed memory.
        return Runtime::Current()->DelayCall(seconds, [l = log, what] { l->push_back(what); });
    }
};
}  // namespace

TEST(DelayedCalls, InTheRuntimeTheyOutliveTheirStarterAndFollowGameTime) {
    RuntimeFixture f;
    std::vector<std::string> log;
    Object* popup = f.runtime.CreateObject("popup");
    auto* starter = popup->AddComponent<Starter>(&log);
    DelayedCallHandle credit = starter->Credit(0.5f, "credited");
    f.runtime.Destroy(popup);  // the popup closes at once; the credit still comes
    // This frame counts towards the delay. The 60 frames at scale 0 add nothing, the next 28 make
    // 29, and one more reaches 30 frames, which is 0.5 s.
    f.Frames(1);
    f.runtime.Clock().SetTimeScale(0);
    f.Frames(60);
    EXPECT_TRUE(log.empty()) << "game time stood still";
    EXPECT_TRUE(credit.IsRunning());
    f.runtime.Clock().SetTimeScale(1);
    f.Frames(28);  // 29 of the 30 frames of 1/60 s
    EXPECT_TRUE(log.empty());
    f.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"credited"}));
}

TEST(DelayedCalls, TheyEndWithTheSceneThatWasActiveWhenTheyBegan) {
    RuntimeFixture f;
    std::vector<std::string> log;
    f.runtime.RegisterScene("Main", [](Scene&) { return true; });
    f.runtime.RegisterScene("GamePlay", [](Scene&) { return true; });
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("Main"));
    // One starter lives in the scene, one survives scene loads: both calls belong to "Main".
    auto* inScene = f.runtime.CreateObject("menu popup")->AddComponent<Starter>(&log);
    Object* keeper = f.runtime.CreateObject("keeper");
    f.runtime.DontDestroyOnLoad(keeper);
    auto* kept = keeper->AddComponent<Starter>(&log);
    DelayedCallHandle fromScene = inScene->Credit(0.5f, "menu credit");
    // The keeper survives the load, but its call must still end: what counts is the scene active
    // when the call began, not the life of the object that began it.
    DelayedCallHandle fromKeeper = kept->Credit(0.5f, "kept credit");
    f.runtime.LoadScene("GamePlay");
    // LoadScene only asks for the change, unlike LoadSceneImmediate above, so a frame has to run
    // before the new scene is active.
    f.Frames(1);
    ASSERT_EQ(f.runtime.ActiveScene().GetName(), "GamePlay");
    EXPECT_FALSE(fromScene.IsRunning());
    EXPECT_FALSE(fromKeeper.IsRunning());
    // A call begun in the new scene runs there.
    DelayedCallHandle inLevel = kept->Credit(0.1f, "level credit");
    // One second of frames is enough for the two 0.5 s calls as well, so their absence from the
    // log proves that they ended with "Main".
    f.Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"level credit"}));
    EXPECT_EQ(f.runtime.Delayed().Count(), 0u);
}
