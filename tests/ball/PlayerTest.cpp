/*
 * Plays a red and a blue ball through hurts, death, revival, doors, animation changes and the
 * level finish, and checks what is left in the models, bodies and skeletons. A scenario starts
 * with an input action or a GameController call, lets time pass with Steps at 0.02 s a step, then
 * reads MainModel, the balls or a list filled by an event listener. Health, hearts, coins and save
 * points are static and shared by both balls, so one hit concerns both. The step counts sit just
 * before or after the durations under test and must change along with them.
 */
#include "BallFixture.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan::testing {
namespace {

class PlayerTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        // The floor comes before the balls, and five steps (0.1 s) let them settle on it, because
        // several tests rely on grounded balls and on the save points that standing there records.
        // Red is made the driven ball once both exist. Tests that need other hearts, coins or
        // health overwrite them after this.
        Floor();
        red = Ball(PlayerType::Red, {0, 0.6f});
        blue = Ball(PlayerType::Blue, {4, 0.6f});
        Steps(5);
        InputController::switchAction.Raise(PlayerType::Red);  // red is driven
        MainModel::InitGameInfo();
    }
    static std::string Animation(Player* p) {
        // Returns a copy, so names collected over hundreds of steps stay as they were when the
        // skeleton moves on to another animation.
        return std::string(p->m_skeleton->GetState().GetCurrentAnimationName());
    }
    Player* red = nullptr;
    Player* blue = nullptr;
};

TEST_F(PlayerTest, HurtGivesBothBallsHalfASecondOfImmunityAndOnlyTheDrivenOneShowsIt) {
    std::vector<float> health;
    // The event carries health as a fraction of 100: 80 arrives as 0.8 and 60 as 0.6. The hit
    // refused during immunity must raise no event, so the list ends with two entries for three
    // hits.
    GameController::updateHealthEvent.Add(this, 0, [&](float h) { health.push_back(h); });
    GameController::UpdateHealth(-20);
    EXPECT_EQ(MainModel::health, 80);
    EXPECT_TRUE(red->immortal());
    EXPECT_TRUE(blue->immortal());
    EXPECT_EQ(Animation(red), GameConstant::PLAYER_ANIMATION_HURT);
    EXPECT_NE(Animation(blue), GameConstant::PLAYER_ANIMATION_HURT);
    Steps(15);  // 0.3 s: still immune
    GameController::UpdateHealth(-20);
    EXPECT_EQ(MainModel::health, 80);
    Steps(10);  // 0.5 s after the hurt
    GameController::UpdateHealth(-20);
    EXPECT_EQ(MainModel::health, 60);
    EXPECT_EQ(health, (std::vector<float>{0.8f, 0.6f}));
}

TEST_F(PlayerTest, ALethalHitTakesHealthBelowZeroAndAFurtherHitChangesNothing) {
    // With 20 health a hit of 100 leaves -80: the value is not clamped at zero.
    MainModel::health = 20;
    std::vector<bool> hurts;
    GameController::ballHurtEvent.Add(this, 0, [&](bool dead) { hurts.push_back(dead); });
    GameController::UpdateHealth(-100);
    EXPECT_EQ(MainModel::health, -80);
    // 30 steps are 0.6 s, longer than the half second of immunity, so it is death and not immunity
    // that has to refuse the second hit. The single true in the list shows that the hurt event was
    // not raised again either.
    Steps(30);
    GameController::UpdateHealth(-100);
    EXPECT_EQ(MainModel::health, -80);
    EXPECT_EQ(hurts, (std::vector<bool>{true}));
    EXPECT_FALSE(red->m_skeleton->IsMeshVisible());
    EXPECT_FALSE(Body(red).IsSimulated());
}

TEST_F(PlayerTest, DeathWithHeartsRevivesBothBallsAtTheirSavePointsAndResumes) {
    MainModel::totalHeart = 3;
    // Standing on ground keeps the save points.
    EXPECT_NEAR(MainModel::savePointRed.x, 0, 0.01);
    EXPECT_NEAR(MainModel::savePointBlue.x, 4, 0.01);
    // Both balls leave their save points, so being back at x = 0 later proves a real move. Red's
    // save point is written after the step because standing on the ground at x = 8 can record a
    // new one.
    red->GetTransform().SetPosition({8, 0.6f, 0});
    blue->GetTransform().SetPosition({9, 5, 0});
    Steps(1);
    MainModel::savePointRed = {0, 0.6f};  // where it stood before it walked into the hazard
    int revives = 0, resumes = 0;
    GameController::loadSavePointEvent.Add(this, 0, [&](PlayerType, engine::Vector2) { ++revives; });
    GameController::resumePlayerEvent.Add(this, 0, [&] { ++resumes; });
    GameController::UpdateHealth(-100);
    // The burst (0.9 s), 1 s more, then the restart spends a heart.
    Steps(50);
    // 50 steps make 1.0 s, short of the 1.9 s that burst and pause take together. The next 60
    // reach 2.2 s, when both balls are back and one heart, not two, has been spent.
    EXPECT_EQ(revives, 0);
    Steps(60);
    EXPECT_EQ(revives, 2);
    EXPECT_EQ(MainModel::totalHeart, 2);
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_NEAR(red->GetTransform().GetPosition().x, 0, 0.01);
    EXPECT_TRUE(red->m_skeleton->IsMeshVisible());
    // Being revived and being playable are separate stages: at 2.2 s the mesh shows and health is
    // full, but no resume has come. Another 55 steps (1.1 s) take the test past it, and only then
    // is the body checked for simulation.
    EXPECT_EQ(resumes, 0);
    Steps(55);
    EXPECT_EQ(resumes, 2);  // each ball calls it
    EXPECT_TRUE(Body(red).IsSimulated());
}

TEST_F(PlayerTest, DeathWithoutHeartsOffersTheRevive) {
    MainModel::totalHeart = 0;
    std::vector<int> offers;
    GameController::reviveEvent.Add(this, 0, [&](int s) { offers.push_back(s); });
    GameController::UpdateHealth(-100);
    // 120 steps are 2.4 s, past the 1.9 s of burst and pause. With no heart to spend, the revive
    // event fires once with 10 and the count stays at 0 instead of going negative.
    Steps(120);
    EXPECT_EQ(offers, (std::vector<int>{10}));
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST_F(PlayerTest, ASwitchDuringTheDeathBurstStillRestartsTheLevel) {
    MainModel::totalHeart = 0;
    int offers = 0;
    GameController::reviveEvent.Add(this, 0, [&](int) { ++offers; });
    GameController::UpdateHealth(-100);
    // The switch comes before any step, while the driven ball is still bursting. The pending
    // restart must not depend on that ball staying the driven one, and it must not run once for
    // each ball either.
    InputController::switchAction.Raise(PlayerType::Blue);
    Steps(120);
    EXPECT_EQ(offers, 1);
}

TEST_F(PlayerTest, AHurtDuringTheUnlockGivesTheControlsBack) {
    // Locks the controls as a door would, then interrupts the unlock with a hit that is not
    // lethal. The unlock never reaches its end here, so the hurt itself has to release the lock; a
    // velocity of 20 shows the right action got through.
    red->controller()->Lock();
    red->OpenDoor();
    EXPECT_EQ(red->m_animState, Player::AnimState::OpenDoor);
    GameController::UpdateHealth(-10);
    InputController::rightAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, 20.0f);
}

TEST_F(PlayerTest, AnimationStatesFollowTheController) {
    red->controller()->Move(1);
    EXPECT_EQ(red->m_animState, Player::AnimState::Move);
    EXPECT_EQ(Animation(red), "run");
    // The sign of the skeleton's x scale is the facing: 1 for right, -1 for left. The scale sits
    // on the skeleton's transform, not on the ball's own.
    EXPECT_EQ(red->m_skeleton->GetTransform().GetLocalScale().x, 1);
    red->controller()->Move(-1);
    EXPECT_EQ(red->m_skeleton->GetTransform().GetLocalScale().x, -1);
    InputController::releaseMove.Raise(PlayerType::Red);
    EXPECT_EQ(red->m_animState, Player::AnimState::Idle);
    // From here on the animation names carry the "_magnet" suffix, both for the jump and for the
    // idle after landing. 40 steps (0.8 s) are enough for the ball to come down again.
    GameController::ActiveMagnet();
    InputController::jumpAction.Raise(true, PlayerType::Red);
    EXPECT_EQ(Animation(red), "jump_up_magnet");
    EXPECT_EQ(red->m_bodyState, Player::BodyState::Air);
    Steps(40);
    EXPECT_EQ(red->m_bodyState, Player::BodyState::Ground);
    EXPECT_EQ(Animation(red), "idle_magnet");
}

TEST_F(PlayerTest, ResetTakesTheBallOffItsCarrierAndGivesTheControlsBack) {
    engine::Object* carrier = Runtime().CreateObject("carrier");
    carrier->GetTransform().SetPosition({3, 2, 0});
    // The carrier's scale of 2 would show in the ball's local scale if Reset merely swapped the
    // parent, so the test asks for the old world position and a scale of exactly 1.
    carrier->GetTransform().SetLocalScale({2, 2, 1});
    red->GetObject().SetParent(carrier, true);
    red->controller()->LockMove();
    const engine::Vector3 at = red->GetTransform().GetPosition();
    red->Reset();
    EXPECT_EQ(red->GetObject().GetParent(), red->parent.Get());
    EXPECT_NEAR(red->GetTransform().GetPosition().x, at.x, 1e-4);
    EXPECT_EQ(red->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));
    InputController::rightAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, 20.0f);
    red->controller()->LockMove();
    red->Reset();  // already home: nothing, the controls stay locked
    InputController::leftAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, 20.0f);
}

TEST_F(PlayerTest, OpeningADoorPlaysTheUnlockAndGivesTheControlsBackAtItsEnd) {
    red->controller()->Lock();
    EXPECT_FLOAT_EQ(red->OpenDoor(), 1.2f);  // the unlock animation's length
    InputController::rightAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, 0.0f);
    // 65 steps are 1.3 s, just past the 1.2 s unlock, so the lock has to be lifted by the
    // animation's end and not by another call.
    Steps(65);
    EXPECT_EQ(red->m_animState, Player::AnimState::Idle);
    InputController::rightAction.Raise(PlayerType::Red);
    EXPECT_EQ(Body(red).GetVelocity().x, 20.0f);
}

TEST_F(PlayerTest, CompleteClipTable) {
    struct Case {
        int p;
        const char* clip;
        float wait;
    } cases[] = {{-1, "ball-complete1", 0}, {0, "ball-complete1", 0}, {3, "ball-complete1", 0},
                 {5, "ball-complete2", 0.75f}, {15, "ball-complete2", 0.75f}, {10, "ball-complete3", 0},
                 {30, "ball-complete3", 0}};
    for (const Case& c : cases) {
        float wait = -1;
        EXPECT_STREQ(Player::CompleteClip(c.p, 0.75f, wait), c.clip) << c.p;
        EXPECT_EQ(wait, c.wait) << c.p;
    }
}

TEST_F(PlayerTest, DustGoesUnderDownwardContactsOnly) {
    engine::Vector3 where;
    EXPECT_FALSE(Player::DustPoint({0, 0.6f, 0}, {{0.6f, 0.6f}}, where));  // sideways
    ASSERT_TRUE(Player::DustPoint({0, 0.6f, 0}, {{0.1f, 0}, {0.7f, 0.6f}}, where));
    // Heights compare as absolute values: above y = 0 the ball's own height wins.
    EXPECT_FLOAT_EQ(where.y, 0.6f - 0.15f);
    // Below y = 0 the contact has the larger absolute height, 3.6 against 3, so it is used: -3.6 -
    // 0.15 = -3.75.
    ASSERT_TRUE(Player::DustPoint({0, -3, 0}, {{0.2f, -3.6f}}, where));
    EXPECT_FLOAT_EQ(where.x, 0.2f);
    EXPECT_FLOAT_EQ(where.y, -3.75f);
}

TEST_F(PlayerTest, BothBallsWalkHomeShareTheWinAndTheLevelCompletesOnce) {
    MainModel::levelCoin = 7;
    MainModel::totalCoin = 100;
    MainModel::SaveMapLevel(0);  // the finish has stored the level just played
    int finishes = 0;
    GameController::finishLevelEvent.Add(this, 0, [&] { ++finishes; });
    // Both homes report in the same step, and both call the finish.
    GameController::Finish({3, 0.6f, 0}, PlayerType::Red);
    GameController::Finish({6, 0.6f, 0}, PlayerType::Blue);
    GameController::FinishLevel();
    GameController::FinishLevel();
    EXPECT_EQ(finishes, 1);
    std::vector<std::string> red_, blue_;
    // Animations are sampled at each step because the win clip may be over by the time the level
    // completes. The loop ends at completion or after 400 steps (8 s), and the result pointer is
    // tested first since it may not be set yet.
    for (int i = 0; i < 400 && !(MainModel::levelResult && MainModel::levelResult->isComplete); ++i) {
        Steps(1);
        red_.push_back(Animation(red));
        blue_.push_back(Animation(blue));
    }
    ASSERT_TRUE(MainModel::levelResult->isComplete);
    Steps(100);  // the second ball's entry ends too
    // The total grows by 35, while the result keeps the 7 coins of the level and the 100 held
    // before it, so the two must not be mixed up. Checking after the extra 2 s also catches a
    // second payment by the later ball.
    EXPECT_EQ(MainModel::totalCoin, 135);
    EXPECT_EQ(MainModel::levelResult->oldCoin, 100);
    EXPECT_EQ(MainModel::levelResult->coin, 7);
    EXPECT_NEAR(red->GetTransform().GetPosition().x, 3, 0.01);
    EXPECT_NEAR(blue->GetTransform().GetPosition().x, 6, 0.01);
    // The finish index is static, so both balls have to play the same win clip, whose name is
    // looked up in red's list for both. It is read after the run, when the choice has been made.
    const std::string win = red->m_animsWin[static_cast<size_t>(Player::s_finishAnimIndex)];
    EXPECT_NE(std::find(red_.begin(), red_.end(), win), red_.end());
    EXPECT_NE(std::find(blue_.begin(), blue_.end(), win), blue_.end());
}

}  // namespace
}  // namespace velspan::testing
