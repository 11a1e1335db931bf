/*
 * Shines laser projectors at walls, mirrors, receivers and pools in a small physics world, then
 * checks the points of the beam and the state of what it lands on. The fixture builds each piece
 * with its layer, tag and collider, and stepping frames lets the projectors trace their beams
 * again. Receivers answer on the trigger channel, which the base fixture records, so tests count
 * openings and closings there. Where exact timing or the order of arrivals matters, a test calls
 * the receiver or the pool directly and leaves the beam out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectPhysicsFixture.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "objects/ObjectLaserProjecter.hpp"
#include "objects/ObjectLaserReceiver.hpp"
#include "objects/ObjectWater.hpp"

using namespace engine;
using namespace velspan;

namespace {

struct LaserFixture : ObjectPhysicsFixture {
    // Only these layers stop a beam. Pieces on DEFAULT, such as the projectors and the water's
    // surface sprite, and the ice on WALL let it through.
    const int32_t mask = LayerMask::Of(PhysicsLayers::GROUND) | LayerMask::Of(PhysicsLayers::MIRROR) |
                         LayerMask::Of(PhysicsLayers::WATER);

    // A projector at pos whose beam runs along angle (degrees from +x).
    ObjectLaserProjecter* Projector(Vector2 pos, float angle, LaserType type = LaserType::Red) {
        // Built inactive and switched on last, so the projector wakes with its line, mask and type
        // already set.
        Object* o = Make("projector", pos, PhysicsLayers::DEFAULT, nullptr, false);
        // The beam leaves along the object's local up axis, which already points at 90 degrees
        // when unrotated. Angle 0 therefore needs a rotation of -90, and angle -90, straight down,
        // needs -180.
        o->GetTransform().SetRotation(angle - 90);
        auto* line = o->AddComponent<LineRenderer>();
        auto* p = o->AddComponent<ObjectLaserProjecter>();
        p->m_lineRenderer = line;
        p->m_layer = mask;
        p->m_type = type;
        p->m_color = Color{0.2f, 0.6f, 1, 1};
        p->m_size = 0.15f;
        o->SetActive(true);
        return p;
    }
    // The angle is that of the mirror's long side, not of its normal: 0 lies flat and 90 stands
    // upright.
    Object* Mirror(Vector2 pos, float angle, float length = 2) {
        Object* m = Make("mirror", pos, PhysicsLayers::MIRROR);
        m->SetTag(GameConstant::TAG_MIRROR);
        m->GetTransform().SetRotation(angle);
        Box(m, {length, 0.1f});
        return m;
    }
    Object* Wall(Vector2 pos, Vector2 size) {
        Object* w = Make("wall", pos, PhysicsLayers::GROUND);
        w->SetTag(GameConstant::TAG_WALL);
        Box(w, size);
        return w;
    }
    // Makes a liquid pool 2 wide and 1 high with its surface and ice as children. The sprite's
    // width and m_width agree, because the melt spreads the surface back to the full width. The
    // root stays inactive until the children and fields are in place.
    ObjectWater* Water(Vector2 pos, WaterType type = WaterType::Black) {
        Object* w = Make("water", pos, PhysicsLayers::WATER, nullptr, false);
        w->SetTag(GameConstant::TAG_WATER);
        auto* box = Box(w, {2, 1}, true);
        Object* surface = Make("surface", pos, PhysicsLayers::DEFAULT, w);
        auto* sprite = surface->AddComponent<SpriteRenderer>();
        sprite->SetSize({2, 1});
        // The ice lies off the beam's mask, as every level keeps it.
        Object* ice = Make("ice", pos + Vector2{0, 0.6f}, PhysicsLayers::WALL, w);
        auto* iceSprite = ice->AddComponent<SpriteRenderer>();
        Box(ice, {2, 0.2f});
        auto* water = w->AddComponent<ObjectWater>();
        water->m_sprite = sprite;
        water->m_iceSprite = iceSprite;
        water->m_collider = box;
        water->m_width = 2;
        water->m_type = type;
        w->SetActive(true);
        return water;
    }
    ObjectLaserReceiver* Receiver(Vector2 pos, const std::string& key) {
        // A receiver shares the MIRROR layer so that the beam's mask finds it; its tag and
        // component are what set it apart from a mirror.
        Object* r = Make("receiver", pos, PhysicsLayers::MIRROR, nullptr, false);
        r->SetTag(GameConstant::TAG_LASER_RECEIVER);
        Box(r, {1, 1});
        auto* receiver = r->AddComponent<ObjectLaserReceiver>();
        receiver->m_key = key;
        r->SetActive(true);
        return receiver;
    }
};

// Unit direction of the segment from point i to the next, so i + 1 must be a valid index; callers
// assert the size of the list first.
Vector2 SegmentDirection(const std::vector<Vector3>& points, size_t i) {
    Vector2 a{points[i].x, points[i].y}, b{points[i + 1].x, points[i + 1].y};
    return (b - a).Normalized();
}

}  // namespace

TEST(ObjectLaser, BeamIntoNothingIsOneFreeSegmentAndAWallStopsIt) {
    LaserFixture f;
    auto* free = f.Projector({0, 10}, 90);
    auto* blocked = f.Projector({0, 0}, 0);
    f.Wall({5, 0}, {1, 4});
    f.Steps(2);
    ASSERT_EQ(free->GetBeamPoints().size(), 2u);
    // The free beam ends at its full range. It starts at y 10, well above the wall, which reaches
    // only from -2 to 2.
    EXPECT_NEAR(free->GetBeamPoints()[1].y, 10 + ObjectLaserProjecter::MAX_DISTANCE, 1e-2f);
    ASSERT_EQ(blocked->GetBeamPoints().size(), 2u);
    // The wall is 1 wide around x 5, so its near face is at 4.5.
    EXPECT_NEAR(blocked->GetBeamPoints()[1].x, 4.5f, 1e-3f);
    // The line shows the points, in the projector's colour and width.
    auto* line = blocked->GetObject().GetComponent<LineRenderer>();
    EXPECT_EQ(line->GetPositionCount(), 2);
    EXPECT_FLOAT_EQ(line->m_startWidth, 0.15f);
    EXPECT_FLOAT_EQ(line->m_endColor.b, 1);
}

// A beam along angle a leaves a mirror lying at angle m along 2m - a. Here a is 0, so 60 degrees
// sends it to 120, which is (-0.5, 0.866), and 22.5 sends it to 45.
TEST(ObjectLaser, ReflectionFollowsTheMirrorAngle) {
    struct Case {
        float mirrorAngle;    // degrees
        Vector2 reflected;    // the beam's direction after the mirror
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {45, {0, 1}},
        {135, {0, -1}},
        {90, {-1, 0}},
        {60, {-0.5f, 0.8660254f}},
        {30, {0.5f, 0.8660254f}},
        {22.5f, {s, s}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that the mirror of the last one is not in the way.
        LaserFixture f;
        auto* projector = f.Projector({0, 0}, 0);
        f.Mirror({5, 0}, c.mirrorAngle);
        f.Steps(2);
        const auto& points = projector->GetBeamPoints();
        // Start, mirror and free end make three points; the check has to stop the test here, since
        // segment 1 reads points 1 and 2.
        ASSERT_EQ(points.size(), 3u) << c.mirrorAngle;
        Vector2 d = SegmentDirection(points, 1);
        EXPECT_NEAR(d.x, c.reflected.x, 1e-3f) << c.mirrorAngle;
        EXPECT_NEAR(d.y, c.reflected.y, 1e-3f) << c.mirrorAngle;
    }
}

TEST(ObjectLaser, TwoMirrorsFoldTheBeamOntoAReceiver) {
    LaserFixture f;
    auto* projector = f.Projector({0, 0}, 0);
    f.Mirror({5, 0}, 45);     // up
    f.Mirror({5, 6}, 135);    // then left
    auto* receiver = f.Receiver({-3, 6}, "gate");
    f.Steps(2);
    // The points are the start, two mirrors and the receiver. The last lies on the receiver's
    // right face, at -3 + 0.5 = -2.5.
    ASSERT_EQ(projector->GetBeamPoints().size(), 4u);
    EXPECT_NEAR(projector->GetBeamPoints()[3].x, -2.5f, 1e-3f);
    EXPECT_TRUE(receiver->IsActive());
    // The beam rests on the receiver for more than one frame, yet the channel hears of it once.
    ASSERT_EQ(f.triggers.size(), 1u);
    EXPECT_EQ(f.triggers[0], (std::pair<std::string, bool>{"gate", true}));
}

// Flat mirrors above and below send a vertical beam straight back each time, so it never gets free
// and the limit on casts alone ends the trace.
TEST(ObjectLaser, ParallelMirrorsStopAfterTheLastCast) {
    LaserFixture f;
    auto* projector = f.Projector({0, 0}, 90);
    f.Mirror({0, 2}, 0, 4);
    f.Mirror({0, -2}, 0, 4);
    f.Steps(2);
    EXPECT_EQ(projector->GetLastCastCount(), ObjectLaserProjecter::MAX_CASTS);
    EXPECT_EQ(projector->GetBeamPoints().size(), 102u);
}

TEST(ObjectLaser, ReceiverOpensOnceAndClosesAfterTheBeamHasBeenGoneForItsHoldTime) {
    LaserFixture f;
    auto* receiver = f.Receiver({20, 20}, "door");
    f.Steps(1);
    // Lit for 10 frames: true once.
    for (int i = 0; i < 10; ++i) {
        // Touched by hand once a frame, as a resting beam would do, so the time of the last touch
        // is known exactly.
        receiver->Received();
        f.Steps(1);
    }
    ASSERT_EQ(f.triggers.size(), 1u);
    EXPECT_TRUE(f.triggers[0].second);
    // A gap shorter than the hold sends nothing new.
    f.Steps(7);  // 0.14 s
    receiver->Received();
    f.Steps(1);
    EXPECT_EQ(f.triggers.size(), 1u);
    // Then dark: false in the first frame past 0.2 s after the last touch.
    f.Steps(9);  // 0.2 s exactly after the touch: still open
    EXPECT_EQ(f.triggers.size(), 1u);
    // Ten frames of 0.02 s have passed since the touch, exactly the 0.2 s hold, and the door is
    // still open. The eleventh is the first one past it and closes it.
    f.Steps(1);
    ASSERT_EQ(f.triggers.size(), 2u);
    EXPECT_EQ(f.triggers[1], (std::pair<std::string, bool>{"door", false}));
    EXPECT_FALSE(receiver->IsActive());
    // With the game stopped nothing changes: a lit receiver stays open.
    receiver->Received();
    f.Steps(1);
    Time::SetTimeScale(0);
    // 30 steps would be 0.6 s, three times the hold, but at scale 0 no game time passes for the
    // receiver.
    f.Steps(30);
    // The time scale is global, so it goes back to 1 before other tests run.
    Time::SetTimeScale(1);
    EXPECT_EQ(f.triggers.size(), 3u);
    EXPECT_TRUE(receiver->IsActive());
}

TEST(ObjectLaser, ReceiverLitByTwoBeamsClosesOnlyAfterBothHaveLeft) {
    LaserFixture f;
    auto* left = f.Projector({-5, 0}, 0);
    // It shines from the other side at y 0.3, still inside the receiver's half height of 0.5.
    auto* right = f.Projector({5, 0.3f}, 180);
    auto* receiver = f.Receiver({0, 0}, "both");
    f.Steps(3);
    EXPECT_TRUE(receiver->IsActive());
    left->GetObject().SetActive(false);
    // 0.5 s is well past the 0.2 s hold, so only the remaining beam can be keeping the receiver
    // open.
    f.Seconds(0.5);
    EXPECT_TRUE(receiver->IsActive());
    right->GetObject().SetActive(false);
    f.Seconds(0.5);
    EXPECT_FALSE(receiver->IsActive());
    ASSERT_EQ(f.triggers.size(), 2u);
    EXPECT_TRUE(f.triggers[0].second);
    EXPECT_FALSE(f.triggers[1].second);
}

TEST(ObjectLaser, ColdBeamFreezesInItsSecondFrameAndHotBeamMeltsOverOneSecond) {
    LaserFixture f;
    ObjectWater* water = f.Water({0, 0});
    Object* ice = &water->m_iceSprite->GetObject();
    f.Steps(1);
    EXPECT_FALSE(ice->IsActiveSelf());
    auto* cold = f.Projector({0, 5}, -90, LaserType::Blue);
    f.runtime.Frame(0.02);  // first frame on the pool: nothing yet
    EXPECT_FALSE(water->IsFreeze());
    f.runtime.Frame(0.02);  // second frame: frozen
    EXPECT_TRUE(water->IsFreeze());
    EXPECT_TRUE(ice->IsActiveSelf());
    EXPECT_FALSE(water->m_sprite->IsEnabled());

    // A hot beam does nothing while the cold one rests on the pool.
    auto* hot = f.Projector({0.5f, 5}, -90, LaserType::Red);
    f.Steps(5);
    EXPECT_TRUE(water->IsFreeze());
    // The cold beam turns away: the hot one melts the pool; the ice stays until the water has spread.
    cold->GetObject().GetTransform().SetRotation(90);
    // Rotation 90 makes the beam angle 180: the cold beam now runs level to the left at y 5 and
    // misses the pool.
    f.Steps(1);
    EXPECT_FALSE(water->IsFreeze());
    EXPECT_TRUE(water->IsMelting());
    EXPECT_TRUE(water->m_sprite->IsEnabled());
    EXPECT_TRUE(ice->IsActiveSelf());
    f.Seconds(0.5);
    EXPECT_TRUE(ice->IsActiveSelf());
    // About half of the 1 s melt has run, so the surface is still narrower than the pool; the next
    // 0.6 s take it past the end.
    EXPECT_LT(water->m_sprite->GetWidth(), 2);
    f.Seconds(0.6);
    EXPECT_FALSE(ice->IsActiveSelf());
    EXPECT_FLOAT_EQ(water->m_sprite->GetWidth(), 2);
    (void)hot;
}

TEST(ObjectLaser, PoolBookkeepingTable) {
    LaserFixture f;
    ObjectWater* water = f.Water({0, 0});
    f.Steps(1);
    // The pool tells beams apart by the object they come from. These stand-alone objects far away
    // serve only as such identities, so arrivals and departures can be ordered freely.
    Object* blueA = f.Make("blueA", {50, 50});
    Object* blueB = f.Make("blueB", {50, 51});
    Object* red = f.Make("red", {50, 52});
    // A red beam on liquid water does nothing.
    water->AddLaserHot(red);
    EXPECT_FALSE(water->IsFreeze());
    // Blue always wins; the pool melts only when no blue and some red rest on it.
    water->AddLaserCold(blueA);
    water->AddLaserCold(blueB);
    EXPECT_TRUE(water->IsFreeze());
    water->RemoveLaserCold(blueA);
    EXPECT_TRUE(water->IsFreeze());
    // Red has to leave before the last blue does, or the pool would start to melt and the case
    // without any beam could not be seen.
    water->RemoveLaserHot(red);
    water->RemoveLaserCold(blueB);
    EXPECT_TRUE(water->IsFreeze()) << "no hot beam: it stays frozen";
    water->AddLaserHot(red);
    EXPECT_FALSE(water->IsFreeze());
    // A cold beam during the melt stops it at once.
    water->AddLaserCold(blueA);
    EXPECT_TRUE(water->IsFreeze());
    EXPECT_FALSE(water->IsMelting());
    // A projector destroyed while it froze the pool no longer holds it.
    f.runtime.Destroy(blueA);
    f.Steps(1);
    // Resume weighs the beams again. Red has rested on the pool since its last arrival, so with
    // the destroyed blue no longer counted the pool melts.
    water->Resume();
    EXPECT_FALSE(water->IsFreeze());
}

TEST(ObjectLaser, WaterHurtsAndPushesTheBallsItDoesNotSpare) {
    struct Case {
        WaterType water;
        PlayerType ball;
        bool frozen;
        int damage;
    };
    const Case cases[] = {
        {WaterType::Red, PlayerType::Red, false, 0},    {WaterType::Red, PlayerType::Blue, false, 100},
        {WaterType::Blue, PlayerType::Blue, false, 0},  {WaterType::Blue, PlayerType::Red, false, 100},
        {WaterType::Black, PlayerType::Red, false, 100}, {WaterType::Black, PlayerType::Blue, false, 100},
        {WaterType::Black, PlayerType::Red, true, 0},
    };
    for (const Case& c : cases) {
        // The fixture sets the static health back to 100, so the damage of one case does not carry
        // into the next.
        LaserFixture f;
        ObjectWater* water = f.Water({0, 0}, c.water);
        water->m_healthReduce = 100;
        f.Steps(1);
        if (c.frozen) water->Freeze();
        // Ice of a frozen pool would hold the ball up: this one drops straight into the water.
        water->m_iceSprite->GetObject().SetActive(false);
        Player* ball = f.Ball({0, 0.2f}, c.ball);
        // Without gravity the only vertical speed is the water's push, so a spared ball must stay
        // at 0. At y 0.2 it already overlaps the pool, whose top is at 0.5.
        ball->GetObject().GetComponent<Rigidbody2D>()->SetGravityScale(0);
        f.Steps(2);
        EXPECT_EQ(100 - MainModel::health, c.damage) << static_cast<int>(c.water) << static_cast<int>(c.ball);
        const float vy = f.BodyOf(ball)->GetVelocity().y;
        if (c.damage) EXPECT_GT(vy, 1) << "pushed up along the water's up axis";
        else EXPECT_NEAR(vy, 0, 1e-3f);
    }
}
