#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.hpp"
#include "engine/physics/PhysicsLayers.hpp"

using namespace engine;

namespace {
using P = PhysicsLayers;

// The layers level data names, and the layer each name gives.
struct LevelLayer {
    const char* name;
    int layer;
};
constexpr LevelLayer LEVEL_LAYERS[] = {
    {"Ground", P::GROUND}, {"Ice", P::ICE},         {"Target", P::TARGET}, {"Ball", P::PLAYER},
    {"Monster", P::MONSTER}, {"Zone", P::TRIGGER}, {"Border", P::BORDER},
};
}  // namespace

TEST(PhysicsLayers, LevelLayerNamesResolve) {
    for (const LevelLayer& l : LEVEL_LAYERS) EXPECT_EQ(P::NameToLayer(l.name), l.layer) << l.name;
    // The other names of a layer read back as its own name.
    EXPECT_EQ(P::LayerToName(P::NameToLayer("Ball")), "Player");
    EXPECT_EQ(P::LayerToName(P::NameToLayer("Zone")), "Trigger");
    EXPECT_EQ(P::LayerToName(P::ICE), "Ice");
    EXPECT_EQ(P::LayerToName(P::TARGET), "Target");
    EXPECT_EQ(P::NameToLayer("ice"), -1) << "exact, case-sensitive";
    const std::string list = P::NameList();
    EXPECT_NE(list.find("Player (Ball)"), std::string::npos) << list;
    EXPECT_NE(list.find("Trigger (Zone)"), std::string::npos) << list;
    EXPECT_NE(list.find("Target"), std::string::npos) << list;
}

TEST(PhysicsLayers, LevelLayersMeetAsLevelsNeed) {
    struct Pair {
        const char* a;
        const char* b;
        bool meet;
    };
    const Pair pairs[] = {
        // The balls stand on ground and ice, enter water and zones, get hurt by monsters.
        {"Ball", "Ground", true}, {"Ball", "Ice", true}, {"Ball", "Target", true}, {"Ball", "Zone", true},
        {"Ball", "Monster", true}, {"Ball", "Ball", true},
        // Bullets burst on ground and on the balls.
        {"Bullet", "Ground", true}, {"Bullet", "Ball", true}, {"Bullet", "Ice", false},
        // Boxes rest on ice and float in water; monsters walk on ice and fall into water.
        {"Ground", "Ice", true}, {"Ground", "Target", true}, {"Monster", "Ice", true}, {"Monster", "Target", true},
        // The borders touch nothing at all.
        {"Border", "Ball", false}, {"Border", "Ground", false}, {"Border", "Monster", false}, {"Border", "Zone", false},
        {"Border", "Ice", false}, {"Border", "Target", false}, {"Border", "Border", false},
        // Coins are zones: the magnet meets them, beams and bullets never do.
        {"Magnet", "Pickup", true}, {"Target", "Zone", false}, {"Ice", "Target", false},
    };
    for (const Pair& p : pairs) {
        const int a = P::NameToLayer(p.a), b = P::NameToLayer(p.b);
        ASSERT_GE(a, 0) << p.a;
        ASSERT_GE(b, 0) << p.b;
        EXPECT_EQ(P::Collide(a, b), p.meet) << p.a << " / " << p.b;
        EXPECT_EQ(P::Collide(b, a), p.meet) << p.b << " / " << p.a;
        EXPECT_EQ(LayerMask::Contains(static_cast<int32_t>(P::CollisionMask(a)), b), p.meet) << p.a << " mask";
    }
}

TEST(PhysicsLayers, ABallLandsOnIceAndSinksIntoATargetTrigger) {
    std::vector<std::string> log;  // outlives the fixture, whose teardown still reports exits
    PhysicsFixture f;
    Object* ice = f.Make("ice", {0, -0.5f}, P::ICE);
    f.Box(ice, {10, 1});
    Object* ball = f.Ball({0, 2});
    Object* pool = f.Make("pool", {0, 1}, P::TARGET);
    f.Box(pool, {2, 1}, true);
    pool->AddComponent<CallbackLog>(&log);
    f.Steps(120);
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.5f, 0.05f) << "it rests on the ice";
    EXPECT_EQ(Count(log, "pool.TriggerEnter:ball"), 1);
}
