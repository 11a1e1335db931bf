/*
 * Checks the shared rules for level objects and some of the pieces that use them: recognising a
 * ball by its collider, carrying it, moving along a path, pickup bursts, trapped balls, the level
 * sign, the story and the save point. Some tests call the static rules directly and read the
 * result at once. Others place a prefab on the floor, drop a ball or box on it and step frames of
 * 0.02 s until the effect must have shown. Handles watch the objects that are expected to vanish
 * on the way.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/tween/TweenManager.hpp"
#include "objects/ObjectBall.hpp"
#include "objects/ObjectLevel.hpp"
#include "objects/ObjectRules.hpp"
#include "objects/ObjectSavePoint.hpp"
#include "objects/ObjectStory.hpp"

namespace velspan::testing {
namespace {

class ObjectRulesTest : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        Floor();
    }
};

TEST_F(ObjectRulesTest, ContactTestsRecogniseTheBallByTagComponentAndColour) {
    Player* red = Ball(PlayerType::Red, {0, 0.6f});
    engine::Collider2D& body = *red->GetCollider();
    EXPECT_TRUE(ObjectRules::IsBall(body));
    EXPECT_EQ(ObjectRules::BallOf(body), red);
    EXPECT_EQ(ObjectRules::BallOfColour(body, PlayerType::Red), red);
    EXPECT_EQ(ObjectRules::BallOfColour(body, PlayerType::Blue), nullptr);
    EXPECT_EQ(ObjectRules::CarriedBall(body), red);  // the movement collider
    // The magnet field is a child collider of the ball: not the ball, and never carried.
    engine::Object* magnet = red->m_magnet.Get();
    ASSERT_NE(magnet, nullptr);
    auto* field = magnet->AddComponent<engine::CircleCollider2D>();
    EXPECT_FALSE(ObjectRules::IsBall(*field));
    EXPECT_EQ(ObjectRules::CarriedBall(*field), nullptr);
    engine::Object* ground = Block("ground", {5, 5}, {1, 1});
    EXPECT_EQ(ObjectRules::BallOf(*ground->GetComponent<engine::Collider2D>()), nullptr);
}

TEST_F(ObjectRulesTest, ACarrierTakesTheBallKeepingItsPlaceAndLetsItGoHome) {
    Player* ball = Ball(PlayerType::Red, {2, 0.6f});
    // The parent is noted before the ride, because letting go takes only the ball and has to find
    // the way back by itself.
    engine::Object* home = ball->GetObject().GetParent();
    engine::Object* lift = Runtime().CreateObject("Lift");
    lift->GetTransform().SetPosition({-3, 1, 0});
    ObjectRules::TakeOnCarrier(*ball, *lift);
    EXPECT_EQ(ball->GetObject().GetParent(), lift);
    // The lift stands at x -3, so the ball's local place must become 5 for its world place to stay
    // at 2.
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 2, 1e-4);
    // Interpolation is off during the ride and comes back on letting go, so the two calls belong
    // together as a pair.
    EXPECT_EQ(Body(ball).GetInterpolation(), engine::RigidbodyInterpolation2D::None);
    ObjectRules::LetGoOfCarrier(*ball);
    EXPECT_EQ(ball->GetObject().GetParent(), home);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x, 2, 1e-4);
    EXPECT_EQ(Body(ball).GetInterpolation(), engine::RigidbodyInterpolation2D::Interpolate);
}

TEST_F(ObjectRulesTest, PathMoverRunsForthAndBackAtConstantSpeed) {
    engine::Object* island = Runtime().CreateObject("Island");
    // Segments of 3 and 1 units in 4 s at constant speed along the whole path: 1 unit a second.
    ObjectRules::StartPathMover(*island, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 4);
    EXPECT_EQ(island->GetTransform().GetPosition().x, 0);
    Steps(100);  // 2 s: half of the 4 units
    // The time is shared out by length, not by segment: 2 s of 4 give 2 of the 4 units. Two equal
    // halves would already have it at the corner, x 3.
    EXPECT_NEAR(island->GetTransform().GetPosition().x, 2, 0.05);
    Steps(100);
    EXPECT_NEAR(island->GetTransform().GetPosition().y, 1, 0.05);
    Steps(200);  // and back
    EXPECT_NEAR(island->GetTransform().GetPosition().x, 0, 0.05);
    engine::Object* stay = Runtime().CreateObject("Stay");
    EXPECT_FALSE(ObjectRules::StartPathMover(*stay, {}, 4).IsActive());  // an empty path leaves it standing
}

TEST_F(ObjectRulesTest, APickupBurstLeavesThePickupAndGoesAtItsFirstCompletion) {
    engine::Object* star = Place("star-red", {4, 1});
    engine::Object* burst = star->GetChild(0);
    // The burst deletes itself during the steps below, so its end is read through a handle and not
    // the raw pointer.
    engine::Handle<engine::Object> handle(burst);
    ObjectRules::RunPickupEffect(*star, burst);
    // It moves up beside the star, so it can play on when the star is removed, and keeps its world
    // place.
    EXPECT_EQ(burst->GetParent(), star->GetParent());
    EXPECT_NEAR(burst->GetTransform().GetPosition().x, 4, 1e-4);
    EXPECT_TRUE(burst->IsActiveSelf());
    // 20 steps are 0.4 s, inside the 0.6 s animation; 30 more make 1 s, past its end.
    Steps(20);
    EXPECT_TRUE(handle);
    Steps(30);  // its 0.6 s animation has ended
    EXPECT_FALSE(handle);
}

TEST_F(ObjectRulesTest, ATrappedBallIsFreedByAnyColliderAndMayTakeTheCountBelowZero) {
    // The count is static and is set to 0 here so that one freed ball must show as -1, with no
    // stop at zero.
    MainModel::bluePoint = 0;
    auto* trapped = Place("trapped-ball-blue", {0, 0.75f})->GetComponent<ObjectBall>();
    engine::Handle<engine::Object> object(&trapped->GetObject());
    Steps(2);
    // Two frames near the floor do not free it, so what frees it later is the falling box.
    EXPECT_FALSE(trapped->IsFreed());
    engine::Object* box = Block("object-box", {0, 3}, {0.8f, 0.8f});
    auto* body = box->AddComponent<engine::Rigidbody2D>();  // a falling box, no ball at all
    body->SetGravityScale(3);
    Steps(60);
    // The ball may already be gone by now. The handle is asked first, so the pointer is used only
    // while the object lives.
    EXPECT_TRUE(!object || trapped->IsFreed());
    EXPECT_EQ(MainModel::bluePoint, -1);
    Steps(40);
    EXPECT_FALSE(object);  // gone after its "hit"
}

TEST_F(ObjectRulesTest, LevelFurniture) {
    // The sign.
    EXPECT_EQ(ObjectLevel::SignText(-1), "TUTORIAL");
    EXPECT_EQ(ObjectLevel::SignText(0), "TUTORIAL");
    EXPECT_EQ(ObjectLevel::SignText(7), "LEVEL 7");
    // The story shows once, however many balls come in.
    int stories = 0;
    engine::Subscriptions listen;
    // The handler holds stories by reference; listen is declared after it and so is destroyed
    // before it.
    listen.Add(GameController::showStoryEvent, this, 1, [&stories](const std::vector<StoryInfo>&) { ++stories; });
    Place("story", {0, 0});
    Ball(PlayerType::Red, {0, 0.6f});
    Ball(PlayerType::Blue, {0.3f, 1.9f});
    // The check point changes only its look.
    auto* flag = Place("save-point", {10, 0})->GetComponent<ObjectSavePoint>();
    // Both balls are near x 0 and the flag is at 10, so these frames can show the story but not
    // reach the flag.
    Steps(3);
    EXPECT_EQ(stories, 1);
    EXPECT_FALSE(flag->IsSaved());
    EXPECT_TRUE(flag->m_off->IsActiveSelf());
    Ball(PlayerType::Red, {10, 0.6f});
    Steps(3);
    EXPECT_TRUE(flag->IsSaved());
    EXPECT_FALSE(flag->m_off->IsActiveSelf());
    EXPECT_TRUE(flag->m_on->IsActiveSelf());
}

}  // namespace
}  // namespace velspan::testing
