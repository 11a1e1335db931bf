/*
 * Lets balls ride boxes, islands, rail carts and clouds in a stepped physics scene and checks how
 * they are taken in, carried and let go. The box, the island and the cart become the parent of the
 * ball's transform while it rides, so the tests read that parent to see who carries whom; the
 * cloud is followed through its state and its collider instead. A carrier is made inactive, given
 * its components and fields, and switched on last. After a ball is placed, a few physics steps
 * must run before the carrier takes notice.
 */
#include <gtest/gtest.h>

#include "ObjectPhysicsFixture.hpp"
#include "ball/InputController.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "objects/ObjectBox.hpp"
#include "objects/ObjectCarTruckle.hpp"
#include "objects/ObjectCloud.hpp"
#include "objects/ObjectIsland.hpp"

using namespace engine;
using namespace velspan;

namespace {

struct CarrierFixture : ObjectPhysicsFixture {
    Transform* ParentOf(Player* p) { return p->GetObject().GetTransform().GetParent(); }
};

}  // namespace

TEST(ObjectCarrier, BoxTakesInItsRiderAndSlidesOnlyWhileThatRiderPushes) {
    CarrierFixture f;
    f.Floor();
    Object* box = f.Make("box", {0, 0.75f}, PhysicsLayers::TRIGGER, nullptr, false);
    box->SetTag(GameConstant::TAG_OBJECT_BOX);
    box->GetTransform().SetLocalScale({-1, 1, 1});  // mirrored: it slides away from its pusher
    auto* body = box->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    f.Box(box, {3, 2.5f}, true);
    auto* objectBox = box->AddComponent<ObjectBox>();
    objectBox->m_rigidbody = body;
    box->SetActive(true);

    Player* a = f.Ball({-0.5f, 0.5f}, PlayerType::Red);
    Player* b = f.Ball({0.8f, 0.5f}, PlayerType::Blue);
    f.Steps(2);
    EXPECT_EQ(f.ParentOf(a), &box->GetTransform());
    EXPECT_EQ(f.ParentOf(b), &box->GetTransform());
    EXPECT_EQ(objectBox->GetCounter(), 2);

    // Nothing ahead: no slide. Something ahead: 2 units/s, the pusher keeping its world place.
    const Vector3 aAt = a->GetObject().GetTransform().GetPosition();
    auto* aMoves = a->m_controller.Get();
    // The event is raised by hand and the box's position read with no step in between, so a push
    // has to act at once, inside the handler.
    aMoves->moveEvent.Raise(1, "", a->GetObject().GetTransform());
    EXPECT_FLOAT_EQ(box->GetTransform().GetPosition().x, 0);
    // This frame sets the time step the next push works with: 2 units/s for 0.02 s is the 0.04
    // expected below. x0 is read after it, so only the push itself is measured.
    f.runtime.Frame(0.02);
    const float x0 = box->GetTransform().GetPosition().x;
    aMoves->moveEvent.Raise(1, GameConstant::TAG_WALL, a->GetObject().GetTransform());
    EXPECT_NEAR(box->GetTransform().GetPosition().x - x0, 0.04f, 1e-4f);
    // The pusher is a child of the box and would be dragged 0.04 along with it; the box has to put
    // it back at the world place noted before the push.
    EXPECT_NEAR(a->GetObject().GetTransform().GetPosition().x, aAt.x, 1e-4f);

    // The first rider leaves: its pushes no longer move the box; the other rider's still do.
    a->GetObject().GetTransform().SetPosition({-6, 0.5f, 0});
    f.Steps(2);
    EXPECT_EQ(objectBox->GetCounter(), 1);
    EXPECT_NE(f.ParentOf(a), &box->GetTransform());
    const float x1 = box->GetTransform().GetPosition().x;
    aMoves->moveEvent.Raise(1, GameConstant::TAG_WALL, a->GetObject().GetTransform());
    EXPECT_FLOAT_EQ(box->GetTransform().GetPosition().x, x1);
    // A move of -1 slides the box 0.04 the other way. x1 still serves as the base because the push
    // of the ball that left changed nothing.
    b->m_controller->moveEvent.Raise(-1, GameConstant::TAG_WALL, b->GetObject().GetTransform());
    EXPECT_NEAR(box->GetTransform().GetPosition().x - x1, -0.04f, 1e-4f);
}

TEST(ObjectCarrier, IslandCarriesAStandingBallAlongItsPathAndLetsItGo) {
    CarrierFixture f;
    f.Floor(-10);
    Object* island = f.Make("island", {0, 0}, PhysicsLayers::DEFAULT, nullptr, false);
    Object* body = f.Make("body", {0, 0}, PhysicsLayers::GROUND, island);
    f.Box(body, {3, 0.5f});
    // The trigger rests on the body: the body's box ends at y = 0.25 and the trigger spans 0.25 to
    // 0.75. Being the body's child, it travels along and keeps the ball inside.
    Object* floor = f.Make("floor trigger", {0, 0.5f}, PhysicsLayers::TRIGGER, body);
    f.Box(floor, {2.6f, 0.5f}, true);
    floor->AddComponent<ObjectIslandFloor>();
    auto* mover = island->AddComponent<ObjectIsland>();
    mover->m_body = body;
    mover->m_path = {{0, 0, 0}, {8, 0, 0}};
    mover->m_moveTime = 4;
    island->SetActive(true);

    Player* ball = f.Ball({0, 0.8f});
    f.Steps(10);
    EXPECT_EQ(f.ParentOf(ball), &body->GetTransform());
    // Ten steps of 0.02 s and these 2 s make 2.2 s; 8 units in 4 s is 2 units/s, hence 4.4.
    f.Seconds(2);
    const float bodyX = body->GetTransform().GetPosition().x;
    EXPECT_NEAR(bodyX, 4.4f, 0.15f) << "2.2 s into a 4 s pass of 8 units";
    EXPECT_NEAR(f.PosOf(ball).x, bodyX, 0.1f) << "rides along";
    // Lifted off the island: given back to its own parent.
    ball->GetObject().GetTransform().SetPosition({bodyX, 5, 0});
    f.Steps(2);
    EXPECT_NE(f.ParentOf(ball), &body->GetTransform());
}

// The path keeps its default, so the mover has a body but nowhere to take it. The start lies off
// the origin, so a body pulled to (0, 0) would be noticed.
TEST(ObjectCarrier, IslandWithAnEmptyPathStaysPut) {
    CarrierFixture f;
    Object* island = f.Make("island", {3, 2}, PhysicsLayers::DEFAULT, nullptr, false);
    Object* body = f.Make("body", {3, 2}, PhysicsLayers::GROUND, island);
    island->AddComponent<ObjectIsland>()->m_body = body;
    island->SetActive(true);
    f.Seconds(3);
    EXPECT_EQ(body->GetTransform().GetPosition(), (Vector3{3, 2, 0}));
}

namespace {

// A cart at the middle of a rail whose width the test picks. The pointers stay null until MakeCart
// runs. Right and Left raise the static input events directly, one press of the red player per
// count.
struct CartFixture : CarrierFixture {
    Object* cart = nullptr;
    ObjectCarTruckle* truckle = nullptr;
    SpriteRenderer* rail = nullptr;

    void MakeCart(float railWidth) {
        Floor();
        Object* railObject = Make("rail", {0, 0.1f});
        rail = railObject->AddComponent<SpriteRenderer>();
        rail->SetSize({railWidth, 0.2f});
        cart = Make("cart", {0, 0.8f}, PhysicsLayers::TRIGGER, nullptr, false);
        Box(cart, {2, 1.2f}, true);
        truckle = cart->AddComponent<ObjectCarTruckle>();
        truckle->m_truckle = cart;
        truckle->m_line = rail;
        Object* wheel = Make("wheel", {-0.6f, 0.3f}, PhysicsLayers::DEFAULT, cart);
        truckle->m_wheelLeft = wheel;
        cart->SetActive(true);
    }
    void Right(int n) {
        for (int i = 0; i < n; ++i) InputController::rightAction.Raise(PlayerType::Red);
    }
    void Left(int n) {
        for (int i = 0; i < n; ++i) InputController::leftAction.Raise(PlayerType::Red);
    }
};

}  // namespace

TEST(ObjectCarrier, CartTargetStaysOnTheRail) {
    struct Case {
        float railWidth;
        int rights, lefts;
        float target;  // relative to the start
    };
    // A press moves the target by 0.1, and the rows fit a range from the start to railWidth - 2.3
    // beyond it. For width 5 that is 2.7, so 40 presses end there, and 10 right then 30 left end
    // at 0, not -2. Width 2.3 leaves no room at all. For width 2 the far end is -0.3, and it wins
    // over the near end.
    const Case cases[] = {
        {5, 40, 0, 2.7f}, {5, 10, 0, 1.0f}, {5, 10, 30, 0}, {2.3f, 5, 0, 0}, {2, 0, 1, -0.3f},
    };
    for (const Case& c : cases) {
        CartFixture f;
        f.MakeCart(c.railWidth);
        f.Steps(1);
        const float start = f.truckle->m_startPos.x;
        // No rider: nobody listens.
        f.Right(3);
        EXPECT_FLOAT_EQ(f.truckle->GetTarget().x, start);
        Player* ball = f.Ball({0, 0.8f});
        f.Steps(2);
        // Without this check the rows that expect 0 would also pass for a cart that ignores its
        // input.
        ASSERT_TRUE(f.truckle->IsListening()) << c.railWidth;
        f.Right(c.rights);
        f.Left(c.lefts);
        EXPECT_NEAR(f.truckle->GetTarget().x - start, c.target, 1e-4f) << c.railWidth << " " << c.rights;
        (void)ball;
    }
}

TEST(ObjectCarrier, CartGlidesOnlyWhileItsRiderIsDrivenAndGivesControlBackWhenLeft) {
    CartFixture f;
    f.MakeCart(6);
    f.Steps(1);
    Player* ball = f.Ball({0, 0.8f});
    f.Steps(2);
    ASSERT_EQ(f.ParentOf(ball), &f.cart->GetTransform());
    CharacterController2D* controller = ball->m_controller.Get();
    controller->m_active = false;
    // The cart listens because it has a rider, so its target moves on by 20 * 0.1 even while that
    // rider's controller is inactive. Only the glide waits, as the first frame after reactivation
    // shows.
    f.Right(20);  // target +2
    f.Steps(10);
    EXPECT_FLOAT_EQ(f.cart->GetTransform().GetLocalPosition().x, 0) << "another ball is driven";
    controller->m_active = true;
    // Exactly one frame, so that a single 5% share of the 2 units can be read: 0.1.
    f.runtime.Frame(0.02);
    const float first = f.cart->GetTransform().GetLocalPosition().x;
    EXPECT_NEAR(first, 0.1f, 1e-3f) << "5% of the way per frame";
    // The wheel turns back 100 degrees per unit: 0.1 units give -10, which is read as 350.
    EXPECT_NEAR(f.truckle->m_wheelLeft->GetTransform().GetLocalRotation(), 360 - 100 * first, 1e-2f);
    // The gap shrinks by 5% a frame and never quite closes; from 2 units it takes about 104 frames
    // to get under 0.01.
    f.Seconds(3);
    EXPECT_NEAR(f.cart->GetTransform().GetLocalPosition().x, 2, 0.01f);
    EXPECT_NEAR(f.PosOf(ball).x, 2, 0.2f) << "the rider comes along";
    // Out of the cart: back under its own parent, nobody listens any more.
    ball->GetObject().GetTransform().SetPosition({2, 6, 0});
    f.Steps(2);
    EXPECT_NE(f.ParentOf(ball), &f.cart->GetTransform());
    EXPECT_FALSE(f.truckle->IsListening());
}

namespace {

struct CloudFixture : CarrierFixture {
    SkeletonDataLibrary library;
    // Has to stay below library: members are built in order of declaration, and this one is built
    // from it.
    SkeletonDataLibrary::Binder bind{library};
    ObjectCloud* cloud = nullptr;

    CloudFixture() {
        // The clip lengths are part of the cloud's clock: "off" runs 0.5 s before the 2 s of
        // absence, and "on" runs 0.5 s before the cloud counts down or rests again.
        SkeletonData data("cloud", "cloud");
        data.AddSkin(Skin("default"));
        data.AddAnimation({"idle", 2.6f, {}});
        data.AddAnimation({"hit", 0.8f, {}});
        data.AddAnimation({"off", 0.5f, {}});
        data.AddAnimation({"on", 0.5f, {}});
        library.Add(std::move(data));
        Floor(0);
        Object* o = Make("cloud", {0, 3}, PhysicsLayers::GROUND, nullptr, false);
        o->SetTag(GameConstant::TAG_CLOUD);
        Box(o, {3, 0.6f});
        o->AddComponent<SkeletonAnimation>()->m_skeletonName = "cloud";
        cloud = o->AddComponent<ObjectCloud>();
        o->SetActive(true);
        Steps(1);
    }
    bool Solid() { return cloud->m_collider->IsEnabled(); }
    // Drops a ball onto the cloud and runs until it has landed.
    Player* Land() {
        Player* ball = Ball({0, 4.2f});
        // The limit of 200 steps (4 s) ends the loop if the ball never lands. The ball is returned
        // either way, so callers check for Waking themselves.
        for (int i = 0; i < 200 && cloud->GetState() != ObjectCloud::State::Waking; ++i) Steps(1);
        return ball;
    }
};

}  // namespace

TEST(ObjectCarrier, CloudVanishesFiveSecondsAfterALandingAndComesBackTwoSecondsLater) {
    CloudFixture f;
    Player* ball = f.Land();
    ASSERT_EQ(f.cloud->GetState(), ObjectCloud::State::Waking);
    f.Seconds(4.9);
    EXPECT_TRUE(f.Solid());
    f.Seconds(0.12);  // 5 s after the landing
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Hide);
    EXPECT_FALSE(f.Solid());
    EXPECT_TRUE(f.cloud->IsLoop()) << "the fall through the vanished cloud is not a step off";
    // "off" plays 0.5 s, then 2 s gone.
    f.Seconds(2.3);
    EXPECT_FALSE(f.Solid());
    // Now 7.62 s after the landing, just past 5 + 0.5 + 2 = 7.5; the check before it was at 7.32.
    f.Seconds(0.3);
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Show);
    EXPECT_TRUE(f.Solid());
    // The ball fell through and never stepped off: the cloud cycles on by itself.
    f.Seconds(0.6);
    // At 8.22 s the "on" clip, over at 8.0, has led straight into a new countdown because IsLoop
    // is still true.
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Waking);
    (void)ball;
}

TEST(ObjectCarrier, CloudSteppedOffDuringTheCountdownVanishesOnceMoreThenRests) {
    CloudFixture f;
    Player* ball = f.Land();
    ASSERT_EQ(f.cloud->GetState(), ObjectCloud::State::Waking);
    ball->GetObject().GetTransform().SetPosition({10, 0.5f, 0});
    f.Steps(2);
    EXPECT_FALSE(f.cloud->IsLoop());
    f.Seconds(5);
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Hide);
    // The round ends about 8 s after the landing, and with IsLoop false it ends in Idle.
    f.Seconds(3.2);
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Idle);
    EXPECT_TRUE(f.Solid());
    // Another full round of 8 s: a cloud that had started again would be counting down by now.
    f.Seconds(8);
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Idle);
}

TEST(ObjectCarrier, CloudBumpedFromBelowDoesNotStart) {
    CloudFixture f;
    Player* ball = f.Ball({0, 1.5f});
    f.BodyOf(ball)->SetGravityScale(0);
    f.Steps(1);
    // At 8 units/s the ball would cover 1.6 units in ten steps, from 1.5 to 3.1, so it must meet
    // the cloud's underside at 2.7. Without gravity nothing slows it.
    f.BodyOf(ball)->SetVelocity({0, 8});
    f.Steps(10);
    EXPECT_EQ(f.cloud->GetState(), ObjectCloud::State::Idle);
}
