/*
 * Plays level homes and a star against real balls in stepped physics, and checks when a door
 * trigger goes live, which visits are reported and when the level ends. The fixture lays a floor,
 * then listens to static events of the home and the game controller and keeps what they raise in
 * vectors and a counter. Tests place objects, raise point counts by hand, step frames of 0.02 s
 * and read both the objects and those records. The handlers capture the fixture, so they must be
 * gone before it is.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.hpp"
#include "objects/ObjectHome.hpp"
#include "objects/ObjectStar.hpp"

namespace velspan::testing {
namespace {

class ObjectHomeTest : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        Floor();
        Subscriptions().Add(ObjectHome::areaEvent, this, 1, [this](bool in, PlayerType t) { areas.push_back({in, t}); });
        Subscriptions().Add(GameController::finishEvent, this, 2,
                            [this](engine::Vector2, PlayerType t) { finishes.push_back(t); });
        Subscriptions().Add(GameController::finishLevelEvent, this, 3, [this] { ++finishLevels; });
    }
    // The events are static and outlive the test while their handlers hold this, so they are
    // cleared first, before the base fixture takes its world down.
    void TearDown() override {
        m_subscriptions.Clear();
        ObjectHome::areaEvent.Clear();
        ObjectHome::readyFinishEvent.Clear();
        ObjectsFixture::TearDown();
    }
    engine::Subscriptions& Subscriptions() { return m_subscriptions; }
    static bool DoorLive(ObjectHome* home) { return home->m_hitBox->IsEnabled(); }

    std::vector<std::pair<bool, PlayerType>> areas;
    std::vector<PlayerType> finishes;
    int finishLevels = 0;

private:
    engine::Subscriptions m_subscriptions;
};

// A home opens only while a ball of its own colour is in its area and its colour's points are at
// zero or below; the door trigger goes live 1 s after the opening starts.
TEST_F(ObjectHomeTest, OpensOnlyForItsOwnColourOnceItsPointsAreAtZero) {
    struct Case {
        const char* name;
        int redLeft;         // red points still to collect
        PlayerType visitor;  // the ball standing in the red home's area
        bool opens;
    } cases[] = {
        {"points left", 1, PlayerType::Red, false},
        {"all collected", 0, PlayerType::Red, true},
        {"below zero (a freed trapped ball)", -1, PlayerType::Red, true},
        {"the other colour", 0, PlayerType::Blue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* home = Place("home-red", {0, 0})->GetComponent<ObjectHome>();
        Player* ball = Ball(c.visitor, {0, 0.6f});
        Steps(1);
        // Raising the count by hand lets a case ask for -1 without playing it out. From here 49
        // steps give 0.98 s and the next 10 bring 1.18 s, one look on each side of the 1 s delay.
        GameController::updatePointEvent.Raise(c.redLeft, c.redLeft, PlayerType::Red);
        Steps(49);  // 0.98 s: never live yet
        EXPECT_FALSE(DoorLive(home));
        Steps(10);
        EXPECT_EQ(DoorLive(home), c.opens);
        EXPECT_EQ(home->IsBallInDoor(), c.opens);
        // Completeness looks at the points alone: with 0 left and a blue visitor the home is
        // complete although its door stays shut.
        EXPECT_EQ(home->IsComplete(), c.redLeft <= 0);
        // Both must go before the next case, or the old ball would stand in the new home's area.
        // The areas list is kept, so the loop at the end covers the visits of every case.
        Runtime().Destroy(&home->GetObject());
        Runtime().Destroy(&ball->GetObject());
        Steps(1);
    }
    // Only the red ball's visits were reported, and only to the red home's own colour.
    for (auto [in, colour] : areas) EXPECT_EQ(colour, PlayerType::Red);
}

TEST_F(ObjectHomeTest, BallsStandingInBothDoorsFinishTheLevelOnceWaitingBallFirst) {
    auto* red = Place("home-red", {-10, 0})->GetComponent<ObjectHome>();
    auto* blue = Place("home-blue", {10, 0})->GetComponent<ObjectHome>();
    Player* redBall = Ball(PlayerType::Red, {-10, 0.6f});
    Player* blueBall = Ball(PlayerType::Blue, {20, 0.6f});
    Steps(1);
    GameController::updatePointEvent.Raise(0, 0, PlayerType::Red);
    GameController::updatePointEvent.Raise(0, 0, PlayerType::Blue);
    Steps(60);
    // 60 steps are 1.2 s, past the 1 s opening, while blue's ball is still 10 units from its home.
    ASSERT_TRUE(red->IsBallInDoor());
    EXPECT_TRUE(finishes.empty());  // red waits alone
    MoveTo(blueBall, {10, 0.6f});
    Steps(60);
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0], PlayerType::Red);
    EXPECT_EQ(finishes[1], PlayerType::Blue);
    EXPECT_EQ(finishLevels, 1);
    EXPECT_TRUE(red->stoped && blue->stoped);
    (void)redBall;
}

TEST_F(ObjectHomeTest, LeavingTheAreaClosesTheDoorAndAWaiterWhoLeftFinishesNothing) {
    auto* red = Place("home-red", {-10, 0})->GetComponent<ObjectHome>();
    Place("home-blue", {10, 0});
    Player* redBall = Ball(PlayerType::Red, {-10, 0.6f});
    Player* blueBall = Ball(PlayerType::Blue, {20, 0.6f});
    Steps(1);
    GameController::updatePointEvent.Raise(0, 0, PlayerType::Red);
    GameController::updatePointEvent.Raise(0, 0, PlayerType::Blue);
    Steps(60);
    MoveTo(redBall, {-20, 0.6f});  // red steps out before blue arrives
    Steps(2);
    EXPECT_FALSE(DoorLive(red));
    EXPECT_FALSE(red->IsBallInArea());
    MoveTo(blueBall, {10, 0.6f});
    // Blue gets a full 1.2 s in its own area; a wait by red that outlived its leaving would raise
    // the finishes here.
    Steps(60);
    EXPECT_TRUE(finishes.empty());
    EXPECT_EQ(finishLevels, 0);
}

TEST_F(ObjectHomeTest, AStarIsTakenOnlyByItsColourAndCountsOneSecondLater) {
    MainModel::redPoint = 1;
    auto* star = Place("star-red", {0, 0.6f})->GetComponent<ObjectStar>();
    Player* blue = Ball(PlayerType::Blue, {0, 0.6f});
    Steps(5);
    EXPECT_FALSE(star->IsTaken());
    MoveTo(blue, {-10, 0.6f});
    Ball(PlayerType::Red, {0, 0.6f});
    Steps(2);
    ASSERT_TRUE(star->IsTaken());
    // The star is destroyed during the steps below; the handle can still be asked about it then,
    // the raw pointer cannot.
    engine::Handle<engine::Object> object(&star->GetObject());
    // Counted with the 2 steps before, 45 make 0.94 s and 5 more make 1.04 s, so the point is
    // still owed at the first check and gone at the second.
    Steps(45);
    EXPECT_EQ(MainModel::redPoint, 1);
    Steps(5);
    EXPECT_EQ(MainModel::redPoint, 0);
    Steps(1);
    EXPECT_FALSE(object);  // gone once counted
}

}  // namespace
}  // namespace velspan::testing
