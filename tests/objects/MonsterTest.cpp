/*
 * Plays the monsters against a ball in a stepped physics world and checks who gets hurt, who dies
 * and what is left behind. A test places a monster and a ball that starts out of reach or as bait,
 * often moves the ball onto a body or a weak spot, and steps until the outcome shows in
 * MainModel::health, in IsDead or in the list of live bullets. Time runs at 50 steps a second, and
 * one hit costs 20 health. A killed monster is soon removed, so some tests hold handles or search
 * the runtime again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ObjectsFixture.hpp"
#include "core/MainModel.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "objects/ObjectMonsterFire.hpp"
#include "objects/ObjectMonsterFireBullet.hpp"
#include "objects/ObjectMonsterFly.hpp"
#include "objects/ObjectMonsterFollow.hpp"
#include "objects/ObjectMonsterMoveFlat.hpp"
#include "objects/ObjectMonsterMoveUpDown.hpp"
#include "objects/ObjectMonsterStatic.hpp"

using namespace engine;
using namespace velspan;

namespace {

struct MonsterFixture : velspan::testing::ObjectsFixture {
    void SetUp() override {
        ObjectsFixture::SetUp();
        // health is static and outlives a test, so each one is put back to 100, enough for five
        // hits of 20.
        MainModel::health = 100;
    }
    // Live bullets: armed clones, not the templates inside their shooters.
    std::vector<ObjectMonsterFireBullet*> Bullets() {
        std::vector<ObjectMonsterFireBullet*> live;
        for (auto* b : Runtime().FindObjectsOfType<ObjectMonsterFireBullet>())
            if (b->IsArmed() && !b->GetObject().IsPendingDestroy()) live.push_back(b);
        return live;
    }
    void Seconds(double s) { Steps(static_cast<int>(s * 50 + 0.5)); }
    // Also true when no T is left, so a monster that has died and been removed counts as dead.
    template <class T>
    bool AllDead() {
        for (T* monster : Runtime().template FindObjectsOfType<T>())
            if (!monster->IsDead()) return false;
        return true;
    }
    // Puts the ball somewhere harmless, far from everything.
    void Park(Player* ball) { MoveTo(ball, {40, 0.6f}); }
};

}  // namespace

// The attack starts at 2 s and its mark at 2.35 s lets the shot go, so at 2.4 s the shot is 0.05 s
// old. By 4.1 s it has had 1.75 s, or 8.75 units, to reach the wall, whose near face is at x -7.5.
// The ball waits on the other side, so health stays at 100.
TEST_F(MonsterFixture, ShooterFiresAtItsMarkAndTheShotFliesLevelAtItsSpeedUntilAWallBurstsIt) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    Block(GameConstant::TAG_WALL, {-8, 2}, {1, 4}, PhysicsLayers::WALL);
    Place("monster-fire", {0, 0.5f});
    Seconds(2.0);
    EXPECT_TRUE(Bullets().empty()) << "the shooter stands its 2 s first";
    Seconds(0.4);  // the attack's mark lies 0.35 s in
    ASSERT_EQ(Bullets().size(), 1u);
    ObjectMonsterFireBullet* shot = Bullets().front();
    const float x0 = shot->GetTransform().GetPosition().x;
    Seconds(0.5);
    EXPECT_NEAR(shot->GetTransform().GetPosition().x, x0 - 2.5f, 0.15f) << "5 units a second towards -x";
    EXPECT_NEAR(shot->GetTransform().GetPosition().y, 0.55f, 0.01f);
    Seconds(1.2);
    EXPECT_TRUE(Bullets().empty() || Bullets().front()->IsDead()) << "the wall bursts it";
    Seconds(0.6);
    EXPECT_TRUE(Bullets().empty()) << "gone after its burst";
    EXPECT_EQ(MainModel::health, 100);
    (void)ball;
}

// A negative x scale turns the shot round with its shooter. By 3.4 s it has had time for about 5
// units, enough to reach the ball at x 4. The second check at 80 shows that the burst does not
// cost another 20.
TEST_F(MonsterFixture, MirroredShooterFiresTowardsPlusXAndAShotHurtsTheBallOnce) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {4, 0.6f});
    Object* monster = Place("monster-fire", {0, 0.5f});
    monster->GetTransform().SetLocalScale({-1, 1, 1});
    Seconds(2.4);
    ASSERT_EQ(Bullets().size(), 1u);
    Seconds(1.0);
    EXPECT_EQ(MainModel::health, 80) << "the shot reached the ball on the +x side";
    Seconds(0.6);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(MainModel::health, 80);
    (void)ball;
}

// At 40 units a second the shot is about 22 units out at the first check and could be about 70 out
// at the second; the removal range lies in between. Starting at y 3 keeps it clear of the floor.
TEST_F(MonsterFixture, AShotThatMeetsNothingIsRemovedOnceFarOutside) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    Place("monster-fire", {0, 3}, Field("ObjectMonsterFire", "m_bulletSpeed", 40));
    Seconds(2.4);
    ASSERT_EQ(Bullets().size(), 1u);
    Seconds(0.5);
    EXPECT_EQ(Bullets().size(), 1u) << "still flying, 20 units out";
    Seconds(1.2);
    EXPECT_TRUE(Bullets().empty()) << "past its range it is gone";
    (void)ball;
}

TEST_F(MonsterFixture, WeakSpotKillsTheShooterWhichThenNeitherHurtsNorShoots) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    Object* monster = Place("monster-fire", {0, 0.5f});
    auto* fire = monster->GetComponent<ObjectMonsterFire>();
    Seconds(0.1);
    MoveTo(ball, {0, 1.6f});  // onto its head from above
    Seconds(0.3);
    EXPECT_TRUE(fire->IsDead());
    EXPECT_FALSE(fire->m_body->IsActiveSelf()) << "its body is hidden";
    // Read after the kill, so the next check measures what the dying body does, apart from the
    // stomp. Parking the ball in between makes the move back a new entry.
    const int afterKill = MainModel::health;
    Park(ball);
    Seconds(0.1);
    MoveTo(ball, {0, 0.6f});  // through the dying body
    Seconds(0.2);
    EXPECT_EQ(MainModel::health, afterKill) << "a dying monster does not hurt";
    Park(ball);
    Seconds(1.0);
    EXPECT_TRUE(Runtime().FindObjectsOfType<ObjectMonsterFire>().empty()) << "removed once \"dead\" ended";
    EXPECT_TRUE(Bullets().empty()) << "it fired no shot while dying";
}

TEST_F(MonsterFixture, ABallLandingOnTheHeadAndTheBodyInOneStepStompsTheShooterUnhurt) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    Object* monster = Place("monster-fire", {0, 0.5f});
    auto* fire = monster->GetComponent<ObjectMonsterFire>();
    Seconds(0.1);
    MoveTo(ball, {0, 1.3f});  // a falling ball's step: its bottom at 0.7, past the head into the body
    Seconds(0.3);
    EXPECT_TRUE(fire->IsDead());
    EXPECT_EQ(MainModel::health, 100) << "the weak spot wins over the body it sits on";
}

TEST_F(MonsterFixture, ABallRunningIntoTheShootersSideIsHurt) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    ball->m_immortalTime = 0;
    Object* monster = Place("monster-fire", {0, 0.5f});
    auto* fire = monster->GetComponent<ObjectMonsterFire>();
    Seconds(0.1);
    MoveTo(ball, {1.0f, 0.6f});  // level with the body, beside the head
    Seconds(0.2);
    EXPECT_FALSE(fire->IsDead());
    EXPECT_EQ(MainModel::health, 80);
}

// A ball that reaches a flyer's head and body in the same step knocks it out unhurt, whichever
// of the two entries the engine reports first.
TEST_F(MonsterFixture, ABallReachingAFlyersHeadAndBodyInOneStepKnocksItOutUnhurt) {
    // The two flyers have different component types, so each case brings its own way to ask for
    // death and to find the weak spot.
    struct Case {
        const char* piece;
        std::function<bool()> dead;  // no live one left: knocked out, or already gone
        std::function<const Object*(Object&)> head;
    } cases[] = {
        {"monster-fly1", [this] { return AllDead<ObjectMonsterFly1>(); },
         [](Object& o) -> const Object* {
             auto* spot = o.GetComponentInChildren<ObjectMonsterFly1Child>(true);
             return spot ? &spot->GetObject() : nullptr;
         }},
        {"monster-fly3", [this] { return AllDead<ObjectMonsterFly3>(); },
         [](Object& o) -> const Object* {
             auto* spot = o.GetComponentInChildren<ObjectMonsterFly3Child>(true);
             return spot ? &spot->GetObject() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        MainModel::health = 100;
        Player* ball = Ball(PlayerType::Red, {30, 0.6f});
        Body(ball).SetGravityScale(0);
        Object* flyer = Place(c.piece, {0, 5});
        Steps(2);
        const Object* head = c.head(*flyer);
        ASSERT_TRUE(head);
        const Bounds spot = head->GetComponent<Collider2D>()->GetBounds();
        MoveTo(ball, {spot.center.x, spot.Min().y + 0.05f});  // in the head's bottom edge, over the body
        Steps(3);
        EXPECT_TRUE(c.dead());
        EXPECT_EQ(MainModel::health, 100) << "the weak spot wins over the body under it";
        // The next flyer goes to the same place, so this ball leaves and 60 steps, 1.2 s, give the
        // dying one time to clear away.
        Runtime().Destroy(&ball->GetObject());
        Steps(60);
    }
}

// Health drops from 100 to 80 at the bat's body, stays there when its head is hit, and loses 20 at
// each of the two entries into the mine, ending at 40. m_immortalTime is 0 so that entries a few
// steps apart all count.
TEST_F(MonsterFixture, BodiesHurtAndOnlyKillableFlyersDieByTheirWeakSpot) {
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    ball->m_immortalTime = 0;
    Body(ball).SetGravityScale(0);
    Object* bat = Place("monster-fly1", {0, 5});
    Object* mine = Place("monster-fly2", {6, 5});
    Steps(2);
    MoveTo(ball, {0, 4.5f});  // into the bat's body, under its head
    Steps(3);
    EXPECT_EQ(MainModel::health, 80);
    Park(ball);
    Steps(3);
    MoveTo(ball, {0, 5.85f});  // its head, above the body
    Steps(3);
    EXPECT_TRUE(bat->GetComponent<ObjectMonsterFly1>()->IsDead());
    Park(ball);
    Steps(2);
    for (int i = 0; i < 2; ++i) {  // the mine hurts at every entry and never dies
        MoveTo(ball, {6, 5});
        Steps(3);
        Park(ball);
        Steps(3);
    }
    EXPECT_EQ(MainModel::health, 40);
    EXPECT_FALSE(mine->IsPendingDestroy());
}

TEST_F(MonsterFixture, BomberDropsItsBombAndDiesAtOnceByItsDome) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    // The dome may destroy the bomber within two steps, so it is held by a handle that turns
    // empty, where a plain pointer would dangle.
    engine::Handle<Object> bomber(Place("monster-fly3", {0, 6}));
    Seconds(2.5);
    ASSERT_EQ(Bullets().size(), 1u);
    ObjectMonsterFireBullet* bomb = Bullets().front();
    const float y0 = bomb->GetTransform().GetPosition().y;
    Seconds(0.4);
    EXPECT_LT(bomb->GetTransform().GetPosition().y, y0 - 1.5f) << "bombs fall";
    EXPECT_NEAR(bomb->GetTransform().GetPosition().x, 0, 0.01f);
    Body(ball).SetGravityScale(0);
    MoveTo(ball, {0, 7});
    Steps(2);
    // Its dome kills it at once: destroyed, or at least on its way out.
    EXPECT_TRUE(!bomber || bomber->IsPendingDestroy() || Runtime().FindObjectsOfType<ObjectMonsterFly3>().empty());
}

// The walls' inner faces are at x 3.5 and -3.5. In 1.6 s the walker covers at most 3.2 units, so
// it turns when its edge, not its centre, nears the wall. The next 3 s are 6 units of walking,
// enough to meet the other wall and turn again.
TEST_F(MonsterFixture, WalkerTurnsAtWallsAndDiesToAStompThatBouncesTheBall) {
    Floor();
    Block(GameConstant::TAG_WALL, {-4, 1}, {1, 2}, PhysicsLayers::WALL);
    Block(GameConstant::TAG_WALL, {4, 1}, {1, 2}, PhysicsLayers::WALL);
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    Object* walker = Place("monster-walk", {0, 0.4f});
    auto* walk = walker->GetComponent<ObjectMonsterMoveFlat>();
    Steps(5);
    EXPECT_EQ(walk->m_direction, 1);
    Seconds(1.5);  // 2 units a second: the right wall is within reach
    EXPECT_EQ(walk->m_direction, -1);
    EXPECT_LT(walker->GetTransform().GetPosition().x, 3.5f);
    Seconds(3.0);
    EXPECT_EQ(walk->m_direction, 1) << "turned again at the left wall";
    EXPECT_NEAR(walker->GetTransform().GetPosition().y, 0.4f, 0.03f) << "it never rises nor falls";
    const float x = walker->GetTransform().GetPosition().x;
    MoveTo(ball, {x, 1.5f});
    Body(ball).SetVelocity({0, -6});
    bool bounced = false;
    // Stops at the step in which the walker dies, so the ball's speed is read one step later,
    // before gravity can turn the bounce downwards. The flag records the death; the rise is
    // checked after the loop.
    for (int i = 0; i < 20 && !bounced; ++i) {
        Steps(1);
        bounced = walk->IsDead();
    }
    ASSERT_TRUE(bounced);
    Steps(1);
    EXPECT_GT(Body(ball).GetVelocity().y, 0) << "the stomp bounces the ball up";
    EXPECT_EQ(MainModel::health, 100) << "a stomp from above does not hurt";
    Seconds(1.0);
    EXPECT_TRUE(Runtime().FindObjectsOfType<ObjectMonsterMoveFlat>().empty());
}

TEST_F(MonsterFixture, WalkerPatrolsBetweenTurningMarksThatABallRollsThrough) {
    Floor();
    Block("", {-3, 1}, {0.4f, 2}, PhysicsLayers::MARK);
    Block("", {3, 1}, {0.4f, 2}, PhysicsLayers::MARK);
    Player* ball = Ball(PlayerType::Red, {-6, 0.6f});
    auto* walk = Place("monster-walk", {0, 0.4f})->GetComponent<ObjectMonsterMoveFlat>();
    Steps(5);
    EXPECT_EQ(walk->m_direction, 1);
    Seconds(1.2);
    EXPECT_EQ(walk->m_direction, -1) << "turned at the right mark";
    EXPECT_LT(walk->GetObject().GetTransform().GetPosition().x, 3);
    // The mark stops nothing else: a ball rolls through it.
    Body(ball).SetVelocity({4, 0});
    Steps(60);
    // From x -6 the ball can roll at most 4.8 units in 1.2 s. Beyond -2.5 it has passed the left
    // mark, whose far side is at -2.8.
    EXPECT_GT(ball->GetTransform().GetPosition().x, -2.5f);
}

// The gap between the walls runs from x -0.8 to 0.8. With room on both sides a walker sets off
// towards +x; here it faces -x within three steps.
TEST_F(MonsterFixture, WalkerBetweenCloseWallsWalksTowardsMinusX) {
    Floor();
    Block(GameConstant::TAG_WALL, {-1.3f, 1}, {1, 2}, PhysicsLayers::WALL);
    Block(GameConstant::TAG_WALL, {1.3f, 1}, {1, 2}, PhysicsLayers::WALL);
    Ball(PlayerType::Red, {30, 0.6f});
    auto* walk = Place("monster-walk", {0, 0.4f})->GetComponent<ObjectMonsterMoveFlat>();
    Steps(3);
    EXPECT_EQ(walk->m_direction, -1);
}

TEST_F(MonsterFixture, FollowerChasesABallInSightAndHurtsAtTouchThenEverySecond) {
    Floor();
    Player* ball = Ball(PlayerType::Red, {5, 0.6f});
    Object* follower = Place("monster-follow", {0, 0.6f});
    Seconds(0.5);
    EXPECT_GT(follower->GetTransform().GetPosition().x, 0.3f) << "pushed towards the ball on its right";
    ball->m_immortalTime = 0;
    // Frozen in x, the ball cannot be pushed away by the follower, so the touch lasts long enough
    // for a repeated hit.
    Body(ball).SetConstraints(RigidbodyConstraints2D::FreezeXAndRotation);
    int hits = 0;
    GameController::updateHealthEvent.Add(this, 7, [&](float) { ++hits; });
    Seconds(1.2);
    ASSERT_GE(hits, 1) << "hurt at the touch";
    // Taken as the baseline because the moment of the touch is not fixed: with one hit a second,
    // the next 50 steps hold one more, wherever in the cycle they start.
    const int atTouch = hits;
    Seconds(1.0);
    EXPECT_EQ(hits, atTouch + 1) << "and again a second later";
    GameController::updateHealthEvent.Remove(this, 7);
}

// A count of -1 makes the guard unkillable, 0 acts like 1, and 3 means that the third entry kills.
// The killing entry still costs 20, so the last case runs 80, 60, 40. Four entries leave 20, so
// health lasts through the longest case.
TEST_F(MonsterFixture, StaticMonsterDiesAtItsHitCount) {
    struct Case {
        int hitTimes;
        int diesAtEntry;  // 0: never within 4
    };
    for (const Case c : {Case{-1, 0}, Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.hitTimes);
        MainModel::health = 100;
        Player* ball = Ball(PlayerType::Red, {30, 0.6f});
        ball->m_immortalTime = 0;
        Body(ball).SetGravityScale(0);
        engine::Handle<Object> plant(Place("monster-static", {0, 10}, Field("ObjectMonsterStatic", "m_ballHitTimes", c.hitTimes)));
        engine::Handle<ObjectMonsterStatic> monster(plant->GetComponent<ObjectMonsterStatic>());
        Steps(2);
        int diedAt = 0;
        for (int entry = 1; entry <= 4 && !diedAt; ++entry) {
            MoveTo(ball, {0, 10});
            Steps(2);
            EXPECT_EQ(MainModel::health, 100 - 20 * entry);
            // A dead guard goes away with its death animation: gone counts as dead.
            if (!monster || monster->IsDead()) diedAt = entry;
            Park(ball);
            Steps(2);
        }
        EXPECT_EQ(diedAt, c.diesAtEntry);
        Runtime().Destroy(&ball->GetObject());
        // A survivor, as with -1, has to go, or it would also hurt the next case's ball at the
        // same place.
        if (!diedAt && plant) Runtime().Destroy(plant.Get());
        Steps(1);
    }
}

// One m_moveTime takes the spider down by m_range and the next brings it back. The waits and the
// expected length come from the piece's own fields, so they follow its settings.
TEST_F(MonsterFixture, SpiderThreadIsOneLongAtTheTopAndOnePlusTheRangeAtTheBottom) {
    Ball(PlayerType::Red, {30, 0.6f});
    Object* hang = Place("monster-hang", {0, 10});
    auto* spider = hang->GetComponent<ObjectMonsterMoveUpDown>();
    Steps(1);
    EXPECT_NEAR(spider->m_line->GetSize().y, 1, 0.1f);
    Seconds(spider->m_moveTime);
    EXPECT_NEAR(spider->m_line->GetSize().y, 1 + spider->m_range, 0.05f);
    Seconds(spider->m_moveTime);
    EXPECT_NEAR(spider->m_line->GetSize().y, 1, 0.1f) << "and back up";
}

TEST_F(MonsterFixture, SpiderHurtsThroughTheTriggerUnderItsMovingBody) {
    Player* ball = Ball(PlayerType::Red, {30, 0.6f});
    Body(ball).SetGravityScale(0);
    Place("monster-hang", {0, 10});
    Steps(2);
    // The spider has barely left its top position after two steps, so a ball one unit below the
    // placing point already meets the trigger.
    MoveTo(ball, {0, 9});
    Steps(2);
    EXPECT_EQ(MainModel::health, 80);
}

// The plate lies at x 3, between the follower at 0 and the bait at 8, so the chase itself has to
// cross it.
TEST_F(MonsterFixture, FollowerRollsOntoAPlateAndHoldsItDown) {
    Floor();
    std::vector<std::pair<std::string, bool>> sent;
    GameController::triggerEvent.Add(this, 8, [&](const std::string& key, bool on) { sent.emplace_back(key, on); });
    Place("plate", {3, 0}, Field("ObjectSwitchPress", "m_key", "roller-plate"));
    Object* follower = Place("monster-follow", {0, 0.6f});
    Player* ball = Ball(PlayerType::Red, {8, 0.6f});
    Body(ball).SetConstraints(RigidbodyConstraints2D::FreezeXAndRotation);  // the bait stays put
    bool pressed = false;
    // Allows 100 steps, 2 s, for the roll. Events pile up in sent and the whole list is scanned
    // after each step, so a press counts even if a release follows it.
    for (int i = 0; i < 100 && !pressed; ++i) {
        Steps(1);
        for (const auto& [key, on] : sent) pressed = pressed || (key == "roller-plate" && on);
    }
    EXPECT_TRUE(pressed) << "the roller, chasing the ball, pressed the plate";
    EXPECT_GT(follower->GetTransform().GetPosition().x, 1) << "it rolled there by itself";
    // The handler writes to a local list, so it has to leave the channel before the test returns.
    GameController::triggerEvent.Remove(this, 8);
}
