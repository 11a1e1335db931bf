/*
 * Pins down the life of a single tween: start value, easing, loops, delay, pause, replay and kill.
 * The tests create a tween on the fixture's value, advance the bound manager with Step, then
 * compare the value, the log of callbacks and the state of the handle. Step feeds the same time to
 * both clocks; the one test that needs them apart calls Update itself. A tween that completes
 * leaves the manager unless auto-kill is switched off.
 */
#include "TweenFixture.hpp"

using engine::Ease;
using engine::LoopType;
using engine::UpdateMode;
using tweentest::TweenFixture;

class TweenCore : public TweenFixture {};

TEST_F(TweenCore, DefaultEaseIsOutQuad) {
    FloatTo(10.0f, 1.0f);
    Step(0.5f);
    // OutQuad at half time is 1 - 0.5^2 = 0.75; a linear tween would show 5 here.
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenCore, StartValueIsReadAtTheFirstUpdate) {
    value = 2.0f;
    LinearTo(10.0f, 1.0f);
    // Changed after creation but before the first update, so the tween runs from 4: 4 + 6 * 0.5 =
    // 7. A start read at creation would give 6.
    value = 4.0f;
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenCore, LoopTypesAtKnownTimes) {
    struct Case {
        LoopType type;
        float at[6];  // after each 0.5 s step: 0.5, 1.0, ..., 3.0
    };
    // An exact loop boundary belongs to the next loop: Restart shows 0 at 1.0 s and 2.0 s, and
    // shows 10 at 3.0 s only because no loop follows. Incremental moves the range up by 10 per
    // loop.
    const Case cases[] = {
        {LoopType::Restart, {5.0f, 0.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
        {LoopType::Yoyo, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
        {LoopType::Incremental, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tween reads its start from value, so the 10 left by the previous case would shift
        // all the numbers.
        value = 0.0f;
        calls.clear();
        auto h = LinearTo(10.0f, 1.0f).SetLoops(3, c.type).OnComplete(Note("done"));
        for (float expected : c.at) {
            Step(0.5f);
            EXPECT_FLOAT_EQ(value, expected);
        }
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenCore, YoyoReplaysTheEasedCurveBackwards) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.4375f);  // 1 - 0.75^2
    Step(1.0f);                       // 1.25 s: 0.75 of the curve
    // The way back reads the same curve at 0.75: 1 - 0.25^2 = 0.9375. Easing the return afresh
    // would give 1 - 0.4375 = 0.5625.
    EXPECT_FLOAT_EQ(value, 0.9375f);
    Step(0.5f);                       // 1.75 s mirrors 0.25 s
    EXPECT_FLOAT_EQ(value, 0.4375f);
}

TEST_F(TweenCore, ALongStepSkipsWholeLoops) {
    LinearTo(10.0f, 0.001f).SetLoops(-1, LoopType::Incremental);
    Step(1000.0f);  // a million loops in one step, computed, not iterated
    // The tolerance leaves room for rounding, as 0.001f is not exactly a thousandth.
    EXPECT_NEAR(value, 1.0e7f, 1.0e3f);
}

TEST_F(TweenCore, ZeroLengthInfiniteLoopsCompleteOneLoopPerUpdate) {
    int updates = 0;
    auto h = LinearTo(10.0f, 0.0f).SetLoops(-1, LoopType::Incremental).OnUpdate([&] { ++updates; }).OnComplete(Note("done"));
    for (int i = 1; i <= 4; ++i) {
        Step(FRAME);
        // With no length there is no time to count loops by, so an update stands for one loop,
        // whatever the step.
        EXPECT_EQ(updates, i);
        EXPECT_FLOAT_EQ(value, 10.0f * static_cast<float>(i));
    }
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenCore, ZeroLengthFiniteLoopsCompleteOnTheirLastUpdate) {
    LinearTo(10.0f, 0.0f).SetLoops(3, LoopType::Yoyo).OnComplete(Note("done"));
    Step(FRAME);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(FRAME);
    // The second loop of the yoyo runs back to the start; the third goes forward again and, being
    // the last, completes.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(calls.empty());
    Step(FRAME);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenCore, NegativeDurationCountsAsZero) {
    LinearTo(5.0f, -2.0f).OnComplete(Note("done"));
    Step(FRAME);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenCore, DelayHoldsThenCarriesTheRestOfTheStep) {
    int updates = 0;
    LinearTo(10.0f, 1.0f).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    Step(0.25f);
    value = 4.0f;  // read as the start once the delay is over
    Step(0.5f);
    // The first step lies wholly inside the delay and runs no update callback. The second reaches
    // 0.75 s, of which 0.25 s is left for the tween.
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(value, 5.5f);  // 0.25 s into 4 -> 10
}

TEST_F(TweenCore, RealTimeRunsWhileGameTimeStandsStill) {
    float gameValue = 0.0f;
    engine::Tweens::To<float>({}, [&] { return gameValue; }, [&](float v) { gameValue = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear);
    LinearTo(10.0f, 1.0f).SetUpdate(UpdateMode::Real);
    // The first argument is game time and the second is real time, so this moves just the
    // real-time tween and the later call just the other one.
    manager.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(gameValue, 0.0f);
    manager.Update(0.25f, 0.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(gameValue, 2.5f);
}

TEST_F(TweenCore, PauseAndPlay) {
    auto h = LinearTo(10.0f, 1.0f);
    Step(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    h.Play();
    // The 0.5 s spent in pause are not caught up: 0.25 + 0.25 s of playing gives 5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenCore, KeptTweenReplaysForwardAndBackward) {
    auto h = LinearTo(10.0f, 1.0f).SetAutoKill(false).OnComplete(Note("done")).OnRewind(Note("rewind"));
    Step(1.0f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_EQ(manager.Count(), 1);
    Step(1.0f);  // resting at the end
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    h.PlayBackwards();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Goes 0.25 s past the start. The tween stops at 0 and logs one rewind, and the next idle step
    // adds no second one.
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(h.IsPlaying());
    Step(1.0f);  // resting at the start
    h.PlayForward();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(0.5f);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "rewind", "done"}));
}

TEST_F(TweenCore, PlayBackwardsBeforeTheStartDoesNothing) {
    value = 1.0f;
    auto h = LinearTo(10.0f, 1.0f).OnRewind(Note("rewind"));
    // At time zero there is nothing to rewind, so no callback runs. Playing forward then works as
    // usual: 1 + 9 * 0.5 = 5.5.
    h.PlayBackwards();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(calls.empty());
    h.PlayForward();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.5f);
}

TEST_F(TweenCore, RestartGoesBackToTheStartValuesAndDelay) {
    auto h = LinearTo(10.0f, 1.0f).SetAutoKill(false).SetDelay(0.5f);
    Step(2.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    h.Restart();
    // Restart writes the start value at once, without waiting for an update. The delay then
    // applies again: 0.75 - 0.5 leaves 0.25 s, hence 2.5.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenCore, KillRunsNoCallback) {
    auto h = LinearTo(10.0f, 1.0f).OnComplete(Note("done")).OnUpdate(Note("update"));
    Step(0.5f);
    h.Kill();
    Step(1.0f);
    // A plain kill leaves the value where the last update put it.
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"update"});
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenCore, KillWithCompleteJumpsToTheEnd) {
    struct Case {
        int loops;
        LoopType type;
        float expected;  // killed 1.5 s into a 1 s tween 0 -> 10
    };
    const Case cases[] = {
        {1, LoopType::Restart, 10.0f},        // not begun past the first loop: its end
        {3, LoopType::Incremental, 30.0f},    // the end of the last loop
        {2, LoopType::Yoyo, 0.0f},            // a yoyo's end is its start
        {-1, LoopType::Incremental, 20.0f},   // infinite: the end of the current loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        value = 0.0f;
        calls.clear();
        auto h = LinearTo(10.0f, 1.0f).SetLoops(c.loops, c.type).SetAutoKill(false).OnComplete(Note("done"));
        // The single loop is stopped halfway, so that reaching 10 is the work of Kill. The others
        // are halfway through their second loop, which is why the infinite one ends at 20.
        Step(c.loops == 1 ? 0.5f : 1.5f);
        h.Kill(true);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
        EXPECT_FALSE(h.IsActive());
        h.Kill(true);  // a second kill finds nothing
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(TweenCore, KillWithCompleteBeforeTheStartReadsTheStart) {
    value = 3.0f;
    // Killed while still in its delay, so no update has read the start yet. Kill has to read the 3
    // itself before it can add the relative 10.
    LinearTo(10.0f, 1.0f).SetRelative().SetDelay(1.0f).Kill(true);
    EXPECT_FLOAT_EQ(value, 13.0f);
}

TEST_F(TweenCore, HandleOfADeadTweenDoesNothing) {
    auto h = LinearTo(10.0f, 0.5f).OnComplete(Note("done"));
    Step(1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(h.Get(), nullptr);
    // Setters on a dead handle still return a handle, so a chain holds together, but nothing
    // revives the tween and "again" is never logged.
    h.SetEase(Ease::InBack).SetLoops(-1).OnComplete(Note("again")).Restart();
    h.Kill(true);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    engine::TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Play();
}
