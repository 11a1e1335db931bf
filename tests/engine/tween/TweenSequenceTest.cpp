/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * unit. Append adds at the end, Join starts together with the last appended tween, and Insert
 * takes a time of its own. A placed tween belongs to its sequence and no longer counts in the
 * manager, so loops, ease and clock set on the sequence apply to the whole timeline. A sequence
 * has to be filled before it begins and before it is placed in another one.
 */
#include "TweenFixture.hpp"

#include "engine/log/Log.hpp"

using engine::Ease;
using engine::LoopType;
using engine::TweenSequenceHandle;
using engine::TweenHandle;
using engine::UpdateMode;
using tweentest::TweenFixture;
namespace Tweens = engine::Tweens;

class TweenSequenceTest : public TweenFixture {
protected:
    // Moves point.x and leaves value free, so tweens that overlap in time can be checked
    // separately.
    TweenHandle XTo(float end, float duration) {
        return Tweens::To<float>({}, [this] { return point.x; }, [this](float v) { point.x = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A 0 -> 10 -> 20 move in two appended 1 s steps.
    TweenSequenceHandle TwoSteps() {
        // The second step reads its start when its turn comes, by which time the first has brought
        // value to 10.
        return Tweens::Sequence().Append(LinearTo(10.0f, 1.0f)).Append(LinearTo(20.0f, 1.0f));
    }
};

TEST_F(TweenSequenceTest, CallbacksAndIntervalsRunInTimelineOrder) {
    // The timeline is 2.5 s long. A step of 10 s crosses all of it in one update, while 0.1 s
    // spreads it over many; the order of the calls must be the same.
    for (float step : {10.0f, 0.1f}) {
        SCOPED_TRACE(step);
        calls.clear();
        value = 0.0f;
        Tweens::Sequence()
            .AppendCallback(Note("begin"))
            .Append(LinearTo(10.0f, 1.0f).OnComplete(Note("a")))
            .AppendCallback(Note("after a"))
            .AppendInterval(0.5f)
            .AppendCallback(Note("after interval"))
            .Append(LinearTo(0.0f, 1.0f).OnComplete(Note("b")))
            .OnComplete(Note("sequence"));
        // Runs once for the long step and to about 3 s for the short one, past the end of the
        // timeline in both cases.
        for (float t = 0.0f; t < 3.0f; t += step) Step(step);
        EXPECT_EQ(calls, (std::vector<std::string>{"begin", "a", "after a", "after interval", "b", "sequence"}));
        EXPECT_FLOAT_EQ(value, 0.0f);
    }
}

TEST_F(TweenSequenceTest, IntervalHoldsTheTimeline) {
    Tweens::Sequence().Append(LinearTo(10.0f, 1.0f)).AppendInterval(1.0f).AppendCallback(Note("late"));
    Step(1.5f);
    // At 1.5 s the timeline is inside the interval, which lasts from 1 s to 2 s, so the value
    // rests and the callback waits.
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(calls.empty());
    Step(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

TEST_F(TweenSequenceTest, AppendedTweenStartsWhereThePreviousEnded) {
    TwoSteps();
    EXPECT_EQ(manager.Count(), 1);  // the steps belong to the sequence now
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(1.0f);
    // At 1.5 s the second step is half done: 10 + 10 * 0.5 = 15.
    EXPECT_FLOAT_EQ(value, 15.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenSequenceTest, JoinAndInsertPlaceTweensInParallel) {
    Tweens::Sequence()
        .Append(LinearTo(10.0f, 1.0f))
        .Join(XTo(4.0f, 2.0f))
        .Insert(0.5f, Tweens::To<float>({}, [this] { return point.y; }, [this](float v) { point.y = v; }, 1.0f, 0.5f)
                          .SetEase(Ease::Linear))
        .OnComplete(Note("done"));
    Step(0.75f);
    // At 0.75 s the appended tween is at 7.5, the joined one at 4 * 0.75 / 2 = 1.5, and the
    // inserted one at (0.75 - 0.5) / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(point.x, 1.5f);
    EXPECT_FLOAT_EQ(point.y, 0.5f);
    Step(1.0f);
    // The joined tween lasts until 2 s and so sets the length of the sequence; at 1.75 s it is not
    // done, although the appended one is.
    EXPECT_TRUE(calls.empty());
    Step(0.25f);
    EXPECT_FLOAT_EQ(point.x, 4.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenSequenceTest, OwnLoopsRestartAndYoyo) {
    struct Case {
        LoopType type;
        float at[4];  // after 1.5, 2.5, 3.5 and 4 s
    };
    // At 2.5 s Restart is 0.5 s into its second pass, so the first step shows 5 again. Yoyo is 0.5
    // s into its way back, at timeline 1.5 s, and shows 15. It ends at timeline zero.
    const Case cases[] = {
        {LoopType::Restart, {15.0f, 5.0f, 15.0f, 20.0f}},
        {LoopType::Yoyo, {15.0f, 15.0f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.0f;
        calls.clear();
        TwoSteps().SetLoops(2, c.type).OnComplete(Note("done"));
        Step(1.5f);
        EXPECT_FLOAT_EQ(value, c.at[0]);
        Step(1.0f);
        EXPECT_FLOAT_EQ(value, c.at[1]);
        Step(1.0f);
        EXPECT_FLOAT_EQ(value, c.at[2]);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.at[3]);
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
    }
}

TEST_F(TweenSequenceTest, PlacedTweensCompleteOnEveryLoop) {
    Tweens::Sequence().Append(LinearTo(10.0f, 1.0f).OnComplete(Note("step"))).SetLoops(3);
    // The steps end at 1.25, 2.25 and 3.25 s, so one loop end is crossed in each of them.
    Step(1.25f);
    Step(1.0f);
    Step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "step", "step"}));
}

TEST_F(TweenSequenceTest, EaseAndClockApplyToTheWholeTimeline) {
    // The ease bends the position on the timeline, not the steps themselves, which stay linear.
    // Game time is held at zero below, so the movement must come from the real clock.
    TwoSteps().SetEase(Ease::InQuad).SetUpdate(UpdateMode::Real);
    manager.Update(0.0f, 1.0f);  // timeline at 2 * 0.5^2 = 0.5 s
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenSequenceTest, KillWithCompleteFinishesEveryStep) {
    auto sequence = TwoSteps().AppendCallback(Note("end")).OnComplete(Note("done"));
    Step(0.5f);
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    // The jump to the end passes through the rest of the timeline: the second step reaches 20, the
    // placed callback runs, and the sequence's own completion comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"end", "done"}));
}

TEST_F(TweenSequenceTest, CallbackKillingTheSequenceStopsTheRest) {
    TweenSequenceHandle sequence;
    // The callback refers to a variable that is assigned before the first update, so the kill
    // finds its sequence. Although the step of 5 s covers the whole timeline, nothing placed after
    // the callback may run.
    sequence = Tweens::Sequence()
                   .AppendCallback([&] { sequence.Kill(); })
                   .Append(LinearTo(10.0f, 1.0f))
                   .AppendCallback(Note("never"))
                   .OnComplete(Note("never"));
    Step(5.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenSequenceTest, ZeroLengthInfiniteSequenceRunsOneLoopPerUpdate) {
    auto sequence = Tweens::Sequence().AppendCallback(Note("tick")).SetLoops(-1);
    // A loop without length can't use up time, so one update runs one loop; otherwise this step
    // would never return.
    for (int i = 0; i < 3; ++i) Step(FRAME);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "tick", "tick"}));
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, DeadTargetInsideASequenceIsSkipped) {
    engine::LifeToken life = std::make_shared<engine::LifeState>();
    auto child = Tweens::To<float>(life, [this] { return point.x; }, [this](float v) { point.x = v; }, 10.0f, 1.0f);
    Tweens::Sequence().Append(child).Join(LinearTo(10.0f, 2.0f)).OnComplete(Note("done"));
    // The target dies before the first update. Its tween is passed over without calling the
    // setter, while the joined one still plays its 2 s and the sequence completes.
    life->alive = false;
    Step(3.0f);
    EXPECT_FLOAT_EQ(point.x, 0.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenSequenceTest, NestedSequenceIsPlacedLikeATween) {
    // The inner sequence is 1 s long and takes the time from 1 s to 2 s in the outer one, so at
    // 1.5 s point.x is halfway to 2.
    auto inner = Tweens::Sequence().Append(XTo(2.0f, 1.0f)).AppendCallback(Note("inner"));
    Tweens::Sequence().Append(LinearTo(10.0f, 1.0f)).Append(inner).AppendCallback(Note("outer"));
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(point.x, 1.0f);
    Step(1.0f);
    // The second step crosses the end of both sequences at once; the inner callback still comes
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(TweenSequenceTest, PlacingTooLateOrTwiceIsRefusedWithALogLine) {
    auto sequence = TwoSteps();
    auto shared = XTo(1.0f, 1.0f);
    sequence.Join(shared);
    // This update makes the sequence begin, which closes it to further additions.
    Step(0.5f);
    engine::Log::CaptureBegin();
    Tweens::Sequence().Append(shared);      // already in a sequence
    sequence.Append(XTo(5.0f, 1.0f));       // this one has begun
    sequence.AppendCallback(Note("late"));
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find("already in a sequence"), std::string::npos);
    EXPECT_NE(log.find("already begun"), std::string::npos);
    Step(5.0f);
    // The shared tween ends at 1, so a 5 shows that refusing a tween does not kill it. The refused
    // callback has no such life of its own and never runs.
    EXPECT_FLOAT_EQ(point.x, 5.0f);  // the refused tween ran on its own
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenSequenceTest, PlacedSequenceIsFilledFirst) {
    auto outer = Tweens::Sequence();
    auto inner = Tweens::Sequence().Append(LinearTo(10.0f, 1.0f));
    // From here on inner belongs to outer and can't be changed. It had to get its tween before
    // this line.
    outer.Append(inner);
    engine::Log::CaptureBegin();
    outer.Append(outer);
    inner.Append(outer);  // would make a loop
    inner.AppendInterval(1.0f);
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find("cannot hold itself"), std::string::npos);
    EXPECT_NE(log.find("already placed in another"), std::string::npos);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The refused calls left no trace: the timeline is still 1 s long, without the extra interval,
    // and the manager is empty when that second is over.
    EXPECT_EQ(manager.Count(), 0);
}
