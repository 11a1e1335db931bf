/*
 * Runs tweens on scene objects through the whole runtime, frame by frame, instead of updating a
 * tween manager by hand. The tests cover the two clocks, the death of a tweened object, the two
 * ways to turn, and a loop without length.
 */
#include <gtest/gtest.h>

#include "../scene/SceneFixture.hpp"
#include "engine/tween/TransformTweens.hpp"

using namespace engine;

TEST(TransformTween, RuntimeAdvancesGameTweensAndHoldsThemAtTimeScaleZero) {
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    Tweens::MoveX(*o, 10, 1.0f).SetEase(Ease::Linear);
    // A turn of 360 ends at the angle it began with, so only the full-angle mode gives it any
    // distance to cover.
    Tweens::LocalRotate(*o, 360, 1.0f, Tweens::RotateMode::FullAngle).SetEase(Ease::Linear).SetUpdate(UpdateMode::Real);
    f.Frames(31);  // the first frame only starts the tweens
    // Thirty counted frames make half a second. One frame moves x by 10 / 60 = 0.17 and the angle
    // by 6 degrees, so each tolerance allows about one frame.
    EXPECT_NEAR(o->GetTransform().GetPosition().x, 5, 0.2);
    EXPECT_NEAR(o->GetTransform().GetLocalRotation(), 180, 7);  // full angle: through 180, not back to 0
    Time::SetTimeScale(0);
    f.Frames(30);
    EXPECT_NEAR(o->GetTransform().GetPosition().x, 5, 0.2);  // game tween stood still
    EXPECT_NEAR(o->GetTransform().GetLocalRotation(), 0, 1e-3);  // real tween finished its turn
}

TEST(TransformTween, DiesSilentlyWithItsObjectAndShortestRotationWraps) {
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    bool completed = false;
    Tweens::Move(*o, {5, 5, 0}, 1.0f).OnComplete([&] { completed = true; });
    o->GetTransform().SetLocalRotation(350);
    Object* r = f.runtime.CreateObject("r");
    r->GetTransform().SetLocalRotation(350);
    Tweens::LocalRotate(*r, 10, 0.2f).SetEase(Ease::Linear);
    f.Frames(2);
    f.runtime.Destroy(o);
    // Far longer than the 1 s move, so its completion would have run by now had the object lived.
    f.Frames(120);
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.runtime.Tweens().Count(), 0);
    EXPECT_NEAR(r->GetTransform().GetLocalRotation(), 10, 1e-3);  // went up through 0, the short way
}

TEST(TransformTween, ZeroLengthInfiniteLoopDoesNotHangTheFrame) {
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    int loops = 0;
    Tweens::ScaleX(*o, 2, 0).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++loops; });
    f.Frames(5);
    EXPECT_GE(loops, 1);
    // The bound ties the number of updates to the five frames; looping until some time was used up
    // would never end at length zero.
    EXPECT_LE(loops, 10);
}
