// The physics layer against Box2D alone: 200 bodies falling into a walled pit across 50 trigger
// zones, stepped 3,000 times. The layer adds the transform sync, the pair tracking and the
// callbacks to every component; its cost is reported as a ratio to Box2D's own step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Runtime.hpp"

namespace {
using namespace engine;

// Both worlds are built from these counts and the position functions below. The ratio means
// something only while the two scenes stay alike, so a change to one constructor belongs in the
// other too.
constexpr int BODIES = 200;
constexpr int TRIGGERS = 50;
constexpr int STEPS = 3000;
// 3,000 steps of 0.02 s are 60 s of simulated time. Only the direct world is passed this value;
// FixedStep takes no length, so the two match only while the layer's own step is as long.
constexpr float DT = 0.02f;

// Rows of 20 from the bottom up. Body 45 is column 5 of row 2, at (-4.25, 4.2). The 0.95 spacing
// exceeds the 0.8 width of a body, so none overlap at the start.
Vector2 BodyPosition(int i) { return {-9.0f + static_cast<float>(i % 20) * 0.95f, 2.0f + static_cast<float>(i / 20) * 1.1f}; }
// Five rows of 10: zone 23 is column 3 of row 2, at (-3.2, 4.9).
Vector2 TriggerPosition(int i) { return {-9.5f + static_cast<float>(i % 10) * 2.1f, 0.5f + static_cast<float>(i / 10) * 2.2f}; }
// 67 of the 200 bodies are boxes, the other 133 circles.
bool IsBox(int i) { return i % 3 == 0; }

// Counts what reaches it, as a game component would look at it.
struct Counter : Component {
    int64_t calls = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
    // Adds the contact points, so the collision data is really read and not just delivered.
    void OnCollisionEnter2D(const Collision2D& c) override { calls += c.contactCount; }
    void OnCollisionStay2D(const Collision2D& c) override { calls += c.contactCount; }
    void OnCollisionExit2D(const Collision2D&) override { ++calls; }
};

// The scene built through the engine's objects and components. The runtime is declared before the
// scope that refers to it, and both exist before the constructor body creates objects; world is a
// plain pointer, valid as long as the runtime.
struct LayerWorld {
    Runtime runtime;
    RuntimeScope scope{runtime};
    PhysicsWorld2D* world = nullptr;

    LayerWorld() {
        auto solid = [&](const char* name, Vector2 pos, Vector2 size) {
            Object* o = runtime.CreateObject(name);
            o->SetLayer(PhysicsLayers::GROUND);
            o->GetTransform().SetPosition(pos);
            o->AddComponent<BoxCollider2D>()->SetSize(size);
        };
        solid("floor", {0, -0.5f}, {24, 1});
        solid("left", {-11.5f, 10}, {1, 20});
        solid("right", {11.5f, 10}, {1, 20});
        for (int i = 0; i < TRIGGERS; ++i) {
            Object* o = runtime.CreateObject("zone");
            o->SetLayer(PhysicsLayers::TRIGGER);
            o->GetTransform().SetPosition(TriggerPosition(i));
            auto* box = o->AddComponent<BoxCollider2D>();
            box->SetSize({1.2f, 1.2f});
            box->SetTrigger(true);
            o->AddComponent<Counter>();
        }
        for (int i = 0; i < BODIES; ++i) {
            Object* o = runtime.CreateObject("body");
            o->SetLayer(PhysicsLayers::PLAYER);
            o->GetTransform().SetPosition(BodyPosition(i));
            o->AddComponent<Rigidbody2D>()->SetMass(1);
            if (IsBox(i)) o->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
            else o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
            o->AddComponent<Counter>();
        }
        world = &runtime.ActiveScene().GetService<PhysicsWorld2D>();
    }
    void Run() {
        // Steps the physics world directly, not through Runtime::Frame, so other per-frame work
        // stays out of the figure.
        for (int s = 0; s < STEPS; ++s) world->FixedStep();
    }
};

// The same scene made with plain Box2D calls, the baseline for LayerWorld.
struct DirectWorld {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, PhysicsWorld2D::GRAVITY_Y));

    DirectWorld() {
        // Settled bodies would otherwise fall asleep and make later steps cheaper; this keeps all
        // 200 simulated to the end.
        world->SetAllowSleeping(false);
        auto solid = [&](b2Vec2 pos, b2Vec2 size) {
            b2BodyDef def;
            def.position = pos;
            b2Body* b = world->CreateBody(&def);
            b2PolygonShape shape;
            // SetAsBox takes half extents while size is the full one. The 24 by 1 floor centred at
            // y = -0.5 thus has its top at y = 0, and the walls' inner faces are at x = -11 and
            // 11.
            shape.SetAsBox(size.x / 2, size.y / 2);
            b->CreateFixture(&shape, 0);
        };
        solid({0, -0.5f}, {24, 1});
        solid({-11.5f, 10}, {1, 20});
        solid({11.5f, 10}, {1, 20});
        for (int i = 0; i < TRIGGERS; ++i) {
            b2BodyDef def;
            def.position.Set(TriggerPosition(i).x, TriggerPosition(i).y);
            b2Body* b = world->CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(0.6f, 0.6f);
            b2FixtureDef fd;
            fd.shape = &shape;
            // A sensor reports overlaps but pushes nothing, so bodies fall through the zones.
            fd.isSensor = true;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < BODIES; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.allowSleep = false;
            def.position.Set(BodyPosition(i).x, BodyPosition(i).y);
            b2Body* b = world->CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.4f, 0.4f);
            b2CircleShape circle;
            circle.m_radius = 0.4f;
            b2FixtureDef fd;
            // CreateFixture clones the shape, so pointing at a local is enough. The cast gives
            // both branches a common type.
            fd.shape = IsBox(i) ? static_cast<b2Shape*>(&box) : &circle;
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
            b2MassData md;
            b->GetMassData(&md);
            // Density 1 makes the mass equal the area, 0.64 for a box and about 0.50 for a circle,
            // while the layer's bodies weigh 1. Inertia grows with mass, so it is scaled by the
            // same factor, and before the old mass is overwritten. A box's goes from about 0.068
            // to 0.107.
            md.I *= 1 / md.mass;
            md.mass = 1;
            b->SetMassData(&md);
        }
    }
    void Run() {
        for (int s = 0; s < STEPS; ++s)
            world->Step(DT, PhysicsWorld2D::VELOCITY_ITERATIONS, PhysicsWorld2D::POSITION_ITERATIONS);
    }
};

template <class W>
double RunOnce(benchmark::State* state) {
    // With a state, building and destroying the world are kept out of the benchmark's timer. With
    // null that timer is left alone, and the caller relies on the returned seconds, which cover
    // Run alone in both cases.
    if (state) state->PauseTiming();
    auto w = std::make_unique<W>();
    if (state) state->ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    w->Run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state) state->PauseTiming();
    w.reset();
    if (state) state->ResumeTiming();
    return seconds;
}

void BM_Box2DDirect(benchmark::State& state) {
    for (auto _ : state) RunOnce<DirectWorld>(&state);
    state.counters["steps"] = STEPS;
}

void BM_PhysicsLayer(benchmark::State& state) {
    for (auto _ : state) RunOnce<LayerWorld>(&state);
    state.counters["steps"] = STEPS;
}

// Both worlds in turn in each iteration; "ratio" is the layer's time over Box2D's.
void BM_PhysicsLayerOverBox2D(benchmark::State& state) {
    // Totals in seconds over all iterations; kAvgIterations later divides the millisecond counters
    // by the iteration count. The ratio comes from the totals: 2 s direct and 3 s layer give 1.5.
    double direct = 0, layer = 0;
    for (auto _ : state) {
        direct += RunOnce<DirectWorld>(nullptr);
        layer += RunOnce<LayerWorld>(nullptr);
    }
    state.counters["box2d_ms"] = benchmark::Counter(direct * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["layer_ms"] = benchmark::Counter(layer * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = direct > 0 ? layer / direct : 0;
}
}  // namespace

BENCHMARK(BM_Box2DDirect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhysicsLayer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhysicsLayerOverBox2D)->Unit(benchmark::kMillisecond)->Iterations(3);
