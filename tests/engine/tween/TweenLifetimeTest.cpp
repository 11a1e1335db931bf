/*
 * Checks what becomes of tweens when something around them ends: the target dies, a callback kills
 * or replaces something in the middle of an update, or the manager is cleared or destroyed. A
 * target is represented by a LifeToken, a shared state whose alive flag the tests clear by hand.
 * New tweens go to the manager bound at that moment, and a nested Binder changes it for its scope.
 * Handles may outlive all of this and then report inactive.
 */
#include "TweenFixture.hpp"

#include "engine/log/Log.hpp"

using engine::Ease;
using engine::LifeState;
using engine::LifeToken;
using engine::LoopType;
using engine::TweenHandle;
using tweentest::TweenFixture;

class TweenLifetime : public TweenFixture {};

TEST_F(TweenLifetime, TargetDeathKillsSilentlyBeforeTheTargetIsTouched) {
    LifeToken life = std::make_shared<LifeState>();
    auto h = FloatTo(10.0f, 1.0f, life).SetEase(Ease::Linear).OnComplete(Note("done")).OnUpdate(Note("update"));
    Step(0.5f);
    // Clearing the flag is enough: the handle reports inactive at once, before any update. The
    // value stays at the 5 reached so far, as the setter is not called for a dead target.
    life->alive = false;
    EXPECT_FALSE(h.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"update"});
    EXPECT_EQ(manager.Count(), 0);
    h.Kill(true);  // the completion of a dead target's tween never runs
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenLifetime, KillAllByTargetReachesIntoSequences) {
    LifeToken a = std::make_shared<LifeState>();
    LifeToken b = std::make_shared<LifeState>();
    auto onA = FloatTo(10.0f, 1.0f, a).OnComplete(Note("a"));
    auto onB = FloatTo(10.0f, 1.0f, b);
    auto sequence = engine::Tweens::Sequence();
    // Writes point.x rather than value, so its jump to the end can be told apart from that of onA.
    auto child = engine::Tweens::To<float>(a, [this] { return point.x; }, [this](float v) { point.x = v; }, 5.0f, 1.0f);
    sequence.Append(child).AppendCallback(Note("sequence end"));
    // The second argument completes the tweens instead of just dropping them: value jumps to 10,
    // point.x to 5, and "a" is logged. The sequence itself does not belong to this target and
    // stays active.
    manager.KillAll(a, true);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(point.x, 5.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    Step(2.0f);  // the sequence runs on without its killed tween
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "sequence end"}));
    manager.KillAll(nullptr);
    EXPECT_EQ(manager.Count(), 0);  // onB completed meanwhile
}

TEST_F(TweenLifetime, CallbackKillingItsOwnTweenStopsIt) {
    TweenHandle h;
    // The callback captures h by reference and first runs inside Step, when h already holds the
    // tween.
    h = LinearTo(10.0f, 1.0f).OnUpdate([&] { h.Kill(); }).OnComplete(Note("done"));
    Step(2.0f);  // reaches the end, but the update callback kills it first
    // The value is written before the update callback runs, so the kill stops the completion but
    // not this last write.
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenLifetime, CallbackCompletingItsOwnTweenRunsTheCompletionOnce) {
    TweenHandle h;
    // Kill is called from inside the tween's own update. It jumps from 2.5 to the end and
    // completes there, and the interrupted update must not complete it again.
    h = LinearTo(10.0f, 1.0f).OnUpdate([&] { h.Kill(true); }).OnComplete(Note("done"));
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenLifetime, CallbackKillingALaterTweenKeepsItStill) {
    float other = 0.0f;
    TweenHandle second;
    // This tween completes in the same step that would carry the second one to its end. The kill
    // comes before the second tween has been advanced, so its setter never runs.
    LinearTo(20.0f, 0.5f).OnComplete([&] { second.Kill(); });
    second = engine::Tweens::To<float>({}, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenLifetime, TweenCreatedDuringUpdateStartsAtTheNextUpdate) {
    float other = 0.0f;
    TweenHandle created;
    LinearTo(10.0f, 0.5f).OnComplete([&] {
        created = engine::Tweens::To<float>({}, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f)
                      .SetEase(Ease::Linear);
    });
    Step(0.5f);
    EXPECT_TRUE(created.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f);
    // Just the new tween is left, as its creator has completed. It takes nothing from the step it
    // was born in; the next 0.5 s gives 4 * 0.5 = 2.
    EXPECT_EQ(manager.Count(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(other, 2.0f);
}

TEST_F(TweenLifetime, ClearDuringUpdateStopsEverything) {
    float other = 0.0f;
    // Empties the manager while its update is still going through the tweens, so that update must
    // stop without touching the second one.
    LinearTo(10.0f, 0.5f).OnComplete([&] { manager.Clear(); });
    engine::Tweens::To<float>({}, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenLifetime, CallbackMayReplaceItself) {
    TweenHandle h;
    h = LinearTo(10.0f, 1.0f).SetLoops(-1).OnUpdate([&] {
        calls.push_back("first");
        // Replaces the callback that is running right now. The old one must stay alive until it
        // returns, and the new one takes over at the next update.
        h.OnUpdate(Note("second"));
    });
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenLifetime, NoBoundManagerGivesADeadHandleAndALogLine) {
    engine::TweenManager other;
    {
        engine::TweenManager::Binder rebind(other);
        EXPECT_EQ(engine::TweenManager::Current(), &other);
    }
    // A Binder puts the previous manager back when its scope ends.
    EXPECT_EQ(engine::TweenManager::Current(), &manager);
    engine::TweenHandle h;
    engine::Log::CaptureBegin();
    {
        auto unbound = std::make_unique<engine::TweenManager>();
        engine::TweenManager::Binder rebind(*unbound);
        unbound.reset();  // a destroyed manager unbinds itself
        // Nothing is bound at this point, so creation fails with a log line and an inactive handle
        // instead of reaching the destroyed manager.
        h = LinearTo(10.0f, 1.0f);
    }
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_FALSE(h.IsActive());
    EXPECT_NE(log.find("no tween manager"), std::string::npos);
    EXPECT_EQ(engine::TweenManager::Current(), &manager);
}

TEST_F(TweenLifetime, MissingAccessorGivesADeadHandle) {
    engine::Log::CaptureBegin();
    // The empty getter is refused at creation: nothing is added to the manager, and the log says
    // which part was wrong.
    auto h = engine::Tweens::To<float>({}, {}, [](float) {}, 1.0f, 1.0f);
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_NE(log.find("getter"), std::string::npos);
}

TEST_F(TweenLifetime, HandleOutlivesItsManager) {
    TweenHandle h;
    {
        engine::TweenManager local;
        // Declared after the manager, so at the end of the scope the binding is undone first and
        // the manager destroyed second.
        engine::TweenManager::Binder rebind(local);
        h = LinearTo(10.0f, 1.0f);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
}
