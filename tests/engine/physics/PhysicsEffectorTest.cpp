#include <gtest/gtest.h>

#include "PhysicsFixture.hpp"
#include "engine/physics/AreaEffector2D.hpp"
#include "engine/physics/BuoyancyEffector2D.hpp"
#include "engine/physics/PointEffector2D.hpp"

using namespace engine;

namespace {
// A unit-mass ball in an effector's trigger zone, both at the origin.
struct EffectorWorld {
    PhysicsFixture f;
    Object* zone = nullptr;
    Object* ball = nullptr;
    Rigidbody2D* body = nullptr;
    template <class E>
    E* Make(Vector2 ballAt = {0, 0}, float zoneSize = 6) {
        zone = f.Make("zone", {0, 0}, PhysicsLayers::TRIGGER);
        f.Box(zone, {zoneSize, zoneSize}, true);
        auto* e = zone->AddComponent<E>();
        ball = f.Ball(ballAt);
        body = ball->GetComponent<Rigidbody2D>();
        return e;
    }
};
}  // namespace

TEST(PhysicsEffector, AreaForceOfSetMagnitudeAndAngleCancelsTheWeight) {
    EffectorWorld w;
    auto* area = w.Make<AreaEffector2D>();
    area->SetForceAngle(90);
    area->SetForceMagnitude(9.81f);  // the ball's weight
    w.f.Steps(2);                    // the first step finds the pair
    float vy = w.body->GetVelocity().y;
    w.f.Steps(20);
    EXPECT_NEAR(w.body->GetVelocity().y, vy, 1e-4f);
    // A mask without the ball's layer, or a disabled effector, stops it.
    area->SetColliderMask(LayerMask::GetMask({"Ground"}));
    w.f.Steps(1);
    EXPECT_LT(w.body->GetVelocity().y, -0.1f);
    area->SetColliderMask(LayerMask::ALL);
    area->SetEnabled(false);
    vy = w.body->GetVelocity().y;
    w.f.Steps(1);
    EXPECT_NEAR(w.body->GetVelocity().y, vy - 9.81f * 0.02f, 1e-4f);
}

TEST(PhysicsEffector, AreaAngleTurnsWithTheObjectUnlessGlobal) {
    EffectorWorld w;
    auto* area = w.Make<AreaEffector2D>();
    w.body->SetGravityScale(0);
    area->SetForceMagnitude(10);
    w.zone->GetTransform().SetLocalRotation(90);
    w.f.Steps(3);
    EXPECT_GT(w.body->GetVelocity().y, 0.1f);
    EXPECT_NEAR(w.body->GetVelocity().x, 0, 1e-4f);
}

TEST(PhysicsEffector, PointEffectorPushesAlongTheLineFromItsObject) {
    EffectorWorld w;
    auto* point = w.Make<PointEffector2D>({1, 1});
    w.body->SetGravityScale(0);
    point->SetForceMagnitude(5);
    w.f.Steps(3);
    Vector2 v = w.body->GetVelocity();
    EXPECT_GT(v.x, 0);
    EXPECT_NEAR(v.x, v.y, 1e-4f);
    point->SetForceMagnitude(-50);  // pulls in
    w.f.Steps(5);
    EXPECT_LT(w.body->GetVelocity().x, 0);
}

TEST(PhysicsEffector, BuoyancyFloatsABodyAtTheDepthWhereItsWeightIsCarried) {
    PhysicsFixture f;
    Object* water = f.Make("water", {0, 0}, PhysicsLayers::WATER);
    f.Box(water, {20, 10}, true);
    auto* buoyancy = water->AddComponent<BuoyancyEffector2D>();
    buoyancy->SetSurfaceLevel(5);  // the top of the water, y = 5
    buoyancy->SetDensity(2);
    Object* crate = f.Make("crate", {0, 6}, PhysicsLayers::GROUND);
    auto* rb = f.Body(crate);
    rb->SetMass(1);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    rb->SetLinearDrag(3);
    f.Box(crate, {1, 1});
    f.Steps(600);
    // weight 9.81 = 2 x area x 9.81: half a square unit under water, so the centre sits on the surface.
    EXPECT_NEAR(crate->GetTransform().GetPosition().y, 5.0f, 0.02f);
    EXPECT_NEAR(rb->GetVelocity().y, 0, 0.01f);

    // A ball: a circle's submerged part takes the same rule.
    Object* ball = f.Ball({3, 7});
    ball->GetComponent<Rigidbody2D>()->SetLinearDrag(3);
    ball->GetComponent<Rigidbody2D>()->SetMass(PI * 0.25f);  // half the circle's area times density 2
    f.Steps(600);
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, 5.0f, 0.02f);
}
