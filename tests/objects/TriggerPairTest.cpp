/*
 * Pairs each kind of switch with each kind of thing it can move and checks that they agree over a
 * shared key. A producer is turned into a list of edges, a consumer into a check function that
 * takes the events sent so far. The test plays one edge, waits until the movement is over and
 * calls the check, then goes on to the next. The event list is never cleared on the way, because
 * the checks work from the whole history.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelObjectFixture.hpp"
#include "objects/ObjectDoor.hpp"
#include "objects/ObjectDoorRotate.hpp"
#include "objects/ObjectElevator.hpp"
#include "objects/ObjectElevatorPath.hpp"
#include "objects/ObjectSwitch.hpp"
#include "objects/ObjectSwitchPress.hpp"

namespace velspan::testing {
namespace {

// Producer and consumer get this same key, which is all that links them.
constexpr const char* KEY = "gate-1";

// Every producer drives every consumer through the same channel. A producer is a script of
// edges; after each edge the consumer must stand where its rule puts it given the events sent
// so far: doors and barriers toggle on every event, lifts follow the last new state.
enum class Producer { Lever, Plate, PlateWithBox, ColourButton };
enum class Consumer { Door, Barrier, Elevator, PathLift };

struct Pair {
    Producer producer;
    Consumer consumer;
};

// These strings become part of the test names, where GoogleTest allows only letters, digits and
// underscores. Each value needs its own, since names must be unique.
std::string Name(Producer p) {
    switch (p) {
        case Producer::Lever: return "Lever";
        case Producer::Plate: return "Plate";
        case Producer::PlateWithBox: return "PlateWithBox";
        case Producer::ColourButton: return "ColourButton";
    }
    return "?";
}
std::string Name(Consumer c) {
    switch (c) {
        case Consumer::Door: return "Door";
        case Consumer::Barrier: return "Barrier";
        case Consumer::Elevator: return "Elevator";
        case Consumer::PathLift: return "PathLift";
    }
    return "?";
}

// The fixture already brings the GoogleTest base class, so just the parameter interface is added.
class TriggerPairTest : public LevelObjectFixture, public ::testing::WithParamInterface<Pair> {
protected:
    // One edge of the producer, then time for the consumer to move.
    struct Edge {
        // Goes into the failure message, to tell which edge the consumer got wrong.
        std::string what;
        std::function<void()> act;
    };

    // Builds the producer now but leaves its edges to be played later. The closures copy raw
    // pointers, which stay good after this returns because the runtime holds the objects.
    std::vector<Edge> ProducerScript(Producer p) {
        Player* red = Ball(PlayerType::Red);
        Player* blue = Ball(PlayerType::Blue);
        switch (p) {
            case Producer::Lever: {
                auto* lever = Make<ObjectSwitch>("Lever");
                lever->m_keys = {KEY};
                lever->m_syncKey = "lever-1";
                engine::Object* arm = runtime.CreateObject("Arm", &lever->GetObject());
                // 320 is the off side, so the script starts from off.
                arm->GetTransform().SetLocalRotation(320);
                lever->m_switchJoin = arm;
                Frames(1);
                // The touch sends nothing itself but makes the lever master, without which the
                // later edges would stay silent. 40 and 10 are below 45 and turn it on, 330 is
                // above 315 and turns it off, and 180 lies between: on, off, on.
                return {{"touch the lever", [=] { lever->OnTriggerEnter2D(ColliderOf(red)); }},
                        {"arm down (on)", [=] { arm->GetTransform().SetLocalRotation(40); }},
                        {"arm between (no change)", [=] { arm->GetTransform().SetLocalRotation(180); }},
                        {"arm up (off)", [=] { arm->GetTransform().SetLocalRotation(330); }},
                        {"arm down again (on)", [=] { arm->GetTransform().SetLocalRotation(10); }}};
            }
            case Producer::Plate: {
                auto* plate = Make<ObjectSwitchPress>("Plate");
                plate->m_key = KEY;
                Frames(1);
                // The number of balls on the plate runs 1, 2, 1, 0, 1. Just the steps from 0 to 1
                // and from 1 to 0 send, so five edges give on, off, on.
                return {{"red steps on", [=] { plate->OnTriggerEnter2D(ColliderOf(red)); }},
                        {"blue steps on too", [=] { plate->OnTriggerEnter2D(ColliderOf(blue)); }},
                        {"red steps off", [=] { plate->OnTriggerExit2D(ColliderOf(red)); }},
                        {"blue steps off", [=] { plate->OnTriggerExit2D(ColliderOf(blue)); }},
                        {"red steps on again", [=] { plate->OnTriggerEnter2D(ColliderOf(red)); }}};
            }
            case Producer::PlateWithBox: {
                auto* plate = Make<ObjectSwitchPress>("Plate");
                plate->m_key = KEY;
                // Held as pointers because [=] would copy the collider itself if these were
                // references.
                engine::Collider2D* box = &Tagged(GameConstant::TAG_OBJECT_BOX, "Box");
                engine::Collider2D* monster = &Tagged(GameConstant::TAG_MONSTER_MOVE_GROUND, "Roller");
                engine::Collider2D* other = &Tagged("wall", "Wall");
                Frames(1);
                // The wall does not count. Then the box makes 1, the ball 2 and back to 1, the
                // roller 2, the leaving box 1 and the leaving roller 0. The roller must enter
                // before the box leaves, or the count would touch 0 and send an extra off and on.
                return {{"a wall touches it (nothing)", [=] { plate->OnTriggerEnter2D(*other); }},
                        {"a box is pushed on", [=] { plate->OnTriggerEnter2D(*box); }},
                        {"the ball steps on and off", [=] {
                             plate->OnTriggerEnter2D(ColliderOf(red));
                             plate->OnTriggerExit2D(ColliderOf(red));
                         }},
                        {"the roller comes and the box leaves", [=] {
                             plate->OnTriggerEnter2D(*monster);
                             plate->OnTriggerExit2D(*box);
                         }},
                        {"the roller leaves", [=] { plate->OnTriggerExit2D(*monster); }}};
            }
            case Producer::ColourButton: {
                auto* button = Make<ObjectSwitchPress>("Button");
                button->m_key = KEY;
                button->m_pressByColor = true;
                button->m_playerType = PlayerType::Blue;
                Frames(1);
                // The driven colour is static, so it is set inside the edges, at the moment of the
                // tap. The last edge relies on the blue set by the one before it.
                return {{"tap while red is driven (nothing)", [=] {
                             MainModel::m_currentType = PlayerType::Red;
                             button->Tap();
                         }},
                        {"the ball steps on it (buttons ignore that)", [=] { button->OnTriggerEnter2D(ColliderOf(blue)); }},
                        {"tap while blue is driven", [=] {
                             MainModel::m_currentType = PlayerType::Blue;
                             button->Tap();
                         }},
                        {"tap again", [=] { button->Tap(); }}};
            }
        }
        return {};
    }

    // Written in the form in which triggers records events, "gate-1:1" for on. The colour button
    // has no off: each accepted tap sends on again.
    static std::vector<std::string> ExpectedSends(Producer p) {
        const std::string on = std::string(KEY) + ":1", off = std::string(KEY) + ":0";
        switch (p) {
            case Producer::Lever: return {on, off, on};
            case Producer::Plate: return {on, off, on};
            case Producer::PlateWithBox: return {on, off};
            case Producer::ColourButton: return {on, on};
        }
        return {};
    }

    // The consumer, and a check of its state against the events so far.
    std::function<void(const std::vector<std::string>&, const std::string&)> MakeConsumer(Consumer c) {
        // An odd number of events means open, whatever they carried. After the button's on, on a
        // door is closed again, although the last state sent was on.
        auto expectOpen = [](const std::vector<std::string>& events) { return events.size() % 2 == 1; };
        // Looks at the last character, which is the state: "gate-1:0" ends in 0. With no events
        // yet the lift belongs at its start.
        auto lastState = [](const std::vector<std::string>& events) {
            return !events.empty() && events.back().back() == '1';
        };
        switch (c) {
            case Consumer::Door: {
                // Linked before it wakes, as a level file would have it.
                engine::Object* o = runtime.CreateObject("Door");
                o->SetActive(false);
                auto* door = o->AddComponent<ObjectDoor>();
                engine::Object* leaf = runtime.CreateObject("Leaf", o);
                door->m_key = KEY;
                door->m_door = leaf;
                door->m_collider = leaf->AddComponent<engine::BoxCollider2D>();
                o->SetActive(true);
                return [=](const std::vector<std::string>& events, const std::string& at) {
                    EXPECT_EQ(door->IsOpen(), expectOpen(events)) << at;
                    // The leaf is measured as well as the flag: 4 above its closed place when
                    // open, 0 when closed.
                    EXPECT_NEAR(leaf->GetTransform().GetLocalPosition().y, door->IsOpen() ? 4.0f : 0.0f, 1e-3) << at;
                };
            }
            case Consumer::Barrier: {
                auto* barrier = Make<ObjectDoorRotate>("Barrier");
                barrier->m_key = KEY;
                return [=](const std::vector<std::string>& events, const std::string& at) {
                    // A barrier is judged by whether it is turning, as it has no end position to
                    // compare.
                    EXPECT_EQ(barrier->IsTurning(), expectOpen(events)) << at;
                };
            }
            case Consumer::Elevator: {
                auto* lift = Make<ObjectElevator>("Elevator");
                lift->m_key = KEY;
                // Must stay below the 1.5 s the test waits after each edge, or the floor would be
                // measured on its way.
                lift->m_time = 1;
                engine::Object* floor = runtime.CreateObject("Floor", &lift->GetObject());
                // The floor starts at the bottom, where the check at rest expects it.
                floor->GetTransform().SetLocalPosition({0, ObjectElevator::MIN_Y});
                lift->m_floor = floor;
                return [=](const std::vector<std::string>& events, const std::string& at) {
                    EXPECT_EQ(lift->GetState(), lastState(events)) << at;
                    // The travel is asked from the lift at each check and added to the bottom
                    // height, so no fixed top is assumed.
                    const float top = lift->GetDistanceMove() + ObjectElevator::MIN_Y;
                    EXPECT_NEAR(floor->GetTransform().GetLocalPosition().y, lastState(events) ? top : ObjectElevator::MIN_Y,
                                1e-3)
                        << at;
                };
            }
            case Consumer::PathLift: {
                auto* lift = Make<ObjectElevatorPath>("Rail Lift");
                lift->m_key = KEY;
                lift->m_moveTime = 1;
                lift->m_path = {{0, 0}, {0, 3}, {2, 3}};
                return [=](const std::vector<std::string>& events, const std::string& at) {
                    EXPECT_EQ(lift->GetState(), lastState(events)) << at;
                    // On means the last point of the path, (2, 3), and off the first, (0, 0). The
                    // corner at (0, 3) is only passed through.
                    const engine::Vector3 end = lastState(events) ? engine::Vector3{2, 3} : engine::Vector3{0, 0};
                    EXPECT_NEAR(engine::Vector3::Distance(lift->GetTransform().GetPosition(), end), 0, 1e-3) << at;
                };
            }
        }
        return {};
    }
};

TEST_P(TriggerPairTest, ConsumerFollowsEveryEdgeOfItsProducer) {
    const Pair pair = GetParam();
    // The consumer is made before the producer, so it is there before anything can be sent.
    auto check = MakeConsumer(pair.consumer);
    auto script = ProducerScript(pair.producer);
    Frames(2);
    // With no events sent, this pins the start: doors closed, barriers still, lifts down.
    check(triggers, "at rest");
    for (const Edge& edge : script) {
        edge.act();
        Frames(1);    // the lever reads its arm in its update
        Seconds(1.5f);  // every consumer has finished moving
        check(triggers, "after: " + edge.what);
    }
    // Compares the whole history, so a surplus send fails here even where a lift, which looks only
    // at the last state, would hide it.
    EXPECT_EQ(triggers, ExpectedSends(pair.producer));
}

// Four producers times four consumers give 16 tests. A new enum value has to be added to these
// lists as well to be covered.
std::vector<Pair> AllPairs() {
    std::vector<Pair> pairs;
    for (Producer p : {Producer::Lever, Producer::Plate, Producer::PlateWithBox, Producer::ColourButton})
        for (Consumer c : {Consumer::Door, Consumer::Barrier, Consumer::Elevator, Consumer::PathLift})
            pairs.push_back({p, c});
    return pairs;
}

INSTANTIATE_TEST_SUITE_P(AllPairs, TriggerPairTest, ::testing::ValuesIn(AllPairs()),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                             // Gives names such as Lever_Door, so a failing pair can be read from
                             // the test name and run alone with a filter.
                             return Name(info.param.producer) + "_" + Name(info.param.consumer);
                         });


}  // namespace
}  // namespace velspan::testing
