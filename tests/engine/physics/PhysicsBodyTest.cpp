/*
 * Checks how rigid bodies, colliders and a hinge move when simulated in small worlds. A typical
 * test builds its objects through a PhysicsFixture, runs a fixed number of steps and compares
 * transform and body with values worked out by hand. Position travels both ways: a step writes the
 * body's result to the transform, while a transform written by code reaches the body only at the
 * next step, so the number of steps between a write and a check matters. Collider bounds and drawn
 * positions are expected to follow a transform write without a step.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

using namespace engine;

namespace {
// The step length that the expected values assume. At speed 5 a body covers 5 * 0.02 = 0.1 per
// step.
constexpr float DT = 0.02f;

// Drives a tween manager after Update, as the engine does.
struct TweenDriver : RuntimeSystem {
    TweenManager manager;
    // Built from manager, so it must stay declared after it: members are initialised in
    // declaration order and destroyed in reverse.
    TweenManager::Binder binder{manager};
    void AfterUpdate() override { manager.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }
};
}  // namespace

TEST(PhysicsBody, GravityTimesScaleAndAOneStepForce) {
    PhysicsFixture f;
    Object* o = f.Make("o", {0, 10});
    auto* rb = f.Body(o);
    f.Circle(o, 0.5f);
    rb->SetMass(2);
    rb->SetGravityScale(3);
    f.Steps(1);
    // Mass 2 does not enter here, as gravity accelerates all masses alike: -9.81 * 3 * 0.02 =
    // -0.5886.
    EXPECT_NEAR(rb->GetVelocity().y, -9.81f * 3 * DT, 1e-4f);
    // The step updates velocity first and moves with the new value, so the first step already
    // drops the body by 0.5886 * 0.02 = 0.0118. Moving with the old velocity would leave it at 10.
    EXPECT_NEAR(o->GetTransform().GetPosition().y, 10 - 9.81f * 3 * DT * DT, 1e-4f);
    rb->SetVelocity({0, 0});
    rb->SetGravityScale(0);
    rb->AddForce({100, 0});
    f.Steps(1);
    EXPECT_NEAR(rb->GetVelocity().x, 100 * DT / 2, 1e-4f);  // dv = F dt / m, once
    // No force is added before this step. The velocity stays at 1, which shows that a force is
    // used up by the step that applies it.
    f.Steps(1);
    EXPECT_NEAR(rb->GetVelocity().x, 100 * DT / 2, 1e-4f);
}

TEST(PhysicsBody, TransformSetByCodeMovesTheBodyAtTheNextStepKeepingVelocity) {
    PhysicsFixture f;
    Object* o = f.Ball({0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    f.Steps(1);
    o->GetTransform().SetPosition({10, 4});
    EXPECT_NEAR(rb->GetPosition().x, 0.02f, 1e-5f);  // the body waits for the step
    // The step first takes over the written position and then moves on from it: 10 + 1 * 0.02 =
    // 10.02.
    f.Steps(1);
    EXPECT_NEAR(rb->GetPosition().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->GetPosition().y, 4, 1e-4f);
    EXPECT_NEAR(rb->GetVelocity().x, 1, 1e-5f);
}

TEST(PhysicsBody, FrozenXBlocksSimulatedMotionOnly) {
    PhysicsFixture f;
    f.Floor();
    Object* ball = f.Ball({0, 0.5f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetConstraints(RigidbodyConstraints2D::FreezeXAndRotation);
    // A heavy box slides into the ball from the side.
    Object* box = f.Make("box", {-3, 0.5f}, PhysicsLayers::GROUND);
    f.Body(box)->SetVelocity({8, 0});
    box->GetComponent<Rigidbody2D>()->SetMass(50);
    f.Box(box, {1, 1});
    rb->SetVelocity({5, 0});  // ignored on a frozen axis
    // 40 steps last 0.8 s, in which the unhindered box would travel 6.4 units, well past the ball.
    // Held by the frozen axis, the ball stops it near x = -1, the ball's radius of 0.5 plus the
    // box's half width of 0.5.
    f.Steps(40);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 0, 1e-3f);
    EXPECT_LT(box->GetTransform().GetPosition().x, -0.9f);  // stopped by the ball
    // Falls freely along y.
    ball->GetTransform().SetPosition({0, 5});
    // From rest, ten steps drop the ball about 9.81 * 0.02 * 0.02 * 55 = 0.22, so it ends near
    // 4.78.
    f.Steps(10);
    EXPECT_LT(ball->GetTransform().GetPosition().y, 4.9f);
    // A direct move still applies.
    ball->GetTransform().SetPosition({7, 5});
    f.Steps(1);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 7, 1e-3f);
    // Further steps show that the frozen axis now holds the new x and does not pull the ball back
    // to 0.
    f.Steps(5);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 7, 1e-3f);
    // Unfreezing gives the axis back.
    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    rb->SetVelocity({5, 0});
    f.Steps(1);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 7.1f, 1e-3f);
}

TEST(PhysicsBody, BallRidesATweenedPlatformSidewaysWithXFrozen) {
    PhysicsFixture f;
    TweenDriver tweens;
    f.runtime.AddSystem(&tweens);
    Object* platform = f.Make("platform", {0, 0}, PhysicsLayers::GROUND);
    f.Box(platform, {4, 1});
    Object* ball = f.Ball({0, 1});
    // With x frozen, friction cannot drag the ball along, so the sideways motion has to come from
    // its parent.
    ball->GetComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints2D::FreezeXAndRotation);
    f.Steps(30);  // settle on the platform
    float restY = ball->GetTransform().GetPosition().y;
    EXPECT_NEAR(restY, 1.0f, 0.02f);
    ball->SetParent(platform);  // the carrier takes the ball
    Transform* pt = &platform->GetTransform();
    Tweens::To<float>(platform->Life(), [pt] { return pt->GetPosition().x; },
                      [pt](float x) { pt->SetPosition({x, 0}); }, 6.0f, 1.0f)
        .SetEase(Ease::Linear);
    // 60 steps last 1.2 s, longer than the one second tween, so the platform has reached 6 and
    // come to rest before the checks.
    f.Steps(60);
    EXPECT_NEAR(pt->GetPosition().x, 6, 1e-3f);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 6, 0.05f);
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, restY, 0.02f);
    // The driver is declared after the fixture and so destroyed before it. The runtime was given
    // its address and has to drop it while the driver still exists.
    f.runtime.RemoveSystem(&tweens);
}

TEST(PhysicsBody, BodyUnderAMovingBodyRidesIt) {
    PhysicsFixture f;
    Object* cart = f.Make("cart", {0, 0});
    auto* cartBody = f.Body(cart, RigidbodyType2D::Kinematic);
    f.Box(cart, {4, 1});
    Object* ball = f.Ball({0, 1}, "ball");
    ball->SetParent(cart);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    cartBody->SetVelocity({5, 0});
    // One second at speed 5 moves the cart 5 units, 0.1 per step. The ball's tolerance of 0.15
    // therefore allows a lag of one step but not of two.
    f.Steps(50);
    EXPECT_NEAR(cart->GetTransform().GetPosition().x, 5, 1e-3f);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 5, 0.15f);  // one step behind at most
}

TEST(PhysicsBody, SimulationOffKeepsVelocityAndLetsTheTransformBeMoved) {
    PhysicsFixture f;
    Object* o = f.Ball({0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetSimulated(false);
    rb->SetVelocity({0, 3});
    f.Steps(5);
    EXPECT_FLOAT_EQ(o->GetTransform().GetPosition().y, 0);
    o->GetTransform().SetPosition({2, 2});
    f.Steps(2);
    EXPECT_FLOAT_EQ(o->GetTransform().GetPosition().x, 2);  // not pulled back by the body
    // Gravity was still on during the steps without simulation, yet the velocity is expected to be
    // exactly 3 afterwards. The scale is set to 0 before the next step so that only this velocity
    // moves the ball, from 2 to 2.06.
    rb->SetSimulated(true);
    rb->SetGravityScale(0);
    f.Steps(1);
    EXPECT_NEAR(o->GetTransform().GetPosition().y, 2 + 3 * DT, 1e-4f);
}

TEST(PhysicsBody, BodyTypeSwitchesAtRunTime) {
    PhysicsFixture f;
    Object* o = f.Make("o", {0, 5});
    auto* rb = f.Body(o, RigidbodyType2D::Kinematic);
    f.Box(o, {1, 1});
    f.Steps(5);
    EXPECT_FLOAT_EQ(o->GetTransform().GetPosition().y, 5);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    f.Steps(5);
    EXPECT_LT(o->GetTransform().GetPosition().y, 5);
}

TEST(PhysicsBody, InterpolationDrawsBetweenTheLastTwoSteps) {
    PhysicsFixture f;
    Object* o = f.Ball({0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({10, 0});
    rb->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    f.Steps(2);  // steps at x = 0.2 and 0.4
    // Halfway between the last two steps: 0.2 + 0.5 * (0.4 - 0.2) = 0.3.
    EXPECT_NEAR(rb->GetDrawPosition(0.5f).x, 0.3f, 1e-4f);
    EXPECT_NEAR(rb->GetDrawPosition(1.0f).x, 0.4f, 1e-4f);
    f.runtime.Frame(0.01);  // half a step of game time, no step
    EXPECT_NEAR(PhysicsWorld2D::InterpolationFraction(), 0.5f, 1e-4f);
    // A write by code shows at once.
    o->GetTransform().SetPosition({9, 9});
    // A fraction of 0.5 would give a point between the old place and 9 if the earlier step still
    // counted, so the write has to replace both ends of the blend.
    EXPECT_FLOAT_EQ(rb->GetDrawPosition(0.5f).x, 9);
    rb->SetInterpolation(RigidbodyInterpolation2D::None);
    f.Steps(1);
    // The ball still moves 0.2 per step, so a blend at 0.5 would lag the transform by 0.1.
    // Equality shows that the fraction is ignored.
    EXPECT_FLOAT_EQ(rb->GetDrawPosition(0.5f).x, o->GetTransform().GetPosition().x);
}

TEST(PhysicsBody, HingeJointHoldsItsAngleLimits) {
    PhysicsFixture f;
    Object* arm = f.Make("arm", {1, 0});
    auto* rb = f.Body(arm);
    f.Box(arm, {2, 0.2f});
    auto* hinge = arm->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});  // the arm's left end, at the world origin
    hinge->SetLimits({-30, 30});
    hinge->SetUseLimits(true);
    EXPECT_FLOAT_EQ(hinge->GetLimits().min, -30);
    f.Steps(1);
    EXPECT_TRUE(hinge->IsConnected());
    // No other body is given to the hinge, so it pins the arm to the world. Gravity swings the arm
    // clockwise until the lower limit stops it.
    f.Steps(100);
    EXPECT_NEAR(hinge->GetJointAngle(), -30, 1.5f);
    // The joint angle is signed, but the body reports its rotation from 0 up to 360, so -30 reads
    // as 330.
    EXPECT_NEAR(rb->GetRotation(), 330, 1.5f);
    hinge->SetLimits({20, -60});  // swapped into order
    EXPECT_FLOAT_EQ(hinge->GetLimits().min, -60);
    EXPECT_FLOAT_EQ(hinge->GetLimits().max, 20);
    // The limits changed on a live joint, so the arm drops on from -30 to the new minimum of -60,
    // which reads as 300.
    f.Steps(100);
    EXPECT_NEAR(hinge->GetJointAngle(), -60, 1.5f);
    EXPECT_NEAR(arm->GetTransform().GetRotation(), 300, 1.5f);
}

TEST(PhysicsBody, BoundsFollowTheTransformAtOnceAndZeroScaleKeepsAMinimalShape) {
    PhysicsFixture f;
    Object* o = f.Make("o", {2, 3});
    auto* box = f.Box(o, {2, 1}, true);
    box->SetOffset({1, 0});
    Bounds b = box->GetBounds();
    // No step has run, so the bounds come from the transform: x = 2 plus the offset 1.
    EXPECT_NEAR(b.center.x, 3, 1e-5f);
    EXPECT_NEAR(b.size.x, 2, 1e-5f);
    o->GetTransform().SetLocalRotation(90);
    b = box->GetBounds();
    // The quarter turn swings the offset from (1, 0) to (0, 1), giving the centre (2, 4), and
    // swaps the sides from 2 x 1 to 1 x 2.
    EXPECT_NEAR(b.center.x, 2, 1e-5f);
    EXPECT_NEAR(b.center.y, 4, 1e-5f);
    EXPECT_NEAR(b.size.x, 1, 1e-5f);
    EXPECT_NEAR(b.Extents().y, 1, 1e-5f);
    o->GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FLOAT_EQ(box->GetBounds().size.x, 0);
    EXPECT_FLOAT_EQ(box->GetBounds().size.y, 0);
    auto* circle = f.Circle(o, 1);
    EXPECT_FLOAT_EQ(circle->GetBounds().size.x, 0);
    f.Steps(2);  // Box2D keeps a tiny shape: stepping survives
    o->GetTransform().SetLocalScale({-2, 1, 1});
    // The sign of the scale drops out: radius 1 times 2 gives a diameter of 4.
    EXPECT_NEAR(circle->GetBounds().size.x, 4, 1e-5f);
    f.Steps(1);
    // The point lies 1.9 above the object, inside the circle's radius of 2. The box now reaches
    // only up to y = 3, so just the circle can answer.
    EXPECT_NE(f.World().OverlapPoint({2, 4.9f}), nullptr);
}
