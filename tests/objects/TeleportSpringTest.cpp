/*
 * Runs the prepared level pieces in the physics world: gates, springs, zoom zones, hints and
 * thinking bubbles. A test places templates, puts balls or boxes in their zones, steps the
 * simulation and reads back positions, speeds, parents and flags. Zones notice a moved object
 * during the steps, so each move is followed by some before a check. Several tests turn gravity
 * off so that an object keeps its course or hovers in a zone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectsFixture.hpp"
#include "core/MainModel.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "objects/ObjectBubbleThinking.hpp"
#include "objects/ObjectHint.hpp"
#include "objects/ObjectRules.hpp"
#include "objects/ObjectSprings.hpp"
#include "objects/ObjectTeleport.hpp"
#include "objects/ObjectZoomCamera.hpp"
#include "ball/CameraMovement.hpp"
#include "engine/draw/Camera2D.hpp"
#include "play/GameController.hpp"

using namespace engine;
using namespace velspan;

namespace {

struct GateFixture : velspan::testing::ObjectsFixture {
    void SetUp() override {
        ObjectsFixture::SetUp();
        // Health is static and would otherwise carry over from an earlier test.
        MainModel::health = 100;
    }
    // Fifty steps make a second. Adding 0.5 rounds to the nearest step, so 0.3 s gives 15 even if
    // the product falls just short of it.
    void Seconds(double s) { Steps(static_cast<int>(s * 50 + 0.5)); }
    // A purple gate at (0, 5) sending to an orange one at (10, 5): both leave towards +x.
    void Gates() {
        m_a = Place("teleport-purple", {0, 5})->GetComponent<ObjectTeleport>();
        m_b = Place("teleport-orange", {10, 5})->GetComponent<ObjectTeleport>();
    }
    // Sends the object into gate A with this velocity and lets it arrive.
    static void Launch(Object* o, Rigidbody2D* body, Vector2 at, Vector2 velocity) {
        // With gravity and drag off the body keeps its velocity until something acts on it, so the
        // speed on arrival can be compared with the speed given here. Both stay off afterwards.
        o->GetTransform().SetPosition({at.x, at.y, 0});
        body->SetGravityScale(0);
        body->SetLinearDrag(0);
        body->SetVelocity(velocity);
    }
    ObjectTeleport* m_a = nullptr;
    ObjectTeleport* m_b = nullptr;
};

}  // namespace

TEST_F(GateFixture, BallBoxAndRollerArriveAtThePartnerGateAtTheSameSpeedAlongItsExit) {
    Gates();
    for (const char* what : {"ball", "box", "monster-follow"}) {
        SCOPED_TRACE(what);
        Object* o = nullptr;
        Rigidbody2D* body = nullptr;
        if (std::string(what) == "ball") {
            Player* ball = Ball(PlayerType::Red, {-20, 20});
            o = &ball->GetObject();
            body = &Body(ball);
        } else {
            o = Place(what, {-20, 20});
            body = o ? o->GetComponent<Rigidbody2D>() : nullptr;
        }
        ASSERT_TRUE(o && body);
        // Read before the trip, because the gate shrinks and grows what it sends.
        const Vector3 scale = o->GetTransform().GetLocalScale();
        Steps(1);
        // The length of (3, 4) is 5, so the object should leave with about (5, 0): same speed, new
        // direction.
        Launch(o, body, {-1.5f, 5}, {3, 4});  // speed 5, running into gate A from its left
        bool arrived = false;
        // Thirty steps are 0.6 s. At 3 units a second along x the object would get from -1.5 to
        // about 0.3 by itself, so passing 9 means it was sent.
        for (int i = 0; i < 30 && !arrived; ++i) {
            Steps(1);
            arrived = o->GetTransform().GetPosition().x > 9;
        }
        ASSERT_TRUE(arrived);
        const Vector2 v = body->GetVelocity();
        EXPECT_NEAR(v.Length(), 5, 0.3f);
        EXPECT_NEAR(v.y, 0, 0.3f) << "leaves along the gate's exit, +x";
        EXPECT_GT(v.x, 0);
        // Time to grow back, and for gate B to act if it were going to; a return trip would put
        // the object near x = 0.
        Seconds(0.2);
        EXPECT_NEAR(o->GetTransform().GetLocalScale().x, scale.x, 1e-4f) << "grown back to its size";
        EXPECT_FALSE(m_b->IsGrowing(o));
        EXPECT_GT(o->GetTransform().GetPosition().x, 10) << "gate B did not send it back";
        // Clears the exit for the next kind; the step lets the removal take effect.
        Runtime().Destroy(o);
        Steps(1);
    }
}

TEST_F(GateFixture, GateIgnoresWhatItSentUntilItLeavesTheExitZoneAndPassesOtherThings) {
    Gates();
    Object* coin = Place("coin", {0, 5});
    Steps(2);
    EXPECT_NEAR(coin->GetTransform().GetPosition().x, 0, 1e-4f) << "a coin stays where it is";

    Player* ball = Ball(PlayerType::Red, {-20, 20});
    Steps(1);
    Launch(&ball->GetObject(), &Body(ball), {-1.5f, 5}, {5, 0});
    Steps(14);  // in, across and grown
    EXPECT_GT(ball->GetTransform().GetPosition().x, 9);
    EXPECT_FALSE(m_a->IsIgnoring(&ball->GetObject())) << "it arrived away from A's safe zone";
    EXPECT_TRUE(m_b->IsIgnoring(&ball->GetObject())) << "standing in B's safe zone, B does not send it on";
    // Moved by hand, so the gate learns of the exit only in the steps that follow.
    ball->GetTransform().SetPosition({-25, 20, 0});
    Steps(2);
    EXPECT_FALSE(m_b->IsIgnoring(&ball->GetObject())) << "leaving B's exit zone frees it";
}

TEST_F(GateFixture, ABallRidingABoxThatIsSentIsLetGoOfAndStaysBehind) {
    Gates();
    Player* ball = Ball(PlayerType::Red, {-20, 20});
    Steps(1);
    Body(ball).SetGravityScale(0);
    MoveTo(ball, {-2.6f, 5});
    Object* box = Place("box", {-1.2f, 5});  // its zone already in gate A's entry
    box->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ObjectRules::TakeOnCarrier(*ball, *box);  // riding it, as the ball pushing it does
    // Were the ball still a child of the box, it would be carried ten units along and scaled with
    // it. Its place and scale below show that it was let go before the box was moved.
    Seconds(0.3);
    EXPECT_GT(box->GetTransform().GetPosition().x, 9) << "the box went through";
    EXPECT_NE(ball->GetObject().GetParent(), box);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, -2.6f, 0.2f) << "the ball stays where it was, on the sending side";
    EXPECT_NEAR(ball->GetTransform().GetLossyScale().x, 1, 1e-4f) << "never shrunk and grown with the box";
}

TEST_F(GateFixture, GateWhoseKeysMatchItselfSendsNowhere) {
    // The key is changed in the document, before the gate is built. This is the only gate in the
    // scene, so m_b stays null here.
    m_a = Place("teleport-purple", {0, 5}, Field("ObjectTeleport", "m_publicKey", "PURPLE"))->GetComponent<ObjectTeleport>();
    Player* ball = Ball(PlayerType::Red, {-20, 20});
    Steps(1);
    Launch(&ball->GetObject(), &Body(ball), {-1.5f, 5}, {5, 0});
    Steps(10);
    EXPECT_LT(ball->GetTransform().GetPosition().x, 2) << "it rolled through, not re-placed";
    EXPECT_FALSE(m_a->IsGrowing(&ball->GetObject()));
}

TEST_F(GateFixture, SpringLaunchesAlongItsUpAxisAndBlocksTheOthersWhileItHoldsTheBall) {
    Floor();
    Object* straight = Place("spring", {0, 0});
    Object* tilted = Place("spring", {8, 0});
    // Turned by -30 degrees, the up axis is about (0.5, 0.87).
    tilted->GetTransform().SetRotation(-30);  // up axis leaning towards +x
    Player* red = Ball(PlayerType::Red, {0, 1.4f});
    Player* blue = Ball(PlayerType::Blue, {30, 0.6f});
    bool launched = false;
    for (int i = 0; i < 20 && !launched; ++i) {
        Steps(1);
        // A falling ball has a negative y speed, so a value above 10 can only come from the
        // spring.
        launched = Body(red).GetVelocity().y > 10;
    }
    ASSERT_TRUE(launched);
    EXPECT_NEAR(Body(red).GetVelocity().x, 0, 0.5f) << "straight up";
    // A low ceiling keeps the red ball on its spring: the spring holds it.
    Block(GameConstant::TAG_GROUND, {0, 1.8f}, {2, 1});
    // MoveTo also zeroes the velocity, so the ball starts its stay on the spring from rest.
    MoveTo(red, {0, 0.6f});
    Steps(2);
    // Nothing has touched the tilted spring yet; its flag was set by the ball on the other one.
    EXPECT_TRUE(tilted->GetComponent<ObjectSprings>()->m_collid) << "every spring is blocked";
    MoveTo(blue, {8, 1.2f});
    Steps(3);
    EXPECT_LT(Body(blue).GetVelocity().y, 5) << "a blocked spring does not launch";
    MoveTo(red, {-20, 0.6f});
    Steps(2);
    EXPECT_FALSE(tilted->GetComponent<ObjectSprings>()->m_collid) << "the red ball left its spring";
    // Blue is taken away and brought back so that the spring sees a fresh entry after the release.
    MoveTo(blue, {30, 0.6f});
    Steps(3);
    MoveTo(blue, {8.2f, 1.2f});
    launched = false;
    for (int i = 0; i < 10 && !launched; ++i) {
        Steps(1);
        launched = Body(blue).GetVelocity().y > 10;
    }
    ASSERT_TRUE(launched) << "entering again after the release launches";
    const Vector2 v = Body(blue).GetVelocity();
    // x comes first in atan2, so the angle is measured from straight up towards +x: a velocity of
    // (5, 8.66) gives 30. The 6 degrees leave room for gravity, which still pulls on blue.
    EXPECT_NEAR(std::atan2(v.x, v.y) * 180 / 3.14159265f, 30, 6) << "along the tilted spring's up axis";
    (void)straight;
}

TEST_F(GateFixture, SpringThatHeldABallWhichVanishedFreesTheOthers) {
    Floor();
    Place("spring", {0, 0});
    Object* other = Place("spring", {8, 0});
    Block(GameConstant::TAG_GROUND, {0, 1.8f}, {2, 1});  // keeps the ball on the spring
    Player* red = Ball(PlayerType::Red, {0, 0.6f});
    Steps(3);
    ASSERT_TRUE(other->GetComponent<ObjectSprings>()->m_collid);
    red->GetObject().SetActive(false);  // a ball taken off the level sends no exit
    // No exit arrives, so the holding spring has to notice by itself, within these steps, that its
    // ball is gone.
    Steps(2);
    EXPECT_FALSE(other->GetComponent<ObjectSprings>()->m_collid);
}

TEST_F(GateFixture, ZoomZoneZoomsForTheFirstBallInAndBackForTheLastOut) {
    std::vector<float> zooms;
    // The handler writes to a local vector through a static event, so it must be removed before
    // the test ends. Remove needs the same owner and number as Add.
    GameController::zoomCameraEvent.Add(this, 9, [&](float ratio, float) { zooms.push_back(ratio); });
    Place("zoom-zone", {0, 10});
    Player* red = Ball(PlayerType::Red, {30, 0.6f});
    Player* blue = Ball(PlayerType::Blue, {34, 0.6f});
    Body(red).SetGravityScale(0);
    Body(blue).SetGravityScale(0);
    Steps(1);
    MoveTo(red, {0, 10});
    Steps(2);
    MoveTo(blue, {1, 10});
    Steps(2);
    // The ball that came first leaves first. The zone holds 1, 2, then 1 ball, so nothing is sent
    // until blue leaves too, when -1 asks for the zoom back.
    MoveTo(red, {30, 10});
    Steps(2);
    EXPECT_EQ(zooms, (std::vector<float>{1.5f})) << "one zoom while any ball is in";
    MoveTo(blue, {34, 10});
    Steps(2);
    EXPECT_EQ(zooms, (std::vector<float>{1.5f, -1}));
    GameController::zoomCameraEvent.Remove(this, 9);
}

TEST_F(GateFixture, HintShowsWhileABallStaysOnceItsTimeHasPassed) {
    Object* hint = Place("hint", {0, 10}, Field("ObjectHint", "m_time", 1.0));
    Object* arrow = hint->GetComponent<ObjectHint>()->m_anim.Get();
    Player* red = Ball(PlayerType::Red, {0, 10});
    Body(red).SetGravityScale(0);
    Seconds(0.5);
    EXPECT_FALSE(arrow->IsActiveSelf()) << "too early";
    // 0.5 + 0.7 = 1.2 s in the zone, past the 1 s set above.
    Seconds(0.7);
    EXPECT_TRUE(arrow->IsActiveSelf());
    MoveTo(red, {30, 10});
    Steps(2);
    EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(GateFixture, ThinkingBubbleWaitsPlaysHoldsAndHidesAndARestartReplacesTheOldSpan) {
    Object* top = Place("thinking-bubble", {0, 10});
    auto* bubble = top->GetComponent<ObjectBubbleThinking>();
    Object* shown = bubble->m_object.Get();
    Steps(1);
    EXPECT_TRUE(shown->IsActiveSelf());
    // One whole span is 0.5 + 1 + 2 = 3.5 s, so at 2.5 s about one second is left.
    Seconds(0.5 + 1.0 + 1.0);  // wait, play (1 s), part of the 2 s hold
    EXPECT_TRUE(shown->IsActiveSelf());
    bubble->SetEnabled(false);
    bubble->SetEnabled(true);  // a new span: the old one must not hide it early
    // The old span would have ended by now, at about 3.7 s from the start, while the new one is
    // only 1.2 s old. The 2.5 s below bring the new one to 3.7 s, past its end.
    Seconds(1.2);
    EXPECT_TRUE(shown->IsActiveSelf());
    Seconds(2.5);
    EXPECT_FALSE(shown->IsActiveSelf());

    Object* off = Place("thinking-bubble", {5, 10}, Field("ObjectBubbleThinking", "m_enableThis", false));
    Steps(1);
    EXPECT_FALSE(off->GetComponent<ObjectBubbleThinking>()->m_object->IsActiveSelf());
}

TEST_F(GateFixture, ZoomZoneAndAHeldZoomShareTheCameraAndItEndsAtItsOwnZoom) {
    Object* o = Runtime().CreateObject("Main Camera");
    // Kept inactive until the lens size and the border mask are set, so the camera parts wake with
    // their final values.
    o->SetActive(false);
    o->GetTransform().SetPosition({0, 0, -10});
    auto* lens = o->AddComponent<Camera2D>();
    lens->SetOrthographicSize(4);
    o->AddComponent<CameraMovement>()->m_borderLayerMask = LayerMask::Of(PhysicsLayers::BORDER);
    o->SetActive(true);
    Place("zoom-zone", {0, 10});
    Player* red = Ball(PlayerType::Red, {30, 10});
    Body(red).SetGravityScale(0);
    Steps(1);
    MoveTo(red, {0, 10});
    Seconds(2.5);
    EXPECT_NEAR(lens->GetOrthographicSize(), 6, 0.01f) << "the zone's 1.5";
    GameController::ZoomCamera(2, 0.5f);  // the zoom button held inside the zone
    Seconds(1);
    // 4 * 2 = 8: the ratio applies to the camera's own size, not to the 6 the zone had set.
    EXPECT_NEAR(lens->GetOrthographicSize(), 8, 0.01f);
    GameController::ZoomCamera(-1, 0.5f);  // and let go
    Seconds(1);
    // -1 ends only the held zoom. The zone's is still in force, so the size returns to 4 * 1.5 = 6
    // and not to 4.
    EXPECT_NEAR(lens->GetOrthographicSize(), 6, 0.01f) << "back to the zone's zoom while the ball is in it";
    MoveTo(red, {30, 10});
    Seconds(2.5);
    EXPECT_NEAR(lens->GetOrthographicSize(), 4, 0.01f) << "the camera's own zoom once the ball is out";
}

TEST_F(GateFixture, GateSendsABoxWithoutTheBallPushingIt) {
    Gates();
    Object* box = Place("box", {-20, 20});
    Player* red = Ball(PlayerType::Red, {-30, 20});
    ASSERT_TRUE(box && red);
    Rigidbody2D* boxBody = box->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(boxBody);
    Body(red).SetGravityScale(0);
    Steps(1);
    // The ball stands in the box's zone behind it, as a pusher does, while the box runs into gate A.
    Launch(box, boxBody, {-2.5f, 5}, {5, 0});
    // Unlike the riding test above, the ball is not attached by hand: standing in the box's zone
    // has to be enough.
    MoveTo(red, {-3.9f, 5});
    // Must come after MoveTo, which zeroes the velocity.
    Body(red).SetVelocity({5, 0});  // keeping up with the box, as a pusher does
    const float scale = red->GetTransform().GetLossyScale().x;
    Steps(2);
    ASSERT_EQ(red->GetObject().GetParent(), box) << "the box carries the ball in its zone";
    bool sent = false;
    for (int i = 0; i < 30 && !sent; ++i) {
        Steps(1);
        sent = box->GetTransform().GetPosition().x > 9;
    }
    ASSERT_TRUE(sent);
    // Stopped here, or at 5 units a second it could run on into gate A by itself and spoil the
    // position check.
    Body(red).SetVelocity({0, 0});
    Seconds(0.3);
    EXPECT_LT(red->GetTransform().GetPosition().x, -1) << "the ball never touched the gate: it stays on its side";
    EXPECT_NE(red->GetObject().GetParent(), box) << "the box let go of it";
    EXPECT_NEAR(red->GetTransform().GetLossyScale().x, scale, 1e-4f) << "not shrunk with the arriving box";
}
