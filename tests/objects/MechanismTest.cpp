/*
 * Drives doors, turning barriers, elevators and path lifts through GameController's trigger
 * channel and checks where they end up, how long they take and when their sound stops. Door and
 * Elevator build wired mechanisms with a chosen key; a test then calls DoTrigger with that key,
 * steps frames and reads the positions back. Doors and barriers toggle on a trigger and ignore its
 * state, while elevators and path lifts follow the state. The closing tests call the carriers'
 * trigger callbacks by hand and check whose child the ball is.
 */
#include <gtest/gtest.h>

#include "LevelObjectFixture.hpp"
#include "objects/ObjectDoor.hpp"
#include "objects/ObjectDoorRotate.hpp"
#include "objects/ObjectElevator.hpp"
#include "objects/ObjectElevatorPath.hpp"

namespace velspan::testing {
namespace {

class MechanismTest : public LevelObjectFixture {
protected:
    void SetUp() override {
        LevelObjectFixture::SetUp();
        StartSound();
    }
    struct DoorParts {
        ObjectDoor* door;
        engine::Object* leaf;
        engine::BoxCollider2D* collider;
    };
    DoorParts Door(const std::string& key, engine::SpriteMaskInteraction mask) {
        engine::Object* o = runtime.CreateObject("Door " + key);
        // The object stays asleep until key, collider, sprite and mask are set, because the door
        // takes them up as it wakes: the first test finds the mask on the sprite without stepping
        // a frame.
        o->SetActive(false);
        auto* door = o->AddComponent<ObjectDoor>();
        engine::Object* leaf = runtime.CreateObject("Leaf", o);
        door->m_key = key;
        door->m_door = leaf;
        door->m_collider = leaf->AddComponent<engine::BoxCollider2D>();
        door->m_sprite = leaf->AddComponent<engine::SpriteRenderer>();
        door->m_maskInteraction = mask;
        o->SetActive(true);
        return {door, leaf, door->m_collider.Get()};
    }
    ObjectElevator* Elevator(const std::string& key, float floorY, bool topToBot = false) {
        auto* lift = Make<ObjectElevator>("Elevator");
        lift->m_key = key;
        lift->m_topToBot = topToBot;
        engine::Object* floor = runtime.CreateObject("Floor", &lift->GetObject());
        floor->GetTransform().SetLocalPosition({0, floorY});
        lift->m_floor = floor;
        lift->m_gear = runtime.CreateObject("Gear", &lift->GetObject());
        return lift;
    }
    static float FloorY(ObjectElevator* lift) { return lift->m_floor->GetTransform().GetLocalPosition().y; }
};

// An open door keeps its collider on with mask None; the two masked kinds switch it off, but not
// before the slide has ended. The checks at 0.5 s and 1.1 s fall on either side of the one-second
// slide.
TEST_F(MechanismTest, DoorColliderAtRestAndDuringTheSlideDependsOnItsMask) {
    struct Case {
        engine::SpriteMaskInteraction mask;
        bool enabledWhenOpen;
    };
    for (Case c : {Case{engine::SpriteMaskInteraction::None, true},
                   Case{engine::SpriteMaskInteraction::VisibleInsideMask, false},
                   Case{engine::SpriteMaskInteraction::VisibleOutsideMask, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mask));
        // Doors of earlier rounds stay in the runtime, so each mask gets a key of its own and a
        // trigger moves just the new door.
        const std::string key = "door-" + std::to_string(static_cast<int>(c.mask));
        DoorParts d = Door(key, c.mask);
        EXPECT_EQ(d.door->m_sprite->GetMaskInteraction(), c.mask);
        GameController::DoTrigger(key, false);  // the state is ignored: false opens a closed door
        Seconds(0.5f);
        EXPECT_TRUE(d.collider->IsEnabled()) << "still blocking while it slides open";
        EXPECT_TRUE(d.door->IsSoundPlaying());
        Seconds(0.6f);
        EXPECT_EQ(d.collider->IsEnabled(), c.enabledWhenOpen);
        EXPECT_FALSE(d.door->IsSoundPlaying());
        GameController::DoTrigger(key, true);  // closes again: blocks the moment it starts
        EXPECT_TRUE(d.collider->IsEnabled());
        Seconds(1.1f);
        EXPECT_NEAR(d.leaf->GetTransform().GetLocalPosition().y, 0, 1e-4);
    }
}

// A second trigger in mid-slide starts a fresh one-second close from the current height. At 0.9 s
// the leaf is therefore still above 0, and 1.1 s after the reversal it has landed.
TEST_F(MechanismTest, DoorReversedMidSlideGoesBackOverTheFullTimeWithOneSound) {
    DoorParts d = Door("d", engine::SpriteMaskInteraction::VisibleInsideMask);
    GameController::DoTrigger("d", true);
    Seconds(0.5f);
    const float half = d.leaf->GetTransform().GetLocalPosition().y;
    EXPECT_GT(half, 0.5f);
    GameController::DoTrigger("d", true);
    EXPECT_TRUE(d.door->IsSoundPlaying());
    Seconds(0.9f);
    EXPECT_GT(d.leaf->GetTransform().GetLocalPosition().y, 0.0f) << "the close takes the full second";
    // This is 1.4 s after the first trigger: a completion left over from the open would have run
    // at 1 s and, with this mask, switched the collider off.
    EXPECT_TRUE(d.collider->IsEnabled()) << "the open's completion never ran";
    Seconds(0.2f);
    EXPECT_NEAR(d.leaf->GetTransform().GetLocalPosition().y, 0, 1e-4);
    EXPECT_FALSE(d.door->IsSoundPlaying());
}

// Doors and elevator share a key but read the trigger differently: two true events open and then
// close a door, whereas the elevator takes the state itself and stays on true.
TEST_F(MechanismTest, ConsumersWithEqualKeysReactTogetherAndOthersNot) {
    DoorParts a = Door("same", engine::SpriteMaskInteraction::VisibleInsideMask);
    DoorParts b = Door("same", engine::SpriteMaskInteraction::VisibleInsideMask);
    DoorParts other = Door("Same", engine::SpriteMaskInteraction::VisibleInsideMask);  // keys are case-sensitive
    ObjectElevator* lift = Elevator("same", ObjectElevator::MIN_Y);
    GameController::DoTrigger("same", true);
    EXPECT_TRUE(a.door->IsOpen());
    EXPECT_TRUE(b.door->IsOpen());
    EXPECT_FALSE(other.door->IsOpen());
    EXPECT_TRUE(lift->GetState());
    GameController::DoTrigger("same", true);  // a toggling door opens and then closes
    EXPECT_FALSE(a.door->IsOpen());
    EXPECT_TRUE(lift->GetState());
}

TEST_F(MechanismTest, ConsumersLeaveTheChannelWhenDestroyed) {
    DoorParts d = Door("k", engine::SpriteMaskInteraction::None);
    auto* barrier = Make<ObjectDoorRotate>("Barrier");
    barrier->m_key = "k";
    ObjectElevator* lift = Elevator("k", ObjectElevator::MIN_Y);
    auto* rail = Make<ObjectElevatorPath>("Rail");
    rail->m_key = "k";
    // The count includes listeners that are not under test, such as the fixture's trigger log, so
    // the check uses the difference. Destroy is deferred, so a frame has to pass before the four
    // handlers are gone.
    const size_t before = GameController::triggerEvent.Count();
    for (engine::Object* o : {&d.door->GetObject(), &barrier->GetObject(), &lift->GetObject(), &rail->GetObject()})
        runtime.Destroy(o);
    Frames(1);
    EXPECT_EQ(GameController::triggerEvent.Count(), before - 4);
    GameController::DoTrigger("k", true);  // nothing left to hear it
    Frames(2);
}

// At m_speed 2 a full turn takes 2 s: 0.5 s gives 90 degrees, one more second after the pause 270,
// and the last second 450, which reads as 90 again. One frame is 3 degrees, the size of the
// tolerance.
TEST_F(MechanismTest, BarrierTurnsPausesWhereItIsAndResumesFromThere) {
    auto* barrier = Make<ObjectDoorRotate>("Barrier");
    barrier->m_key = "t";
    barrier->m_speed = 2;
    Frames(1);
    GameController::DoTrigger("t", true);
    Seconds(0.5f);
    const float quarter = barrier->GetTransform().GetLocalRotation();
    EXPECT_NEAR(quarter, 90, 3);
    GameController::DoTrigger("t", true);  // pauses
    EXPECT_FALSE(barrier->IsTurning());
    Seconds(1);
    EXPECT_NEAR(barrier->GetTransform().GetLocalRotation(), quarter, 1e-3);
    GameController::DoTrigger("t", false);  // resumes: the state is ignored
    Seconds(1);
    EXPECT_NEAR(barrier->GetTransform().GetLocalRotation(), quarter + 180, 3);
    Seconds(1);  // past the full turn it starts the next one
    EXPECT_NEAR(barrier->GetTransform().GetLocalRotation(), quarter, 4);
}

// The move time is m_time scaled by the share of travel still ahead: after 2 s of 4 the floor has
// risen 1.45 of 2.9 units, so the way back gets 2 s. A fixed 4 s would halve the speed there.
TEST_F(MechanismTest, ElevatorRunsAtOneSpeedWhereverItStarts) {
    ObjectElevator* lift = Elevator("e", ObjectElevator::MIN_Y);  // m_time 4, travel 2.9
    const float top = lift->GetDistanceMove() + ObjectElevator::MIN_Y;
    GameController::DoTrigger("e", false);  // at rest at the bottom: a false is no change
    Seconds(1);
    EXPECT_FLOAT_EQ(FloorY(lift), ObjectElevator::MIN_Y);
    EXPECT_FALSE(lift->IsSoundPlaying());

    GameController::DoTrigger("e", true);
    Seconds(2);  // half-way up
    EXPECT_NEAR(FloorY(lift), (ObjectElevator::MIN_Y + top) / 2, 0.05f);
    GameController::DoTrigger("e", true);  // a repeated state is ignored
    GameController::DoTrigger("e", false);
    EXPECT_NEAR(lift->MoveDuration(false), 2, 0.05f) << "back down in half of m_time";
    Seconds(2.05f);
    EXPECT_NEAR(FloorY(lift), ObjectElevator::MIN_Y, 1e-3);
    EXPECT_FALSE(lift->IsSoundPlaying()) << "the loop ends with the move";
}

// The floor starts 2.9 above MIN_Y, which is the whole default travel (4 less 1.1), so going up
// leaves nothing to cover.
TEST_F(MechanismTest, ElevatorAlreadyAtTheTopGetsAZeroLengthMoveAndItsGearStops) {
    ObjectElevator* lift = Elevator("e", 4 - 1.1f + ObjectElevator::MIN_Y, /*topToBot=*/false);
    EXPECT_FLOAT_EQ(lift->MoveDuration(true), 0);
    GameController::DoTrigger("e", true);
    // A few frames let the empty move finish; from then on the gear's angle must hold still.
    Frames(3);
    const float gear = lift->m_gear->GetTransform().GetLocalRotation();
    Seconds(1);
    EXPECT_FLOAT_EQ(lift->m_gear->GetTransform().GetLocalRotation(), gear);
    EXPECT_FALSE(lift->IsSoundPlaying());
}

// m_topToBot swaps the meaning of the state: true sends the floor down, false brings it back up.
// Each wait is 4.1 s for a full move of 4 s.
TEST_F(MechanismTest, TopToBottomElevatorGoesDownOnTrue) {
    const float top = 4 - 1.1f + ObjectElevator::MIN_Y;
    ObjectElevator* lift = Elevator("e", top, /*topToBot=*/true);
    GameController::DoTrigger("e", true);
    Seconds(4.1f);
    EXPECT_NEAR(FloorY(lift), ObjectElevator::MIN_Y, 1e-3);
    GameController::DoTrigger("e", false);
    Seconds(4.1f);
    EXPECT_NEAR(FloorY(lift), top, 1e-3);
}

// Travel is the height less 1.1: a height of 1.1 gives 0, 0.5 would give -0.6, and the third pair
// has travel but no time. Each must yield a duration of 0 in both directions.
TEST_F(MechanismTest, ElevatorWithNoTravelOrNoTimeNeverDividesByZero) {
    for (auto [height, time] : {std::pair{1.1f, 4.0f}, std::pair{0.5f, 4.0f}, std::pair{4.0f, 0.0f}}) {
        ObjectElevator* lift = Elevator("z", ObjectElevator::MIN_Y);
        lift->m_height = height;
        lift->m_time = time;
        EXPECT_FLOAT_EQ(lift->MoveDuration(true), 0);
        EXPECT_FLOAT_EQ(lift->MoveDuration(false), 0);
        runtime.Destroy(&lift->GetObject());
        Frames(1);
    }
}

// The rail covers 2 units a second. It climbs from y 1 to about 3, half a second of false takes it
// back to about 2, and the remaining 3 units need 1.5 s of the last 2.
TEST_F(MechanismTest, PathLiftIgnoresAFalseFirstThenRunsForwardBackAndForwardFromWhereItIs) {
    auto* rail = Make<ObjectElevatorPath>("Rail");
    rail->m_key = "r";
    rail->m_moveTime = 2;
    rail->m_path = {{1, 1}, {1, 5}};  // 4 units in 2 s
    rail->GetTransform().SetPosition({9, 9});
    Frames(1);
    EXPECT_EQ(rail->GetTransform().GetPosition(), (engine::Vector3{1, 1}));  // placed at its first point
    GameController::DoTrigger("r", false);
    Seconds(1);
    EXPECT_EQ(rail->GetTransform().GetPosition(), (engine::Vector3{1, 1}));
    GameController::DoTrigger("r", true);
    Seconds(1);
    const float midway = rail->GetTransform().GetPosition().y;
    EXPECT_NEAR(midway, 3, 0.1f);
    GameController::DoTrigger("r", false);
    Seconds(0.5f);
    EXPECT_NEAR(rail->GetTransform().GetPosition().y, midway - 1, 0.1f);
    GameController::DoTrigger("r", true);
    Seconds(2);
    EXPECT_NEAR(rail->GetTransform().GetPosition().y, 5, 1e-3);
}

// A single point makes a path of zero length, so the trigger has nowhere to send the lift.
TEST_F(MechanismTest, PathLiftWithOnePointStaysThere) {
    auto* rail = Make<ObjectElevatorPath>("Rail");
    rail->m_key = "r";
    rail->m_path = {{2, 2}};
    Frames(1);
    GameController::DoTrigger("r", true);
    Seconds(1);
    EXPECT_EQ(rail->GetTransform().GetPosition(), (engine::Vector3{2, 2}));
}

}  // namespace
}  // namespace velspan::testing

namespace velspan::testing {
namespace {

TEST_F(MechanismTest, LiftsCarryOnlyTheBallsMovementColliderAndLetItGoOnItsExit) {
    ObjectElevator* lift = Elevator("e", ObjectElevator::MIN_Y);
    auto* floor = lift->m_floor->AddComponent<ObjectElevatorFloor>();
    auto* rail = Make<ObjectElevatorPath>("Rail");
    rail->m_key = "r";
    Player* ball = Ball();
    engine::Object* home = &ball->GetObject();
    engine::Object* magnet = runtime.CreateObject("Magnet", home);
    auto* field = magnet->AddComponent<engine::CircleCollider2D>();
    field->SetTrigger(true);
    Frames(1);
    // Each pair names a carrier and the object that must become the ball's parent; for the
    // elevator that is the moving floor, not the elevator itself. The second round relies on the
    // first exit having put the ball back at the root.
    for (auto [carrier, object] : {std::pair<engine::Component*, engine::Object*>{floor, &floor->GetObject()},
                                   std::pair<engine::Component*, engine::Object*>{rail, &rail->GetObject()}}) {
        carrier->OnTriggerStay2D(*field);
        EXPECT_EQ(home->GetParent(), nullptr) << "the magnet field is not the ball";
        carrier->OnTriggerStay2D(ColliderOf(ball));
        EXPECT_EQ(home->GetParent(), object) << "the ball rides";
        carrier->OnTriggerStay2D(ColliderOf(ball));  // every step: already there
        EXPECT_EQ(home->GetParent(), object);
        carrier->OnTriggerExit2D(ColliderOf(ball));
        EXPECT_EQ(home->GetParent(), nullptr) << "back under its own parent";
    }
}

// The fixture's ball has no gravity and the stay callback is called once by hand, so the rise of
// one full travel comes from riding as the floor's child.
TEST_F(MechanismTest, ABallOnTheFloorRidesUpWithIt) {
    ObjectElevator* lift = Elevator("e", ObjectElevator::MIN_Y);
    lift->m_time = 1;
    auto* floor = lift->m_floor->AddComponent<ObjectElevatorFloor>();
    Player* ball = Ball(PlayerType::Red, {0, 1.2f});
    Frames(1);
    floor->OnTriggerStay2D(ColliderOf(ball));
    const float start = ball->GetTransform().GetPosition().y;
    GameController::DoTrigger("e", true);
    Seconds(1.1f);
    EXPECT_NEAR(ball->GetTransform().GetPosition().y - start, lift->GetDistanceMove(), 0.05f);
}

}  // namespace
}  // namespace velspan::testing
