/*
 * Drives the shipped ball through its controller, mostly by raising the static input actions that
 * the on-screen pad raises, and checks speed, jumping, ground contact, freezing and locking.
 * Orders take effect on the body at once, so many checks need no step, while contact with blocks
 * depends on the world as of the last step. Several tests set the controller's internal flags or
 * call its methods directly to reach a single rule. Handlers that capture a test's local variables
 * are removed before the test ends, since the ball lives on until TearDown.
 */
#include <cmath>

#include "BallFixture.hpp"

namespace velspan::testing {
namespace {

using engine::RigidbodyConstraints2D;

class MovementTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        Floor();
    }
    // A ball resting on the floor, its ground state settled.
    Player* RestingBall(PlayerType type = PlayerType::Red, float x = 0) {
        // The ball's radius is 0.6, so at this height it just touches the floor at y = 0. Ten
        // steps, 0.2 s, let the contact and the ground flag settle, and tests that start from here
        // can rely on both.
        Player* p = Ball(type, {x, 0.6f});
        Steps(10);
        EXPECT_TRUE(p->controller()->m_isGrounded);
        return p;
    }
};

TEST_F(MovementTest, HeldDirectionRunsAtFullSpeedOnGroundAndInTheAir) {
    Player* red = RestingBall();
    std::vector<std::string> tags;
    red->controller()->moveEvent.Add(this, 0, [&](int, const std::string& tag, engine::Transform&) { tags.push_back(tag); });
    InputController::rightAction.Raise(PlayerType::Red);
    // The speed is set, not built up, so it can be read without a step, and turning round goes
    // straight from 20 to -20.
    EXPECT_EQ(Body(red).GetVelocity().x, 20.0f);
    InputController::leftAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, -20.0f);
    // Orders for the other colour are not this ball's.
    InputController::rightAction.Raise(PlayerType::Blue);
    EXPECT_EQ(Body(red).GetVelocity().x, -20.0f);
    // Two moves gave two reports, each with an empty tag because nothing stood beside the ball.
    // The order for blue added no third one.
    EXPECT_EQ(tags, (std::vector<std::string>{"", ""}));

    Player* high = Ball(PlayerType::Blue, {10, 8});
    Block(GameConstant::TAG_OBJECT_BOX, {12, 8}, {1, 1});  // in reach of the side ray, but airborne
    // The step brings the new ball and block into the world that the side ray queries.
    Steps(1);
    InputController::rightAction.Raise(PlayerType::Blue);
    EXPECT_EQ(Body(high).GetVelocity().x, 20.0f);
    red->controller()->moveEvent.Remove(this, 0);
}

// Pushing a box halves the speed from 20 to 10, while other tags leave it alone. The tag of
// whatever stands beside the ball is reported in every case.
TEST_F(MovementTest, SideRayTable) {
    struct Case {
        const char* tag;
        float speed;
    } cases[] = {{GameConstant::TAG_OBJECT_BOX, 10}, {GameConstant::TAG_GROUND, 20}, {"wall", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Player* p = RestingBall(PlayerType::Red, 0);
        // The block's left edge is at 1.15 - 0.5 = 0.65 and the ball's right side at 0.6. The gap
        // keeps them from touching, so the ray alone finds the block.
        engine::Object* block = Block(c.tag, {1.15f, 1.0f}, {1, 2});  // 0.05 off the ball's right side
        Steps(1);
        std::string tag = "?";
        p->controller()->moveEvent.Add(this, 1, [&](int, const std::string& t, engine::Transform&) { tag = t; });
        p->controller()->Move(1);
        EXPECT_EQ(Body(p).GetVelocity().x, c.speed);
        EXPECT_EQ(tag, c.tag);
        p->controller()->moveEvent.Remove(this, 1);
        // Both objects go, and one step passes, before the next case builds its own in the same
        // place. A leftover block would be hit in place of the new one.
        Runtime().Destroy(&p->GetObject());
        Runtime().Destroy(block);
        Steps(1);
    }
}

TEST_F(MovementTest, JumpRisesAboutThreeUnitsOnceAndNotAgainUntilLanded) {
    Player* red = RestingBall();
    int jumps = 0;
    red->controller()->jumpEvent.Add(this, 0, [&] { ++jumps; });
    const float startY = red->GetTransform().GetPosition().y;
    InputController::jumpAction.Raise(false, PlayerType::Red);
    EXPECT_EQ(jumps, 0);  // a released button does nothing
    InputController::jumpAction.Raise(true, PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().y, 20.0f);
    EXPECT_EQ(jumps, 1);
    float top = startY;
    bool sawAir = false;
    for (int i = 0; i < 60; ++i) {
        InputController::jumpAction.Raise(true, PlayerType::Red);  // held: refused while airborne
        Steps(1);
        top = std::max(top, red->GetTransform().GetPosition().y);
        sawAir = sawAir || !red->controller()->m_isGrounded;
    }
    EXPECT_TRUE(sawAir);
    EXPECT_GT(top - startY, 2.6f);  // clears a 2.5 step
    // The camera band is tested in CameraAimTest: a rise below 4 leaves the camera's height alone,
    // so an ordinary jump does not make the view bob.
    EXPECT_LT(top - startY, 3.2f);  // and peaks inside the camera's 4-unit band
    // Held all along: it jumped again only after landing.
    EXPECT_GE(jumps, 2);
    EXPECT_LE(jumps, 3);
    red->controller()->jumpEvent.Remove(this, 0);
}

TEST_F(MovementTest, GroundGateTable) {
    // floor(vy x 10000) <= 10000 runs the ground check; a cloud, elevator or press counts as ground
    // unless floor(vy x 10000) >= 10000.
    struct Case {
        float vy;
        const char* tag;
        bool jumping, lockGround;
        bool checks, grounded;
    } cases[] = {
        {0, "ground", false, false, true, true},          {-5, "ground", false, false, true, true},
        {0.99999f, "cloud", false, false, true, true},    {1.0f, "cloud", false, false, true, false},
        {1.00005f, "elevator", false, false, true, false}, {1.00005f, "ground", false, false, true, true},
        {1.0002f, "ground", false, false, false, false},  {3, "press", false, false, false, false},
        {0, "ground", true, false, false, false},         {0, "ground", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " vy " + std::to_string(c.vy));
        // The block's top is at 19.5 + 0.5 = 20 and the ball's lowest point at 20.6 - 0.6 = 20, so
        // they touch, high above the fixture's floor.
        Player* p = Ball(PlayerType::Blue, {30, 20.6f});
        engine::Object* block = Block(c.tag, {30, 19.5f}, {4, 1});
        Steps(1);  // the queries see the world as of the last step
        CharacterController2D* cc = p->controller();
        Body(p).SetSimulated(false);  // hold it where it is while the gate is read
        // Starts as false so that a true afterwards can only come from the FixedUpdate call below.
        cc->m_isGrounded = false;
        cc->m_jumping = c.jumping;
        cc->m_lockGround = c.lockGround;
        Body(p).SetVelocity({0, c.vy});
        int checks = 0;
        std::string tag;
        cc->groundEvent.Add(this, 2, [&](bool, const std::string& t) { ++checks, tag = t; });
        // A marker no case can produce, since the ball stands at x = 30. If x is still -1
        // afterwards, the save point was not written.
        MainModel::savePointBlue = {-1, -1};
        cc->FixedUpdate();
        EXPECT_EQ(checks == 1, c.checks);
        EXPECT_EQ(cc->m_isGrounded, c.grounded);
        if (c.checks) {
            EXPECT_EQ(tag, c.tag);  // reported even when it did not count
        }
        // Only real ground moves the save point. The cloud at 0.99999 does ground the ball, yet it
        // must not become a place to come back to.
        const bool moved = MainModel::savePointBlue.x != -1;
        EXPECT_EQ(moved, c.grounded && std::string(c.tag) == "ground");
        cc->groundEvent.Remove(this, 2);
        Runtime().Destroy(&p->GetObject());
        Runtime().Destroy(block);
        Steps(1);
    }
}

TEST_F(MovementTest, ReleaseStopsAtOnceAndFreezesXOnTheThirdFrame) {
    Player* red = RestingBall();
    int stops = 0;
    red->controller()->stopMoveEvent.Add(this, 0, [&] { ++stops; });
    InputController::releaseMove.Raise(PlayerType::Red);  // nothing is moving: nothing happens
    EXPECT_EQ(stops, 0);
    red->controller()->Move(1);
    EXPECT_EQ(Body(red).GetConstraints(), RigidbodyConstraints2D::FreezeRotation);
    InputController::releaseMove.Raise(PlayerType::Red);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Body(red).GetVelocity().x, 0.0f);
    // The freeze waits for the third step: after 0.04 s the ball can still slide along x, after
    // 0.06 s it cannot.
    Steps(2);
    EXPECT_EQ(Body(red).GetConstraints(), RigidbodyConstraints2D::FreezeRotation);
    Steps(1);
    EXPECT_EQ(Body(red).GetConstraints(), RigidbodyConstraints2D::FreezeXAndRotation);
    // A move releases the freeze at once.
    red->controller()->Move(-1);
    EXPECT_EQ(Body(red).GetConstraints(), RigidbodyConstraints2D::FreezeRotation);
    red->controller()->stopMoveEvent.Remove(this, 0);
}

TEST_F(MovementTest, SwitchingAwayStopsAndFreezesEvenAStandingBall) {
    Player* red = RestingBall(PlayerType::Red, 0);
    Player* blue = RestingBall(PlayerType::Blue, 5);
    float targetX = 0;
    GameController::updateCameraTargetEvent.Add(this, 0, [&](engine::Transform& t) { targetX = t.GetPosition().x; });
    // Red has not moved, and a plain release would do nothing to it, as the test above shows.
    // Switching must still freeze it, so that it stays put while the player controls blue. The
    // camera is sent to blue's position at the same time.
    InputController::switchAction.Raise(PlayerType::Blue);
    EXPECT_TRUE(blue->controller()->isActive());
    EXPECT_FALSE(red->controller()->isActive());
    EXPECT_FLOAT_EQ(targetX, 5);
    Steps(3);
    EXPECT_EQ(Body(red).GetConstraints(), RigidbodyConstraints2D::FreezeXAndRotation);
}

TEST_F(MovementTest, LockAndUnlockLeaveEachHandlerOnceOnTheBus) {
    // Taken before the ball exists, so the checks compare against whatever was already on the bus
    // and not against zero.
    const size_t left = InputController::leftAction.Count(), jump = InputController::jumpAction.Count();
    Player* red = RestingBall();
    CharacterController2D* cc = red->controller();
    EXPECT_EQ(InputController::leftAction.Count(), left + 1);
    cc->LockMove();
    cc->Lock();
    EXPECT_EQ(InputController::leftAction.Count(), left);
    EXPECT_EQ(InputController::jumpAction.Count(), jump);
    // Unlocking twice and then unlocking movement too must not subscribe a handler twice. A
    // doubled handler would carry out each order twice.
    cc->UnLock();
    cc->UnLock();
    cc->UnlockMove();
    EXPECT_EQ(InputController::leftAction.Count(), left + 1);
    EXPECT_EQ(InputController::jumpAction.Count(), jump + 1);
    InputController::rightAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, 20.0f);
    // Destroying the ball has to take its handlers off the static bus, or a later order would call
    // into an object that is gone.
    Runtime().Destroy(&red->GetObject());
    Steps(1);
    EXPECT_EQ(InputController::leftAction.Count(), left);
}

TEST_F(MovementTest, FanLiftPausesGroundChecksForATenthOfASecond) {
    Player* red = RestingBall();
    CharacterController2D* cc = red->controller();
    cc->FakeJump();
    // The ball still touches the floor here. Without the lock the next ground check would mark it
    // as landed and cancel the lift.
    EXPECT_TRUE(cc->m_lockGround);
    EXPECT_FALSE(cc->m_isGrounded);
    cc->FakeJump();  // already jumping: nothing
    // A tenth of a second is five steps. The test looks after four and after six, so rounding on
    // the fifth cannot decide it.
    Steps(4);
    EXPECT_TRUE(cc->m_lockGround);
    Steps(2);
    EXPECT_FALSE(cc->m_lockGround);
}

TEST_F(MovementTest, StopTakesTheBodyOutAndResumePutsItBack) {
    Player* red = RestingBall();
    red->controller()->Move(1);
    GameController::StopPlayer(false);
    EXPECT_FALSE(Body(red).IsSimulated());
    // The speed of 20 from Move is cleared too, so the ball does not shoot off with it when the
    // body returns.
    EXPECT_EQ(Body(red).GetVelocity().x, 0.0f);
    GameController::ResumePlayer();
    EXPECT_TRUE(Body(red).IsSimulated());
}

}  // namespace
}  // namespace velspan::testing
