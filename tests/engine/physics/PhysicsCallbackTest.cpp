/*
 * Checks which trigger and collision callbacks go out, to whom and in what order. CallbackLog
 * components write entries such as "ball.TriggerEnter:zone", receiver first, into a string vector
 * that the tests count and search. Switching a collider or body off, or destroying it, sends
 * nothing inside the call: the exits follow later in the frame, ahead of the next fixed step, and
 * entries are found by a step. The vector is declared before the fixture because tearing down the
 * runtime still delivers exits that write to it.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Scene.hpp"

using namespace engine;

namespace {
// A trigger zone (static, no body) around the given point.
Object* Zone(PhysicsFixture& f, const std::string& name, Vector2 pos, Vector2 size) {
    Object* zone = f.Make(name, pos, PhysicsLayers::TRIGGER);
    f.Box(zone, size, true);
    return zone;
}

// Runs a function from its Update, then logs that the call returned.
struct RunInUpdate : Component {
    std::vector<std::string>* log;
    std::function<void()> action;
    RunInUpdate(std::vector<std::string>* l, std::function<void()> a) : log(l), action(std::move(a)) {}
    void Update() override {
        if (!action) return;
        // Taken out before the call so that the action runs once. A moved-from std::function has
        // an unspecified state, so only the explicit nullptr makes the next Update return early.
        auto a = std::move(action);
        action = nullptr;
        a();
        // Logged straight after the call, so a callback sent from inside the action would stand
        // before this entry and one sent later stands after it.
        log->push_back("returned");
    }
    // Marks the fixed steps in the log, which lets a test tell whether a callback came before or
    // after the next one.
    void FixedUpdate() override { log->push_back("fixed"); }
};
}  // namespace

TEST(PhysicsCallbacks, BallRestingOnFloorKeepsGettingTriggerStayEveryStep) {
    std::vector<std::string> log;
    PhysicsFixture f;
    f.Floor();
    Object* ball = f.Ball({0, 0.5f});
    ball->AddComponent<CallbackLog>(&log);
    Object* zone = Zone(f, "zone", {0, 0.5f}, {3, 3});
    zone->AddComponent<CallbackLog>(&log);
    f.Steps(100);  // long past settling: nothing sleeps
    // Drops the enter and the settling phase. What remains must match exactly, one stay per step
    // for each receiver, so a single skipped or doubled step fails the test.
    log.clear();
    f.Steps(50);
    EXPECT_EQ(Count(log, "ball.TriggerStay:zone"), 50);
    EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), 50);
    EXPECT_EQ(Count(log, "ball.CollisionStay:floor"), 50);
    EXPECT_EQ(Count(log, "ball.TriggerExit:zone"), 0);
}

TEST(PhysicsCallbacks, EnterComesOnceThenStaysThenExitWhenTheBallLeaves) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* ball = f.FloatingBall({0, 3});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, -10});
    ball->AddComponent<CallbackLog>(&log);
    Zone(f, "zone", {0, 0}, {2, 2})->AddComponent<CallbackLog>(&log);
    // The ball moves 0.2 per step and overlaps the zone from y = 1.5 down to -1.5, about 15 steps.
    // 60 steps carry it 12 units, far out of the other side.
    f.Steps(60);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:zone"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerEnter:ball"), 1);
    EXPECT_EQ(Count(log, "ball.TriggerExit:zone"), 1);
    EXPECT_GT(Count(log, "ball.TriggerStay:zone"), 5);
    // Each side hears enter before any stay, and nothing after its exit.
    auto enter = std::find(log.begin(), log.end(), "ball.TriggerEnter:zone");
    auto stay = std::find(log.begin(), log.end(), "ball.TriggerStay:zone");
    auto exit = std::find(log.begin(), log.end(), "ball.TriggerExit:zone");
    EXPECT_LT(enter, stay);
    EXPECT_LT(stay, exit);
    // The search starts behind the exit, so a stay sent after the pair has ended would be found.
    EXPECT_EQ(std::find(exit + 1, log.end(), "ball.TriggerStay:zone"), log.end());
}

TEST(PhysicsCallbacks, DisabledColliderSendsItsExitsAfterTheChangeBeforeTheNextStep) {
    std::vector<std::string> log;
    // Outlives the fixture: the runtime's teardown delivers exits to the probe too.
    bool stateSeenByHandler = true;
    PhysicsFixture f;
    f.Floor();
    Object* ball = f.Ball({0, 0.5f});
    ball->AddComponent<CallbackLog>(&log);
    Object* zone = Zone(f, "zone", {0, 0.5f}, {3, 3});
    zone->AddComponent<CallbackLog>(&log);
    auto* zoneCollider = zone->GetComponent<BoxCollider2D>();
    f.Steps(5);
    struct Probe : Component {
        BoxCollider2D* watched;
        bool* seen;
        Probe(BoxCollider2D* w, bool* s) : watched(w), seen(s) {}
        // The flag starts as true, so reading false at the end proves two things: the exit
        // arrived, and the collider already counted as disabled when it did.
        void OnTriggerExit2D(Collider2D&) override { *seen = watched->IsEnabled(); }
    };
    ball->AddComponent<Probe>(zoneCollider, &stateSeenByHandler);
    log.clear();
    f.runtime.CreateObject("driver")->AddComponent<RunInUpdate>(&log, [&] {
        zoneCollider->SetEnabled(false);
        log.push_back("disabled");
    });
    f.Steps(2);  // the driver starts, steps, and acts in its first Update
    std::vector<std::string> expected{"fixed", "disabled", "returned", "ball.TriggerExit:zone", "zone.TriggerExit:ball",
                                      "fixed"};
    ASSERT_GE(log.size(), expected.size());
    // Exits follow the change, arrive before the next fixed step, and the handler sees the new state.
    std::vector<std::string> head;
    // The ball keeps resting on the floor and sends stays and collisions in each step. Their place
    // is not under test, so they are left out and the remaining order can be compared exactly.
    for (auto& l : log)
        if (l.find("Stay") == std::string::npos && l.find("Collision") == std::string::npos) head.push_back(l);
    // Cuts off what follows the second fixed step. If too few entries are left, resize fills up
    // with empty strings and the comparison fails.
    head.resize(expected.size());
    EXPECT_EQ(head, expected);
    EXPECT_FALSE(stateSeenByHandler);
    auto disabled = std::find(log.begin(), log.end(), "disabled");
    // The ball still lies within the zone's area, so only the ended pair can keep further stays
    // away.
    EXPECT_EQ(std::find(disabled, log.end(), "ball.TriggerStay:zone"), log.end());

    // Enabling again reports the entry at the next fixed step.
    log.clear();
    zoneCollider->SetEnabled(true);
    EXPECT_TRUE(log.empty());
    f.Steps(1);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:zone"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerEnter:ball"), 1);
}

TEST(PhysicsCallbacks, SimulationOffAndDeactivationSendExitsAndEntriesReturn) {
    struct Case {
        const char* name;
        std::function<void(Object* ball, bool on)> toggle;
    };
    // Three ways to take the ball out of the simulation. Each must end the pair when switched off
    // and start it anew when switched on, although the ball does not move.
    const Case cases[] = {
        {"simulation", [](Object* b, bool on) { b->GetComponent<Rigidbody2D>()->SetSimulated(on); }},
        {"activation", [](Object* b, bool on) { b->SetActive(on); }},
        {"body component", [](Object* b, bool on) { b->GetComponent<Rigidbody2D>()->SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // A fresh world for each case, so that no pair or pending exit of one case reaches the
        // next.
        PhysicsFixture f;
        Object* ball = f.FloatingBall({0, 0});
        ball->AddComponent<CallbackLog>(&log);
        Zone(f, "zone", {0, 0}, {3, 3})->AddComponent<CallbackLog>(&log);
        f.Steps(3);
        log.clear();
        c.toggle(ball, false);
        EXPECT_TRUE(log.empty());  // not inside the call
        f.Steps(3);
        // Only the zone's entries are checked, because the zone stays active and enabled in all
        // three cases while the ball is what gets switched.
        EXPECT_EQ(Count(log, "zone.TriggerExit:ball"), 1);
        // Three steps without a stay show that the pair had ended before the first of them.
        EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), 0);
        log.clear();
        c.toggle(ball, true);
        f.Steps(1);
        EXPECT_EQ(Count(log, "zone.TriggerEnter:ball"), 1);
    }
}

TEST(PhysicsCallbacks, QueriesDoNotSeeABodyWhoseSimulationIsOff) {
    PhysicsFixture f;
    Object* ball = f.FloatingBall({0, 0});
    f.Steps(1);
    EXPECT_NE(f.World().OverlapPoint({0, 0}), nullptr);
    ball->GetComponent<Rigidbody2D>()->SetSimulated(false);
    // No step runs between the switch and this query, so the query must respect the new state at
    // once and not wait for the simulation.
    EXPECT_EQ(f.World().OverlapPoint({0, 0}), nullptr);
}

TEST(PhysicsCallbacks, DestroyedObjectSendsExitsAtEndOfFrameWhileItStillAnswers) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* ball = f.FloatingBall({0, 0});
    Object* zone = Zone(f, "zone", {0, 0}, {3, 3});
    struct Witness : Component {
        std::vector<std::string>* log;
        explicit Witness(std::vector<std::string>* l) : log(l) {}
        void OnTriggerExit2D(Collider2D& other) override {
            // A handle made during the exit must still find the object and its name. If the object
            // were already gone, the log would read "exit from nothing".
            Handle<Object> h(&other.GetObject());
            log->push_back(std::string("exit from ") + (h ? h->GetName() : "nothing"));
        }
    };
    zone->AddComponent<Witness>(&log);
    f.Steps(2);
    Handle<Object> handle(ball);
    f.runtime.Destroy(ball);
    // Destroy only schedules the removal. The object lives on until the end of the next frame,
    // where the exit goes out first and the handle turns null afterwards.
    EXPECT_TRUE(log.empty());
    f.Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit from ball"}));
    EXPECT_TRUE(handle == nullptr);
    f.Steps(2);
    // The count stays at one, so the later removal of the ball's collider does not send the exit
    // again.
    EXPECT_EQ(log.size(), 1u);
}

TEST(PhysicsCallbacks, HandlerThatDestroysTheOtherObjectAndDisablesCollidersIsSafe) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* zone = Zone(f, "zone", {0, 0}, {2, 2});
    zone->AddComponent<CallbackLog>(&log);
    // Two balls fall into the zone in the same step; the zone destroys whatever enters and
    // switches itself off.
    struct Eater : Component {
        std::vector<std::string>* log;
        explicit Eater(std::vector<std::string>* l) : log(l) {}
        void OnTriggerEnter2D(Collider2D& other) override {
            // The destruction is deferred, so the other object can still be used on the lines
            // below, even for its name.
            Runtime::Current()->Destroy(&other.GetObject());
            other.GetObject().GetComponent<Rigidbody2D>()->SetSimulated(false);
            // Ends the zone's pairs from inside one of their callbacks, while the enter of the
            // second ball may still be waiting to be sent.
            GetObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
            log->push_back("ate " + other.GetObject().GetName());
        }
    };
    zone->AddComponent<Eater>(&log);
    Object* a = f.Ball({-0.5f, 2}, "a");
    Object* b = f.Ball({0.5f, 2}, "b");
    for (Object* o : {a, b}) {
        o->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        // Both balls start at the same height and fall 0.4 per step, so they reach the zone's
        // upper edge, at a centre height of 1.5, in the same step.
        o->GetComponent<Rigidbody2D>()->SetVelocity({0, -20});
        o->AddComponent<CallbackLog>(&log);
    }
    Handle<Object> ha(a), hb(b);
    f.Steps(10);
    EXPECT_TRUE(ha == nullptr);
    // The first entry ends the zone: the other ball's enter (already listed) is not sent after
    // its pair ended, and every pair that began got its exit.
    EXPECT_EQ(Count(log, "zone.TriggerEnter:a") + Count(log, "zone.TriggerEnter:b"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:a") + Count(log, "zone.TriggerExit:b"), 1);
    EXPECT_EQ(Count(log, "ate a") + Count(log, "ate b"), 1);
    // Nothing may cover the origin any more: the zone is disabled, and a ball that kept falling
    // would be about 4 units further down after ten steps.
    EXPECT_EQ(f.World().OverlapPoint({0, 0}), nullptr);
}

TEST(PhysicsCallbacks, ContactsCarryPointsNormalsAndVelocitiesBeforeTheStep) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* floor = f.Floor();
    auto* floorLog = floor->AddComponent<CallbackLog>(&log);
    Object* ball = f.Ball({0, 2});
    auto* ballLog = ball->AddComponent<CallbackLog>(&log);
    f.Steps(60);
    ASSERT_FALSE(ballLog->collisions.empty());
    // A reference into the ball's recorded collisions. It is valid only until that vector is
    // cleared further down, so it must not be read after that.
    const Collision2D& enter = ballLog->collisions.front();
    EXPECT_EQ(log.front().substr(0, 19), "floor.CollisionEnte");
    EXPECT_EQ(enter.otherCollider, floor->GetComponent<Collider2D>());
    // In the collision handed to the ball, rigidbody is the ball's own and the fields starting
    // with other describe the floor. The floor has no body, hence the null below.
    EXPECT_EQ(enter.rigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(enter.otherRigidbody, nullptr);
    // Falling 1.5 units, from 2 to the contact height of 0.5, gives about sqrt(2 * 9.81 * 1.5) =
    // 5.4. The value has to be taken before the contact stops the ball.
    EXPECT_LT(enter.velocityBefore.y, -5.0f);  // falling when it hit
    // The relative velocity is the other side's minus the receiver's own. The floor stands still,
    // so it is the ball's velocity with the sign turned.
    EXPECT_FLOAT_EQ(enter.relativeVelocity.y, -enter.velocityBefore.y);
    ASSERT_GE(enter.contactCount, 1);
    EXPECT_NEAR(enter.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.0f, 1e-4f);  // from the floor towards the ball
    // The floor gets the same contact seen from its side, so its normal points the opposite way.
    EXPECT_NEAR(floorLog->collisions.front().contacts[0].normal.y, -1.0f, 1e-4f);

    // Leaving: the exit keeps the last points.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 15});
    // Cleared so that the last recorded collision belongs to the take-off. The text log is kept,
    // as the exit is searched there by name.
    ballLog->collisions.clear();
    f.Steps(3);
    ASSERT_FALSE(ballLog->collisions.empty());
    EXPECT_EQ(log.back().substr(0, 4), "ball");
    auto exit = std::find(log.begin(), log.end(), "ball.CollisionExit:floor");
    ASSERT_NE(exit, log.end());
    // Nothing touches any more when the exit is sent, so its points must come from the last step
    // in contact.
    const Collision2D& last = ballLog->collisions.back();
    ASSERT_GE(last.contactCount, 1);
    EXPECT_NEAR(last.contacts[0].point.y, 0.0f, 0.05f);
}

TEST(PhysicsCallbacks, TriggerAgainstTriggerReports) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* tip = f.Make("tip", {0, 3}, PhysicsLayers::TRIGGER);
    f.Body(tip)->SetGravityScale(0);
    tip->GetComponent<Rigidbody2D>()->SetVelocity({0, -10});
    f.Circle(tip, 0.2f, true);
    tip->AddComponent<CallbackLog>(&log);
    Zone(f, "zone", {0, 0}, {1, 1});
    // The tip overlaps the zone from y = 0.7 to -0.7 and travels 6 units in 30 steps, so both the
    // entry and the exit fall within the run.
    f.Steps(30);
    EXPECT_EQ(Count(log, "tip.TriggerEnter:zone"), 1);
    EXPECT_EQ(Count(log, "tip.TriggerExit:zone"), 1);
}

TEST(PhysicsCallbacks, ChildColliderJoinsItsParentsBodyAndReportsToItsOwnObject) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* ball = f.FloatingBall({0, 5});
    ball->AddComponent<CallbackLog>(&log);
    // The position is in world space although a parent is given. Taken as an offset it would put
    // the field at y = 10, out of the coin's reach.
    Object* field = f.Make("field", {0, 5}, PhysicsLayers::MAGNET, ball);
    f.Circle(field, 2, true);
    field->AddComponent<CallbackLog>(&log);
    Object* coin = f.Make("coin", {3, 5}, PhysicsLayers::PICKUP);
    f.Circle(coin, 0.3f, true);
    f.Steps(2);
    // Never pairs with its own body's collider, and no pickup yet.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(field->GetComponent<Collider2D>()->GetAttachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    ball->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    // Five steps bring the ball to x = 1, two units from the coin. The field reaches it, as 2 +
    // 0.3 is more than 2, but the ball's own circle does not, as 0.5 + 0.3 is less. An enter on
    // the ball could therefore only have been passed up from its child.
    f.Steps(5);
    EXPECT_EQ(Count(log, "field.TriggerEnter:coin"), 1);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:coin"), 0);  // only the collider's own object hears it
}

TEST(PhysicsCallbacks, BodylessColliderFollowsItsTransformAtTheNextStep) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* ball = f.FloatingBall({5, 0});
    ball->AddComponent<CallbackLog>(&log);
    Object* zone = Zone(f, "zone", {0, 0}, {1, 1});
    f.Steps(2);
    EXPECT_TRUE(log.empty());
    // The zone has no body, so this write is its only way to move. The ball stands still, and the
    // pair can only come from the step picking up the new place.
    zone->GetTransform().SetPosition({5, 0});
    f.Steps(1);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:zone"), 1);
}

TEST(PhysicsCallbacks, LayerTableDecidesWhichPairsMeet) {
    std::vector<std::string> log;
    PhysicsFixture f;
    Object* ball = f.FloatingBall({0, 0});
    ball->AddComponent<CallbackLog>(&log);
    f.Box(f.Make("border", {0, 0}, PhysicsLayers::BORDER), {3, 3}, true);
    f.Steps(2);
    EXPECT_TRUE(log.empty());
    // Shows that the border exists and that only the layer table kept the log empty. The point
    // lies inside the box's half width of 1.5 but outside the ball, and the mask limits the query
    // to the border's layer.
    EXPECT_NE(f.World().OverlapPoint({1.2f, 0}, LayerMask::Of(PhysicsLayers::BORDER)), nullptr);
}

TEST(PhysicsCallbacks, ColliderDestroyedAloneAndSceneUnloadSendExitsWhileTheyAnswer) {
    std::vector<std::string> log;
    PhysicsFixture f;
    // No object gets a position, so all of them share one spot and the ball overlaps the zone and
    // the gate from the first step.
    f.runtime.RegisterScene("Level", [&](Scene& s) {
        Object* ball = s.CreateObject("ball");
        ball->SetLayer(PhysicsLayers::PLAYER);
        ball->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        ball->AddComponent<CircleCollider2D>();
        ball->AddComponent<CallbackLog>(&log);
        Object* zone = s.CreateObject("zone");
        zone->SetLayer(PhysicsLayers::TRIGGER);
        zone->AddComponent<BoxCollider2D>()->SetTrigger(true);
        zone->AddComponent<CallbackLog>(&log);
        Object* gate = s.CreateObject("gate");
        gate->SetLayer(PhysicsLayers::TRIGGER);
        gate->AddComponent<BoxCollider2D>()->SetTrigger(true);
        gate->AddComponent<CallbackLog>(&log);
        return true;
    });
    f.runtime.RegisterScene("Empty", [](Scene&) { return true; });
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("Level"));
    f.Steps(2);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:gate"), 1);
    log.clear();
    // Destroys the collider alone. The gate object and its log component live on, so the gate can
    // hear its own exit as well.
    f.runtime.Destroy(f.runtime.Find("gate")->GetComponent<BoxCollider2D>());
    f.Steps(1);
    EXPECT_EQ(Count(log, "ball.TriggerExit:gate"), 1);
    EXPECT_EQ(Count(log, "gate.TriggerExit:ball"), 1);
    log.clear();
    f.runtime.LoadScene("Empty");
    // Both objects of the pair go away with the scene, yet each must still receive its exit before
    // it is removed.
    f.Steps(1);
    EXPECT_EQ(Count(log, "ball.TriggerExit:zone"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:ball"), 1);
    f.Steps(2);
    // Unloading must also leave no collider behind in the physics world.
    EXPECT_EQ(f.World().ColliderCount(), 0u);
}

TEST(PhysicsCallbacks, ExitsGoOutBeforeEntersOfTheSameStep) {
    std::vector<std::string> log;
    PhysicsFixture f;
    // The ball remembers the one zone it is in: an exit clears it, an enter sets it. Moving
    // from one zone straight into the next must end in the next.
    struct CurrentZone : Component {
        std::string zone;
        void OnTriggerEnter2D(Collider2D& other) override { zone = other.GetObject().GetName(); }
        void OnTriggerExit2D(Collider2D& other) override {
            // Compares names so that an exit from an older zone does not clear a newer one. This
            // makes the final value the same in either order, so the order itself is checked
            // through the log positions below.
            if (zone == other.GetObject().GetName()) zone.clear();
        }
    };
    Object* ball = f.FloatingBall({0, 0});
    auto* current = ball->AddComponent<CurrentZone>();
    ball->AddComponent<CallbackLog>(&log);
    Zone(f, "first", {0, 0}, {2, 2})->AddComponent<CallbackLog>(&log);
    Zone(f, "second", {6, 0}, {2, 2})->AddComponent<CallbackLog>(&log);
    f.Steps(2);
    ASSERT_EQ(current->zone, "first");
    log.clear();
    ball->GetTransform().SetPosition({6, 0});  // out of the first and into the second in one step
    f.Steps(1);
    EXPECT_EQ(current->zone, "second");
    // Gives the index of an entry, or the log's size if it is absent. A missing entry would thus
    // look like a late one, which is why the counts are asserted before the comparisons.
    auto at = [&](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    ASSERT_EQ(Count(log, "ball.TriggerExit:first"), 1);
    ASSERT_EQ(Count(log, "ball.TriggerEnter:second"), 1);
    EXPECT_LT(at("ball.TriggerExit:first"), at("ball.TriggerEnter:second"));
    EXPECT_LT(at("first.TriggerExit:ball"), at("second.TriggerEnter:ball"));
    // The order also holds between different receivers: the exits of the step are sent before any
    // of its enters, not just sorted for each object.
    EXPECT_LT(at("ball.TriggerExit:first"), at("second.TriggerEnter:ball"));
}

TEST(PhysicsCallbacks, AComponentAddedByAHandlerHearsOnlyLaterCallbacks) {
    // The handler adds a listener to its own object while that object's callback goes out.
    struct AddsListener : Component {
        std::vector<std::string>* log;
        explicit AddsListener(std::vector<std::string>* l) : log(l) {}
        void Add() {
            // Adds one listener at most. The addition happens while the callbacks of this very
            // object are being sent, so the list of receivers grows during its use.
            if (!GetObject().GetComponent<CallbackLog>()) GetObject().AddComponent<CallbackLog>(log);
        }
        void OnTriggerEnter2D(Collider2D&) override { Add(); }
        void OnCollisionEnter2D(const Collision2D&) override { Add(); }
    };
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        std::vector<std::string> log;
        PhysicsFixture f;
        Object* pad = f.Make("pad", {0, 0}, PhysicsLayers::GROUND);
        f.Box(pad, {4, 1}, trigger);
        pad->AddComponent<AddsListener>(&log);
        f.Ball({0, 1.2f});
        // The ball touches the pad after falling 0.2 units, about ten steps. As a collision it
        // then rests there; as a trigger it sinks through for over twenty more steps. Both leave
        // plenty of stays to hear.
        f.Steps(40);
        const std::string kind = trigger ? "Trigger" : "Collision";
        EXPECT_EQ(Count(log, "pad." + kind + "Enter:ball"), 0) << "added during the enter it does not hear";
        EXPECT_GT(Count(log, "pad." + kind + "Stay:ball"), 0) << "it hears the stays that follow";
        ASSERT_FALSE(log.empty());
        // The first thing heard must be a stay, so the enter is not delivered to the new listener
        // afterwards either.
        EXPECT_EQ(log.front(), "pad." + kind + "Stay:ball");
    }
}
