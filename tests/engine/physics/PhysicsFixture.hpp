/*
 * Sets up a small physics world for tests and records what its objects are told. A test makes
 * objects with Make or takes the ready-made floor and balls, adds colliders and bodies through the
 * helpers, then calls Steps and queries World. CallbackLog turns trigger and collision callbacks
 * into text entries in a list the test owns, and Count tells how often a given entry occurred.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

// A runtime stepped one fixed step (0.02 s) per frame, and helpers for tiny worlds.
struct PhysicsFixture {
    engine::Runtime runtime;
    // Declared after runtime because it is built from it. Members are destroyed in reverse order,
    // so the scope ends while the runtime still exists.
    engine::RuntimeScope scope{runtime};

    engine::PhysicsWorld2D& World() { return runtime.ActiveScene().GetService<engine::PhysicsWorld2D>(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(0.02);
    }

    engine::Object* Make(const std::string& name, engine::Vector2 pos, int layer = engine::PhysicsLayers::DEFAULT,
                         engine::Object* parent = nullptr) {
        engine::Object* o = runtime.CreateObject(name, parent);
        // Layer and position are set before the object is handed back, so components added by the
        // caller find both in place.
        o->SetLayer(layer);
        o->GetTransform().SetPosition(pos);
        return o;
    }
    engine::BoxCollider2D* Box(engine::Object* o, engine::Vector2 size, bool trigger = false) {
        auto* c = o->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return c;
    }
    engine::CircleCollider2D* Circle(engine::Object* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetTrigger(trigger);
        return c;
    }
    engine::Rigidbody2D* Body(engine::Object* o,
                              engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    // A static floor whose top lies at y = 0.
    engine::Object* Floor(float width = 40) {
        // The box is 1 high and centred at -0.5, so it spans y = -1 to 0.
        engine::Object* floor = Make("floor", {0, -0.5f}, engine::PhysicsLayers::GROUND);
        Box(floor, {width, 1});
        return floor;
    }
    // A ball of radius 0.5 on the Player layer.
    engine::Object* Ball(engine::Vector2 pos, const std::string& name = "ball") {
        engine::Object* ball = Make(name, pos, engine::PhysicsLayers::PLAYER);
        Body(ball)->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        Circle(ball, 0.5f);
        return ball;
    }
    // A ball that gravity leaves alone, for tests that move it themselves.
    engine::Object* FloatingBall(engine::Vector2 pos, const std::string& name = "ball") {
        engine::Object* ball = Ball(pos, name);
        ball->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        return ball;
    }
};

// Logs every physics callback its object receives: "<kind>:<other object's name>".
struct CallbackLog : engine::Component {
    // Borrowed from the test, which has to keep it alive as long as callbacks can arrive; they
    // write through it without a null check.
    std::vector<std::string>* log = nullptr;
    // Copies of the collision events in order of arrival, with Enter, Stay and Exit mixed. Trigger
    // events carry no Collision2D and leave no trace here.
    std::vector<engine::Collision2D> collisions;
    explicit CallbackLog(std::vector<std::string>* l) : log(l) {}
    std::string Name(engine::Collider2D& c) const { return c.GetObject().GetName(); }
    std::string Self() const { return GetObject().GetName() + "."; }
    void OnTriggerEnter2D(engine::Collider2D& o) override { log->push_back(Self() + "TriggerEnter:" + Name(o)); }
    void OnTriggerStay2D(engine::Collider2D& o) override { log->push_back(Self() + "TriggerStay:" + Name(o)); }
    void OnTriggerExit2D(engine::Collider2D& o) override { log->push_back(Self() + "TriggerExit:" + Name(o)); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Record("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Record("CollisionExit", c); }
    // Shared by the three collision callbacks. An entry starts with the receiver, so a floor hit
    // by a ball logs "floor.CollisionEnter:ball".
    void Record(const char* kind, const engine::Collision2D& c) {
        log->push_back(Self() + kind + ":" + Name(*c.otherCollider));
        collisions.push_back(c);
    }
};

// Compares whole entries, each match adding 1: "pool.TriggerEnter:ball" does not count
// "pool.TriggerEnter:ball2".
inline int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (auto& l : log) n += l == entry;
    return n;
}
