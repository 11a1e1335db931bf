/*
 * Feeds a SkeletonState time steps by hand and checks what it reports: completions, timed events,
 * track times and poses. The fixture connects a CallbackLog to the state before each test body, so
 * most tests count or compare lines such as "complete:walk". The numbers rest on MakeTestSkeleton:
 * "walk" lasts 1 s with events at 0, 0.25 and 1 s, "open" lasts 0.5 s with one event at 0.2 s, and
 * "flash" has no length. Tests that need the order of handlers, or a handler that acts on the
 * state, add small local structs as listeners.
 */
#include <gtest/gtest.h>

#include "SkeletonTestData.hpp"
#include "engine/log/Log.hpp"

namespace engine::test {
namespace {

class SkeletonStateTest : public ::testing::Test {
protected:
    // Connecting before an animation is set matters, since an event at time 0 is reported by the
    // first step that moves the entry.
    void SetUp() override { log.Listen(state); }
    void Step(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) state.Update(seconds);
    }
    SkeletonState state{MakeTestSkeleton()};
    CallbackLog log;
};

TEST_F(SkeletonStateTest, LoopingAnimationCompletesAtEveryLoopEnd) {
    state.SetAnimation(0, "walk", true);
    Step(0.1f, 9);  // 0.9 s
    EXPECT_EQ(log.Count("complete:walk"), 0u);
    Step(0.2f);  // 1.1 s
    EXPECT_EQ(log.Count("complete:walk"), 1u);
    // Goes from 1.1 s to 3.1 s and so passes the loop ends at 2 s and 3 s, which raises the count
    // from 1 to 3.
    Step(0.5f, 4);  // 3.1 s
    EXPECT_EQ(log.Count("complete:walk"), 3u);
    // One big step across two loop ends reports both.
    Step(2.0f);
    EXPECT_EQ(log.Count("complete:walk"), 5u);
}

TEST_F(SkeletonStateTest, SinglePassCompletesOnceAndHoldsItsLastPose) {
    auto entry = state.SetAnimation(0, "open", false);
    ASSERT_NE(entry, nullptr);
    Step(0.3f);
    EXPECT_FALSE(entry->IsComplete());
    Step(0.3f);
    EXPECT_TRUE(entry->IsComplete());
    Step(1.0f, 3);
    EXPECT_EQ(log.Count("complete:open"), 1u);
    // The entry has been fed 3.6 s by now, yet its animation time stays at the 0.5 s end and no
    // further completion is logged.
    EXPECT_FLOAT_EQ(entry->GetAnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(state.GetPose().normalizedTime, 1.0f);
}

TEST_F(SkeletonStateTest, ReplacedAnimationReportsNoCompletion) {
    state.SetAnimation(0, "open", false);
    Step(0.4f);
    auto walk = state.SetAnimation(0, "walk", true);
    Step(0.4f);  // "open" would have ended here
    EXPECT_EQ(log.Count("complete:open"), 0u);
    EXPECT_EQ(state.GetCurrentAnimationName(), "walk");
    EXPECT_NEAR(walk->GetTrackTime(), 0.4f, 1e-6f);  // the new entry started at 0
}

TEST_F(SkeletonStateTest, EventsFireOncePerPassAndPerLoop) {
    state.SetAnimation(0, "walk", true);
    // 0.125 has an exact binary form, so the sixteen steps add up to exactly 2.0 and the boundary
    // checks below do not hang on rounding.
    Step(0.125f, 4);  // 0.5 s in small steps
    EXPECT_EQ(log.Count("event:walk:start"), 1u);
    EXPECT_EQ(log.Count("event:walk:step"), 1u);
    Step(0.125f, 12);  // exactly 2.0 s: two loop ends
    EXPECT_EQ(log.Count("event:walk:start"), 2u);  // loop 3 has not started when 2.0 is exactly reached
    EXPECT_EQ(log.Count("event:walk:step"), 2u);
    // An event at the very end of a pass fires as soon as that time is reached, whereas one at
    // time 0 waits until the new pass has moved. That is why "end" and "start" both stand at 2
    // here, and only "start" and "step" grow in the next step.
    EXPECT_EQ(log.Count("event:walk:end"), 2u);
    Step(0.3f);
    EXPECT_EQ(log.Count("event:walk:start"), 3u);
    EXPECT_EQ(log.Count("event:walk:step"), 3u);
}

TEST_F(SkeletonStateTest, EventAtTheEndComesBeforeTheCompletion) {
    state.SetAnimation(0, "walk", false);
    Step(1.5f);
    const std::vector<std::string> expected{"event:walk:start", "event:walk:step", "event:walk:end", "complete:walk"};
    EXPECT_EQ(log.lines, expected);
}

TEST_F(SkeletonStateTest, EventCarriesItsPayloadAndTheEntry) {
    const SkeletonEvent* seen = nullptr;
    TrackEntry* seenEntry = nullptr;
    // A local struct cannot use the test's local variables, so Probe holds pointers to them and
    // writes its findings through those.
    struct Probe {
        const SkeletonEvent** event;
        TrackEntry** entry;
        void On(TrackEntry& e, const SkeletonEvent& ev) {
            // The 0.3 s step also passes the "start" event at 0 s; the name filter keeps only the
            // one with a payload.
            if (ev.name == "step") *event = &ev, *entry = &e;
        }
    } probe{&seen, &seenEntry};
    state.animationEvent.Add(&probe, &Probe::On);
    auto entry = state.SetAnimation(0, "walk", false);
    Step(0.3f);
    // The event is read after the update has returned, so it must live as long as the skeleton
    // data and not just for the callback.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->intValue, 7);
    EXPECT_FLOAT_EQ(seen->floatValue, 0.5f);
    EXPECT_EQ(seen->stringValue, "left");
    EXPECT_EQ(seenEntry, entry.get());
}

TEST_F(SkeletonStateTest, TimeScalesMultiplyAndZeroStops) {
    auto entry = state.SetAnimation(0, "walk", true);
    state.SetTimeScale(2);
    Step(0.1f);
    EXPECT_NEAR(entry->GetTrackTime(), 0.2f, 1e-6f);
    entry->SetTimeScale(0.5f);
    // 0.1 s times the state's 2 times the entry's 0.5 gives 0.1 s, which takes the track from 0.2
    // to 0.3.
    Step(0.1f);
    EXPECT_NEAR(entry->GetTrackTime(), 0.3f, 1e-6f);
    state.SetTimeScale(0);
    Step(10.0f);
    EXPECT_NEAR(entry->GetTrackTime(), 0.3f, 1e-6f);
    EXPECT_EQ(log.Count("complete:walk"), 0u);
    state.SetTimeScale(-3);  // counts as 0
    EXPECT_EQ(state.GetTimeScale(), 0.0f);
    state.SetTimeScale(1);
    state.Update(-1.0f);  // a negative delta moves nothing
    EXPECT_NEAR(entry->GetTrackTime(), 0.3f, 1e-6f);
}

TEST_F(SkeletonStateTest, EntryGivesItsNameLoopAndEndTime) {
    auto entry = state.SetAnimation(0, "open", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetAnimationName(), "open");
    EXPECT_FALSE(entry->GetLoop());
    EXPECT_FLOAT_EQ(entry->GetAnimationEnd(), 0.5f);
    EXPECT_EQ(state.GetCurrent(0), entry.get());
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST_F(SkeletonStateTest, UnknownAnimationOrTrackChangesNothing) {
    auto walk = state.SetAnimation(0, "walk", true);
    Log::CaptureBegin();
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    // Track 0 is the one that can be played; another index is refused with null and a log line,
    // just like an unknown name.
    EXPECT_EQ(state.SetAnimation(1, "open", true), nullptr);
    const std::string logged = Log::CaptureEnd();
    EXPECT_NE(logged.find("no animation named fly"), std::string::npos);
    EXPECT_NE(logged.find("track 1"), std::string::npos);
    EXPECT_EQ(state.GetCurrent(), walk.get());
}

TEST_F(SkeletonStateTest, HandlerThatSetsAnotherAnimationStopsTheOldEntry) {
    struct Chain {
        SkeletonState* state;
        void OnComplete(TrackEntry& e) {
            if (e.GetAnimationName() == "open") state->SetAnimation(0, "walk", true);
        }
    } chain{&state};
    auto open = state.SetAnimation(0, "open", false);
    // Connected to the entry and not to the state, so it runs while the completion of "open" is
    // still being reported and swaps the entry in the middle of the update.
    open->completeEvent.Add(&chain, &Chain::OnComplete);
    // Ends 0.1 s past the end of "open"; "walk" does not receive that remainder.
    Step(0.6f);
    EXPECT_EQ(state.GetCurrentAnimationName(), "walk");
    EXPECT_FLOAT_EQ(state.GetCurrent()->GetTrackTime(), 0.0f);  // the rest of the step is not carried over
    // The state's lists come after the entry's, by which time "open" was replaced.
    EXPECT_EQ(log.Count("complete:open"), 0u);
    // The event at 0 s was not reported when "walk" was set inside the handler. It comes with the
    // first update that moves the new entry.
    Step(0.1f);
    EXPECT_EQ(log.Count("event:walk:start"), 1u);
}

TEST_F(SkeletonStateTest, EntryListsAreRaisedBeforeTheStateLists) {
    std::vector<std::string> order;
    struct Tag {
        std::vector<std::string>* order;
        std::string name;
        void On(TrackEntry&) { order->push_back(name); }
    } entryTag{&order, "entry"}, stateTag{&order, "state"};
    // The state's handler is connected first on purpose: if the order of connecting decided,
    // "state" would lead the list.
    state.completeEvent.Add(&stateTag, &Tag::On);
    auto entry = state.SetAnimation(0, "walk", true);
    entry->completeEvent.Add(&entryTag, &Tag::On);
    Step(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"entry", "state"}));
}

TEST_F(SkeletonStateTest, ZeroLengthAnimations) {
    state.SetAnimation(0, "flash", true);
    // With no length there is no distance between loop ends, so passes cannot be counted by
    // dividing time. Each update that moves time counts as one pass, here three.
    Step(0.1f, 3);
    EXPECT_EQ(log.Count("complete:flash"), 3u);  // one pass per update, never a hang
    EXPECT_EQ(log.Count("event:flash:pop"), 3u);
    state.SetAnimation(0, "flash", false);
    state.Update(0);  // stopped time does not complete it
    EXPECT_EQ(log.Count("complete:flash"), 3u);
    // Without looping the first moving update completes the entry and the second adds nothing, so
    // the count goes from 3 to 4.
    Step(0.1f, 2);
    EXPECT_EQ(log.Count("complete:flash"), 4u);
    // Time divided by length would be 0/0 here; the pose must give 0 and not a NaN.
    EXPECT_FLOAT_EQ(state.GetPose().normalizedTime, 0.0f);
}

TEST_F(SkeletonStateTest, HugeStepReportsABoundedNumberOfLoops) {
    state.SetAnimation(0, "walk", true);
    // Ten million loop ends lie within this step. Reporting each of them would stall the update,
    // so the count is capped.
    state.Update(1e7f);
    EXPECT_GT(log.Count("complete:walk"), 0u);
    EXPECT_LE(log.Count("complete:walk"), 101u);
}

TEST_F(SkeletonStateTest, UpdateFromInsideACallbackIsIgnored) {
    struct Nested {
        SkeletonState* state;
        int calls = 0;
        void On(TrackEntry&, const SkeletonEvent&) {
            ++calls;
            // If this were carried out, the track would run far past 0.3 s while the outer update
            // is still raising events. The track time checked below shows that it has no effect.
            state->Update(5.0f);
        }
    } nested{&state};
    state.animationEvent.Add(&nested, &Nested::On);
    auto entry = state.SetAnimation(0, "open", false);
    Step(0.3f);
    EXPECT_EQ(nested.calls, 1);
    EXPECT_NEAR(entry->GetTrackTime(), 0.3f, 1e-6f);
}

TEST_F(SkeletonStateTest, PoseShowsTheCurrentPass) {
    state.SetAnimation(0, "walk", true);
    // After 1.25 s one whole loop is taken off, so time is 0.25, while trackTime keeps counting
    // across loops.
    Step(0.25f, 5);  // 1.25 s
    const SkeletonPose pose = state.GetPose();
    EXPECT_EQ(pose.kind, "testkind");
    EXPECT_EQ(pose.animation, "walk");
    EXPECT_NEAR(pose.time, 0.25f, 1e-5f);
    EXPECT_NEAR(pose.normalizedTime, 0.25f, 1e-5f);
    EXPECT_NEAR(pose.trackTime, 1.25f, 1e-5f);
    EXPECT_TRUE(pose.loop);
    state.ClearTrack();
    EXPECT_TRUE(state.GetPose().animation.empty());
}

}  // namespace
}  // namespace engine::test
