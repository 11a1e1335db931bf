/*
 * Tests ray casts, box casts and point overlaps against small hand-placed scenes, and the layer
 * masks that filter them. Each query test builds its objects with the fixture, runs one step
 * before the first query, and compares the hits with distances worked out from the shapes'
 * outlines. Queries that begin inside a shape get special attention, because they report a hit at
 * distance 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsFixture.hpp"

using namespace engine;

TEST(PhysicsQuery, RayHitsATriggerAndReportsTheColliderItStartsInAtDistanceZero) {
    PhysicsFixture f;
    Object* inside = f.Make("inside", {0, 0}, PhysicsLayers::TRIGGER);
    f.Box(inside, {2, 2}, true);
    Object* water = f.Make("water", {5, 0}, PhysicsLayers::WATER);
    f.Box(water, {2, 2}, true);
    Object* wall = f.Make("wall", {10, 0}, PhysicsLayers::WALL);
    f.Box(wall, {2, 2});
    f.Steps(1);

    // The origin lies inside the first box, so that hit has the origin as its point and the
    // reversed direction as its normal. The others follow by distance: the water's near side is at
    // 5 - 1 = 4, giving 4 - 0.5 = 3.5, and the wall's is at 9, giving 8.5.
    auto hits = f.World().RaycastAll({0.5f, 0}, {1, 0}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, inside->GetComponent<Collider2D>());
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vector2{0.5f, 0}));
    EXPECT_EQ(hits[0].normal, (Vector2{-1, 0}));
    EXPECT_EQ(hits[1].collider, water->GetComponent<Collider2D>());
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);  // the true outline at x = 4, no skin
    EXPECT_NEAR(hits[1].point.x, 4, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4f);

    // The mask leaves out the Trigger layer, so the ray passes the box at the origin and meets the
    // water at x = 4, 7 units on. A length of 6.9 stops 0.1 short.
    auto first = f.World().Raycast({-3, 0}, {1, 0}, 100, LayerMask::GetMask({"Water", "Wall"}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, water->GetComponent<Collider2D>());
    EXPECT_NEAR(first->fraction, 7.0f / 100, 1e-5f);
    EXPECT_FALSE(f.World().Raycast({-3, 0}, {1, 0}, 6.9f, LayerMask::GetMask({"Water"})));
}

TEST(PhysicsQuery, UnlimitedAndDegenerateRays) {
    PhysicsFixture f;
    Object* far = f.Make("far", {0, 5000}, PhysicsLayers::BORDER);
    f.Box(far, {10, 2});
    f.Steps(1);
    // The far box is 2 high around y = 5000, so its lower side is at 4999.
    auto hit = f.World().Raycast({0, 0}, {0, 1}, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4999, 0.01f);
    EXPECT_FALSE(f.World().Raycast({0, 0}, {0, -1}));
    // A zero-length ray is a point overlap.
    auto atPoint = f.World().RaycastAll({0, 5000}, {0, 0}, 0);
    ASSERT_EQ(atPoint.size(), 1u);
    EXPECT_FLOAT_EQ(atPoint[0].distance, 0);
    // With a zero direction the length of 10 has no effect: the point lies outside the box, so
    // nothing is hit.
    EXPECT_TRUE(f.World().RaycastAll({0, 4000}, {0, 0}, 10).empty());
}

TEST(PhysicsQuery, BoxCastFromABallSunkIntoTheGroundReportsTheGround) {
    PhysicsFixture f;
    Object* floor = f.Floor();
    Object* ball = f.Ball({0, 0.3f});  // 0.2 below the surface
    // Taken out of the simulation so the step does not push the ball out of the floor before the
    // cast.
    ball->GetComponent<Rigidbody2D>()->SetSimulated(false);
    f.Steps(1);
    Bounds b = ball->GetComponent<Collider2D>()->GetBounds();
    // The Ground mask keeps the ball's own collider out of the result. The cast box overlaps the
    // floor from the start, hence distance 0, the box centre as point and the reversed cast
    // direction as normal.
    auto hit = f.World().BoxCast(b.center, b.size, 0, {0, -1}, 0.2f, LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor->GetComponent<Collider2D>());
    EXPECT_FLOAT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->point, b.center);
    EXPECT_EQ(hit->normal, (Vector2{0, 1}));
}

TEST(PhysicsQuery, BoxCastTestsTheTrueOutlineOfEachShape) {
    struct Case {
        const char* name;
        std::function<void(PhysicsFixture&, Object*)> shape;
        float expectedDistance;
        Vector2 expectedNormal;
    };
    // A 1 x 1 box cast down from y = 3 onto a shape whose top is at y = 1 (the circle's top at x
    // = 0.3 is lower: its nearest corner meets the curve).
    const Case cases[] = {
        {"box", [](PhysicsFixture& f, Object* o) { f.Box(o, {4, 2}); }, 1.5f, {0, 1}},
        {"circle", [](PhysicsFixture& f, Object* o) { f.Circle(o, 1); }, 1.5f, {0, 1}},
        {"edge",
         [](PhysicsFixture&, Object* o) {
             o->AddComponent<EdgeCollider2D>()->SetPoints({{-2, 1}, {2, 1}});
         },
         1.5f, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so shapes of earlier cases are not in the way.
        PhysicsFixture f;
        Object* target = f.Make("target", {0, 0}, PhysicsLayers::GROUND);
        c.shape(f, target);
        f.Steps(1);
        // The box's bottom starts at 3 - 0.5 = 2.5 and the outline lies at 1, hence 1.5. On the
        // box and the edge the whole bottom side touches, from x = -0.5 to 0.5, and the reported
        // point is its middle.
        auto hit = f.World().BoxCast({0, 3}, {1, 1}, 0, {0, -1}, 5);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, c.expectedNormal.x, 1e-3f);
        EXPECT_NEAR(hit->normal.y, c.expectedNormal.y, 1e-3f);
        EXPECT_NEAR(hit->point.y, 1, 1e-3f);
        EXPECT_NEAR(hit->point.x, 0, 1e-3f);
        // Just short of the outline is a miss (Box2D's skin would have reached it).
        EXPECT_FALSE(f.World().BoxCast({0, 3}, {1, 1}, 0, {0, -1}, c.expectedDistance - 0.004f));
    }
}

TEST(PhysicsQuery, BoxCastSideAndCornerHits) {
    PhysicsFixture f;
    Object* wall = f.Make("wall", {5, 0}, PhysicsLayers::WALL);
    f.Box(wall, {2, 2});
    Object* post = f.Make("post", {0, -5}, PhysicsLayers::WALL);
    f.Circle(post, 1);
    f.Steps(1);
    auto side = f.World().BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(side->normal.x, -1, 1e-4f);
    EXPECT_NEAR(side->point.x, 4, 1e-3f);
    // Off-centre onto the circle: the box's corner (0.9, bottom) meets the curve.
    auto corner = f.World().BoxCast({1.4f, -2}, {1, 1}, 0, {0, -1}, 10);
    ASSERT_TRUE(corner);
    // The box's left side is at 1.4 - 0.5 = 0.9, where the circle lies sqrt(0.19), about 0.436,
    // above its centre. So y is about -4.564 and the fall from -2.5 about 2.064. The normal runs
    // from the centre to the contact; with radius 1 its x is 0.9 too.
    float y = -5 + std::sqrt(1 - 0.81f);
    EXPECT_NEAR(corner->point.x, 0.9f, 1e-3f);
    EXPECT_NEAR(corner->point.y, y, 1e-3f);
    EXPECT_NEAR(corner->distance, -2.5f - y, 1e-3f);
    EXPECT_NEAR(corner->normal.x, 0.9f, 1e-3f);
    // A turned box reaches further down with its corner.
    auto turned = f.World().BoxCast({5, 3}, {1, 1}, 45, {0, -1}, 10);
    ASSERT_TRUE(turned);
    // Half the diagonal of the unit box is about 0.707, so the lowest corner starts at 2.293 and
    // falls 1.293 to the wall's top at 1.
    EXPECT_NEAR(turned->distance, 2 - std::sqrt(0.5f), 1e-3f);
}

TEST(PhysicsQuery, OverlapPointFindsEveryColliderAtAPointTriggersIncluded) {
    PhysicsFixture f;
    Object* a = f.Make("a", {0, 0}, PhysicsLayers::TRIGGER);
    f.Box(a, {2, 2}, true);
    Object* b = f.Make("b", {0.5f, 0}, PhysicsLayers::GROUND);
    f.Circle(b, 1);
    Object* c = f.Make("c", {5, 0}, PhysicsLayers::GROUND);
    f.Box(c, {1, 1});
    f.Steps(1);
    // The point is inside both a's square and b's circle. The order of the result is not relied
    // on, hence the searches below.
    auto all = f.World().OverlapPointAll({0.2f, 0.1f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(std::find(all.begin(), all.end(), a->GetComponent<Collider2D>()), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), b->GetComponent<Collider2D>()), all.end());
    EXPECT_EQ(f.World().OverlapPointAll({0.2f, 0.1f}, LayerMask::GetMask({"Ground"})).size(), 1u);
    EXPECT_EQ(f.World().OverlapPoint({-0.9f, 0.9f}), a->GetComponent<Collider2D>());  // that corner is not in the circle
    EXPECT_EQ(f.World().OverlapPoint({3, 3}), nullptr);
}

TEST(PhysicsQuery, LayerMasksByName) {
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Wall"}),
              LayerMask::Of(PhysicsLayers::GROUND) | LayerMask::Of(PhysicsLayers::WALL));
    // An unknown name adds no bit, so the mask stays 0.
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Player"), PhysicsLayers::PLAYER);
    EXPECT_EQ(PhysicsLayers::LayerToName(PhysicsLayers::BORDER), "Border");
    EXPECT_EQ(PhysicsLayers::NameToLayer("player"), -1);
    EXPECT_TRUE(PhysicsLayers::Collide(PhysicsLayers::PLAYER, PhysicsLayers::GROUND));
    EXPECT_TRUE(PhysicsLayers::Collide(PhysicsLayers::GROUND, PhysicsLayers::PLAYER));
    EXPECT_FALSE(PhysicsLayers::Collide(PhysicsLayers::BORDER, PhysicsLayers::PLAYER));
    // NameToLayer's answer for an unknown name can be passed on to Collide, which then says no.
    EXPECT_FALSE(PhysicsLayers::Collide(-1, PhysicsLayers::PLAYER));
    EXPECT_FALSE(PhysicsLayers::Collide(PhysicsLayers::MAGNET, PhysicsLayers::GROUND));
}
