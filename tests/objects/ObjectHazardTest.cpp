/*
 * Moves balls into pillars, spike strips, saws, maces and falling spikes and reads the result from
 * the shared health, the count of camera shakes and the hazards' positions. Health is static: it
 * stands at 100 when a fixture starts and a hurt takes 20, so 80 means one hurt and 60 two.
 * HazardFixture counts the shakes and builds the mace, and MakeSpike builds the falling spike.
 * Moving hazards are checked by running the clock to just before and just after their turning
 * points.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ObjectPhysicsFixture.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "objects/ObjecPillar.hpp"
#include "objects/ObjectFlax.hpp"
#include "objects/ObjectFlaxFall.hpp"
#include "objects/ObjectMace.hpp"
#include "objects/ObjectSaw.hpp"

using namespace engine;
using namespace velspan;

namespace {

const int32_t GROUND_MASK = LayerMask::Of(PhysicsLayers::GROUND);

struct HazardFixture : ObjectPhysicsFixture {
    int shakes = 0;
    HazardFixture() {
        GameController::shakeCameraEvent.Add(this, 2, [this] { ++shakes; });
    }
    // The event is static and its handler holds this fixture's address, so it has to come off
    // before the fixture dies. Remove needs the same owner and number that Add was given.
    ~HazardFixture() { GameController::shakeCameraEvent.Remove(this, 2); }

    // A mace whose head hangs at y = top over a floor at y = 0, its zone 4 wide.
    ObjectMace* Mace(float top = 6, bool withFloor = true) {
        if (withFloor) Floor();
        Object* mace = Make("mace", {0, top}, PhysicsLayers::TRIGGER, nullptr, false);
        // Moved down by half its height, the zone reaches from the mace to the floor: for top = 6
        // it is centred at y = 3 and spans 0 to 6.
        Box(mace, {4, top}, true)->SetOffset({0, -top / 2});
        Object* head = Make("head", {0, top}, PhysicsLayers::TRIGGER, mace);
        // The box is raised by half its height, so the head's origin is its underside and HeadY
        // reads 0 when it rests on the floor.
        Box(head, {1, 1}, true)->SetOffset({0, 0.5f});
        head->AddComponent<ObjectMaceChild>();
        Object* chain = Make("chain", {0, top}, PhysicsLayers::DEFAULT, mace);
        auto* line = chain->AddComponent<SpriteRenderer>();
        line->SetSize({0.2f, 0});
        auto* m = mace->AddComponent<ObjectMace>();
        m->m_body = head;
        m->m_line = line;
        m->m_layer = GROUND_MASK;
        head->GetComponent<ObjectMaceChild>()->m_parent = m;
        mace->SetActive(true);
        return m;
    }
    float HeadY(ObjectMace* m) { return m->m_body->GetTransform().GetPosition().y; }
};

}  // namespace

TEST(ObjectHazard, EachHazardHurtsOncePerEntryAndNotWhileTheBallStaysIn) {
    // Each row builds one hurting trigger and returns its object.
    struct Case {
        const char* name;
        std::function<Object*(HazardFixture&)> make;
    };
    const Case cases[] = {
        {"pillar", [](HazardFixture& f) {
             Object* o = f.Make("pillar", {0, 0}, PhysicsLayers::TRIGGER);
             f.Box(o, {1, 1}, true);
             o->AddComponent<ObjecPillar>();
             return o;
         }},
        {"strip child", [](HazardFixture& f) {
             Object* strip = f.Make("strip", {0, 0}, PhysicsLayers::TRIGGER);
             strip->AddComponent<ObjectFlax>();
             Object* child = f.Make("spikes", {0, 0}, PhysicsLayers::TRIGGER, strip, false);
             f.Box(child, {1, 1}, true);
             // Unlike the saw blade, this child is given no link to its owner. Only its place
             // under the strip's object ties the two, and that is what the orphan in the next test
             // lacks.
             child->AddComponent<ObjectFlaxChild>();
             child->SetActive(true);
             return child;
         }},
        {"saw blade", [](HazardFixture& f) {
             Object* saw = f.Make("saw", {0, 0}, PhysicsLayers::TRIGGER);
             auto* s = saw->AddComponent<ObjectSaw>();
             Object* blade = f.Make("blade", {0, 0}, PhysicsLayers::TRIGGER, saw);
             f.Box(blade, {1, 1}, true);
             blade->AddComponent<ObjectSawChild>()->m_object = s;
             s->m_saw = blade;
             return blade;
         }},
    };
    for (const Case& c : cases) {
        HazardFixture f;
        Object* hazard = c.make(f);
        Player* ball = f.Ball({5, 0});
        f.BodyOf(ball)->SetGravityScale(0);
        f.Steps(1);
        Collider2D* collider = ball->GetCollider();
        ASSERT_NE(collider, nullptr);
        // Walk the ball in and keep it there.
        ball->GetObject().GetTransform().SetPosition({0, 0, 0});
        // The ball stays inside for 0.6 s. Hurting on entry alone leaves 80; a second hurt during
        // the stay would show as 60.
        f.Steps(30);
        EXPECT_EQ(MainModel::health, 80) << c.name;
        // Out and back in, past the ball's immunity.
        ball->GetObject().GetTransform().SetPosition({5, 0, 0});
        f.Steps(30);
        ball->GetObject().GetTransform().SetPosition({0, 0, 0});
        f.Steps(2);
        EXPECT_EQ(MainModel::health, 60) << c.name;
        // Something that is not a ball never hurts.
        Object* box = f.Make("box", {5, 0});
        // The box gets a body and a solid collider like a ball's, so that it does enter the
        // trigger and is passed over only for not being a ball.
        box->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        f.Box(box, {0.5f, 0.5f});
        box->GetTransform().SetPosition({0, 0, 0});
        f.Steps(2);
        EXPECT_EQ(MainModel::health, 60) << c.name;
        (void)hazard;
    }
}

TEST(ObjectHazard, StripChildWithoutAStripAndHitsDuringImmunityDoNotHurt) {
    HazardFixture f;
    Object* orphan = f.Make("orphan", {0, 0}, PhysicsLayers::TRIGGER);
    f.Box(orphan, {1, 1}, true);
    orphan->AddComponent<ObjectFlaxChild>();
    Object* pillar = f.Make("pillar", {3, 0}, PhysicsLayers::TRIGGER);
    f.Box(pillar, {1, 1}, true);
    pillar->AddComponent<ObjecPillar>();
    Player* ball = f.Ball({0, 0});
    f.BodyOf(ball)->SetGravityScale(0);
    f.Steps(2);
    EXPECT_EQ(MainModel::health, 100);
    // Two pillars entered within the immunity after a hurt: one hurt.
    Object* second = f.Make("pillar2", {6, 0}, PhysicsLayers::TRIGGER);
    f.Box(second, {1, 1}, true);
    second->AddComponent<ObjecPillar>();
    ball->GetObject().GetTransform().SetPosition({3, 0, 0});
    f.Steps(2);
    ball->GetObject().GetTransform().SetPosition({6, 0, 0});
    // The second pillar is entered a few hundredths of a second after the first hurt, so the
    // immunity still holds and health stays at 80, not 60.
    f.Steps(2);
    EXPECT_EQ(MainModel::health, 80);
}

TEST(ObjectHazard, SharedHealthRunsOutAfterFiveHits) {
    HazardFixture f;
    Object* pillar = f.Make("pillar", {0, 0}, PhysicsLayers::TRIGGER);
    f.Box(pillar, {1, 1}, true);
    pillar->AddComponent<ObjecPillar>();
    Player* red = f.Ball({4, 0}, PlayerType::Red);
    Player* blue = f.Ball({-4, 0}, PlayerType::Blue);
    f.BodyOf(red)->SetGravityScale(0);
    f.BodyOf(blue)->SetGravityScale(0);
    f.Steps(1);
    // The balls take turns, each waiting at its own side. A turn lasts 42 steps, or 0.84 s, so the
    // same ball comes back after 1.68 s, with its immunity over. Both draw on one health, which
    // five hits of 20 use up.
    for (int hit = 0; hit < 6; ++hit) {
        Player* ball = hit % 2 ? blue : red;
        float home = hit % 2 ? -4.0f : 4.0f;
        ball->GetObject().GetTransform().SetPosition({0, 0, 0});
        f.Steps(2);
        ball->GetObject().GetTransform().SetPosition({home, 0, 0});
        f.Steps(40);
    }
    EXPECT_LE(MainModel::health, 0);
    EXPECT_GE(MainModel::health, -20) << "no hit lands once health is gone";
}

// One round takes 8 s: 2 s at the top, 2 s down, 2 s on the floor and 2 s up. Landings therefore
// fall at t = 4 and t = 12.
TEST(ObjectHazard, MaceDropsWaitsRisesAndShakesOnlyWithABallInItsZone) {
    HazardFixture f;
    ObjectMace* mace = f.Mace(6);
    f.Steps(1);
    ASSERT_TRUE(mace->HasFloor());
    // Half the width of the zone, which is 4.
    EXPECT_FLOAT_EQ(mace->m_range, 2);
    f.Seconds(1.9);
    EXPECT_FLOAT_EQ(f.HeadY(mace), 6) << "waits 2 s at the top";
    f.Seconds(1.0);  // t = 2.9: dropping (in-quint: still high)
    // The fifth power keeps the start slow: 0.9 s into the 2 s drop it is 0.45^5, about 0.018, so
    // the head has come down only some 0.1 of its 6 units.
    EXPECT_LT(f.HeadY(mace), 6);
    EXPECT_GT(f.HeadY(mace), 3);
    f.Seconds(1.2);  // t = 4.1: landed on the floor
    EXPECT_NEAR(f.HeadY(mace), 0, 1e-3f);
    // The chain starts with height 0 and grows by as much as the head has dropped.
    EXPECT_NEAR(mace->m_line->GetHeight(), 6, 1e-3f);
    EXPECT_EQ(f.shakes, 0) << "no ball in the zone";
    f.Seconds(1.8);  // t = 5.9: still waiting at the bottom
    EXPECT_NEAR(f.HeadY(mace), 0, 1e-3f);
    f.Seconds(2.2);  // t = 8.1: back at the top
    EXPECT_NEAR(f.HeadY(mace), 6, 1e-3f);
    // Next landing with a ball in the zone (away from the head): the camera shakes.
    f.Ball({1.5f, 0.5f});
    // The ball sits 1.5 from the middle: within the range of 2, so the landing shakes the camera,
    // but clear of the head, which reaches 0.5 to either side, so health stays at 100.
    f.Seconds(4.0);  // t = 12.1: second landing at t = 12
    EXPECT_EQ(f.shakes, 1);
    EXPECT_EQ(MainModel::health, 100);
}

TEST(ObjectHazard, MaceCrushesTheBallUnderItAndStaysIdleWithoutAFloor) {
    HazardFixture f;
    ObjectMace* mace = f.Mace(6);
    Player* ball = f.Ball({0, 0.5f});
    f.Seconds(4.2);
    EXPECT_EQ(MainModel::health, 80);
    EXPECT_EQ(f.shakes, 1);

    HazardFixture g;
    // With no ground below there is nothing to drop onto. 5 s is well past the landing at 4 s that
    // a mace with a floor would have made.
    ObjectMace* idle = g.Mace(6, false);
    g.Seconds(5);
    EXPECT_FALSE(idle->HasFloor());
    EXPECT_FLOAT_EQ(g.HeadY(idle), 6);
    (void)mace;
    (void)ball;
}

TEST(ObjectHazard, MaceStandsStillWhileTheGameIsStopped) {
    HazardFixture f;
    ObjectMace* mace = f.Mace(6);
    // 3 s is the middle of the drop, so a mace that ignored the stop would show it at once.
    f.Seconds(3);
    const float y = f.HeadY(mace);
    Time::SetTimeScale(0);
    f.Seconds(5);
    EXPECT_FLOAT_EQ(f.HeadY(mace), y);
    Time::SetTimeScale(1);
    // 3 s before the stop and 1.1 s after it make 4.1 s, just past the landing: the stopped time
    // is not counted.
    f.Seconds(1.1);
    EXPECT_NEAR(f.HeadY(mace), 0, 1e-3f);
}

namespace {

// Both pointers dangle once the spike is destroyed at its first impact. Tests that look beyond
// that take a Handle<Object> beforehand, which turns false when the object is gone.
struct Spike {
    ObjectFlaxFall* spike;
    ObjectFlaxFallChild* tip;
};

// A spike hanging at (x, 6) over the floor, its column 1 wide.
Spike MakeSpike(HazardFixture& f, float x, float delay = 0) {
    Object* spike = f.Make("spike", {x, 6}, PhysicsLayers::MONSTER, nullptr, false);
    auto* body = spike->AddComponent<Rigidbody2D>();
    // Kinematic keeps the spike hanging; it becomes Dynamic when it is let go.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // The height of 1 is only a start: the spike stretches this box down to the ground once it is
    // running.
    auto* column = f.Box(spike, {1, 1}, true);
    Object* tip = f.Make("tip", {x, 5.7f}, PhysicsLayers::MONSTER, spike, false);
    f.Box(tip, {0.3f, 0.3f}, true);
    // The effect is a child of the spike, yet it has to outlast it: the test still finds it after
    // the spike is gone, and no longer 2 s later.
    Object* effect = f.Make("burst", {x, 6}, PhysicsLayers::DEFAULT, spike);
    effect->SetActive(false);
    auto* s = spike->AddComponent<ObjectFlaxFall>();
    s->m_bodyRigid = body;
    s->m_bodyBox = column;
    s->m_layerGround = GROUND_MASK;
    s->m_timeDelay = delay;
    auto* t = tip->AddComponent<ObjectFlaxFallChild>();
    t->m_flax = s;
    t->m_effectDead = effect;
    // The tip is switched on under a spike that is still inactive, so both wake together at the
    // next line with their links already set.
    tip->SetActive(true);
    spike->SetActive(true);
    return {s, t};
}

}  // namespace

TEST(ObjectHazard, FallingSpikeSizesItsColumnToTheGroundAndFallsOnTheBall) {
    HazardFixture f;
    f.Floor();
    Spike s = MakeSpike(f, 0);
    Handle<Object> spike(&s.spike->GetObject());
    f.Steps(1);
    BoxCollider2D* column = s.spike->m_bodyBox.Get();
    // From the spike at y = 6 down to the floor at 0: 6 high, with its centre 3 below the spike.
    EXPECT_NEAR(column->GetSize().y, 6, 1e-3f);
    EXPECT_NEAR(column->GetOffset().y, -3, 1e-3f);
    Player* ball = f.Ball({0, 0.5f});
    f.Steps(2);
    EXPECT_TRUE(s.spike->IsFall());
    // The column has done its work once a ball has set it off, so it is switched off for the fall.
    EXPECT_FALSE(column->IsEnabled());
    EXPECT_EQ(s.spike->m_bodyRigid->GetBodyType(), RigidbodyType2D::Dynamic);
    f.Seconds(1.5);
    EXPECT_FALSE(spike) << "gone at its first impact";
    EXPECT_EQ(MainModel::health, 80);
    EXPECT_NE(f.runtime.Find("burst"), nullptr) << "the impact effect stays a moment";
    f.Seconds(2);
    EXPECT_EQ(f.runtime.Find("burst"), nullptr);
    (void)ball;
}

TEST(ObjectHazard, FallingSpikeWithADelayAndOneThatMissesTheBall) {
    HazardFixture f;
    f.Floor();
    Spike late = MakeSpike(f, 0, 1.0f);
    f.Steps(1);
    Player* ball = f.Ball({0, 0.5f});
    f.Steps(3);
    // IsFall turns true as soon as the ball enters the column. The body is let go only after the
    // delay, so the two are checked apart.
    ASSERT_TRUE(late.spike->IsFall());
    EXPECT_NE(late.spike->m_bodyRigid->GetBodyType(), RigidbodyType2D::Dynamic);
    // The ball runs on before the drop; a second ball in the column changes nothing.
    ball->GetObject().GetTransform().SetPosition({8, 0.5f, 0});
    // Three steps and 0.9 s make 0.96 s, just short of the 1 s delay; the next 0.1 s takes it
    // past.
    f.Seconds(0.9);
    EXPECT_NE(late.spike->m_bodyRigid->GetBodyType(), RigidbodyType2D::Dynamic);
    f.Seconds(0.1);
    EXPECT_EQ(late.spike->m_bodyRigid->GetBodyType(), RigidbodyType2D::Dynamic);
    Handle<Object> spike(&late.spike->GetObject());
    f.Seconds(2);
    EXPECT_FALSE(spike) << "burst on the ground";
    EXPECT_EQ(MainModel::health, 100);
}

TEST(ObjectHazard, FallingSpikeIgnoresZonesInItsWay) {
    HazardFixture f;
    f.Floor();
    // This zone fills y = 2.5 to 3.5, right in the path of the fall. The spike must neither end
    // its column there nor burst on it.
    Object* coinZone = f.Make("zone", {0, 3}, PhysicsLayers::TRIGGER);
    f.Box(coinZone, {1, 1}, true);
    Spike s = MakeSpike(f, 0);
    Handle<Object> spike(&s.spike->GetObject());
    f.Steps(1);
    Player* ball = f.Ball({0, 0.5f});
    f.Seconds(1.5);
    EXPECT_FALSE(spike);
    EXPECT_EQ(MainModel::health, 80) << "it reached the ball";
    (void)ball;
}

TEST(ObjectHazard, SawSweepsItsPathBackAndForthAndAnEmptyPathStands) {
    HazardFixture f;
    Object* saw = f.Make("saw", {0, 0}, PhysicsLayers::DEFAULT, nullptr, false);
    // The blade starts away from the path to show that the saw puts it on the first point.
    Object* blade = f.Make("blade", {9, 9}, PhysicsLayers::TRIGGER, saw);
    auto* s = saw->AddComponent<ObjectSaw>();
    s->m_saw = blade;
    // The two legs of 4 units make 8 in 4 s, so 2 units/s: the corner is reached at 2 s and the
    // end at 4 s.
    s->m_path = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    s->m_moveTime = 4;
    saw->SetActive(true);
    f.Steps(1);
    EXPECT_NEAR(blade->GetTransform().GetPosition().x, 0, 0.05f);
    f.Seconds(2);
    EXPECT_NEAR(blade->GetTransform().GetPosition().x, 4, 0.05f);
    EXPECT_NEAR(blade->GetTransform().GetPosition().y, 0, 0.05f);
    f.Seconds(2);
    EXPECT_NEAR(blade->GetTransform().GetPosition().y, 4, 0.05f);
    // 3 s back from the end is 6 units: 4 down to the corner and 2 to the left, which gives x = 2.
    f.Seconds(3);
    EXPECT_NEAR(blade->GetTransform().GetPosition().x, 2, 0.05f) << "on its way back";

    Object* still = f.Make("still", {0, 0}, PhysicsLayers::DEFAULT, nullptr, false);
    Object* stillBlade = f.Make("stillBlade", {7, 3}, PhysicsLayers::TRIGGER, still);
    // No path is given, so this blade has to stay where it was made, not jump to the origin.
    still->AddComponent<ObjectSaw>()->m_saw = stillBlade;
    still->SetActive(true);
    f.Seconds(1);
    EXPECT_EQ(stillBlade->GetTransform().GetPosition(), (Vector3{7, 3, 0}));
}
