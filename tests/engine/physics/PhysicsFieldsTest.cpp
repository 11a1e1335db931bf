/*
 * Checks that physics components can be filled from JSON and cloned through the component
 * registry. Read builds a component by type name, runs its registered reader and then any work the
 * reader postponed, while problems land in an error list the caller owns. The clone test uses the
 * registry's copy function instead and lets the fixture's world build the bodies for both objects.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.hpp"
#include "engine/physics/BuoyancyEffector2D.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/scene/ComponentRegistry.hpp"

using namespace engine;

namespace {
std::unique_ptr<Component> Read(const ComponentRegistry& registry, const std::string& type, const char* json,
                                std::vector<std::string>& errors) {
    auto c = registry.Create(type);
    FieldReadContext ctx;
    ctx.errors = &errors;
    ctx.where = type;
    // The reader may leave work here through ctx, which holds a plain pointer to this local list,
    // so the list has to be run before the function returns.
    std::vector<std::function<void()>> fixups;
    ctx.fixups = &fixups;
    // The JSON in these tests holds no object references, so a resolver that finds nothing is
    // enough.
    ctx.resolveObject = [](int64_t) { return nullptr; };
    registry.Find(type)->read(*c, nlohmann::json::parse(json), ctx);
    for (auto& f : fixups) f();
    return c;
}
}  // namespace

TEST(PhysicsFields, ComponentsAreBuiltFromTheirDataFields) {
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    std::vector<std::string> errors;
    auto body = Read(registry, "Rigidbody2D",
                     R"({"m_bodyType": 1, "m_gravityScale": 6.5, "m_mass": 3, "m_constraints": 5, "m_interpolation": 1})",
                     errors);
    auto* rb = static_cast<Rigidbody2D*>(body.get());
    EXPECT_EQ(rb->GetBodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->GetGravityScale(), 6.5f);
    EXPECT_FLOAT_EQ(rb->GetMass(), 3);
    EXPECT_EQ(rb->GetConstraints(), RigidbodyConstraints2D::FreezeXAndRotation);
    EXPECT_EQ(rb->GetInterpolation(), RigidbodyInterpolation2D::Interpolate);

    auto box = Read(registry, "BoxCollider2D", R"({"m_isTrigger": true, "m_offset": [1, 2], "m_size": [3, 4]})", errors);
    auto* bc = static_cast<BoxCollider2D*>(box.get());
    EXPECT_TRUE(bc->IsTrigger());
    EXPECT_EQ(bc->GetOffset(), (Vector2{1, 2}));
    EXPECT_EQ(bc->GetSize(), (Vector2{3, 4}));

    auto edge = Read(registry, "EdgeCollider2D", R"({"m_points": [[0, 0], [1, 1], [2, 0]]})", errors);
    EXPECT_EQ(static_cast<EdgeCollider2D*>(edge.get())->GetPoints().size(), 3u);

    auto water = Read(registry, "BuoyancyEffector2D", R"({"m_surfaceLevel": 2, "m_density": 3, "m_colliderMask": 2})", errors);
    EXPECT_FLOAT_EQ(static_cast<BuoyancyEffector2D*>(water.get())->GetSurfaceLevel(), 2);
    EXPECT_EQ(static_cast<BuoyancyEffector2D*>(water.get())->GetColliderMask(), 2);
    // One list collects the problems of all reads, so this covers the four above and lets the
    // later count of 1 belong to the bad radius alone.
    EXPECT_TRUE(errors.empty());

    // A wrong type keeps the default and is reported.
    auto bad = Read(registry, "CircleCollider2D", R"({"m_radius": "big"})", errors);
    EXPECT_FLOAT_EQ(static_cast<CircleCollider2D*>(bad.get())->GetRadius(), 0.5f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(PhysicsFields, ACloneCopiesTheSettingsAndGetsItsOwnBody) {
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    PhysicsFixture f;
    Object* ball = f.FloatingBall({0, 5});
    Object* copy = f.Make("copy", {3, 5});
    for (auto& c : ball->Components()) {
        auto made = registry.Create(registry.FindFor(*c)->name);
        registry.FindFor(*c)->copy(*c, *made);
        copy->AddComponent(std::move(made));
    }
    // FloatingBall has gravity scale 0; a copy still at height 5 after two steps has taken that
    // setting over.
    f.Steps(2);
    EXPECT_EQ(f.World().BodyCount(), 2u);
    EXPECT_FLOAT_EQ(copy->GetTransform().GetPosition().y, 5);
    EXPECT_EQ(f.World().OverlapPoint({3, 5}), copy->GetComponent<Collider2D>());
}
