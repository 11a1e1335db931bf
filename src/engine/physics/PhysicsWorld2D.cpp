/*
 * Keeps a Box2D world and the scene's transforms in agreement, with components registering
 * themselves through the Add and Remove methods. FixedStep pulls outside transform changes into
 * the bodies, makes waiting hinges, steps Box2D, writes the results back and then hands contacts
 * to the tracker. Stored chain keys tell a transform moved from outside from one this class wrote
 * itself. The lists hold plain pointers to components, so a component must be removed before it
 * dies, and the destructor clears the components' pointers back into the world.
 */
#include "engine/physics/PhysicsWorld2D.hpp"

#include <algorithm>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/Effector2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/physics/TransformChain.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

// Pairs follow the one layer table; the object's layer is cached on the collider each step.
struct PhysicsWorld2D::Filter : b2ContactFilter {
    // This replaces Box2D's own category and mask test, so filter bits on a fixture have no
    // effect. A fixture without a collider in its user data pairs with nothing.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
        return ca && cb && PhysicsLayers::Collide(ca->m_layer, cb->m_layer);
    }
};

// A body destroyed with hinges on it takes them along; the components learn it here and make
// the joint again once both bodies exist.
struct PhysicsWorld2D::Goodbye : b2DestructionListener {
    // Box2D calls this only for joints that go down with a body, not for an explicit DestroyJoint.
    // Clearing m_joint keeps the hinge from using freed memory and lets FixedStep try again.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) hinge->m_joint = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}
};

namespace {
// Fills the gap with the last item, so order is lost: removing a from [a, b, c] leaves [c, b]. A
// list that needs an order must be sorted again afterwards. An item not in the list changes
// nothing.
template <class T>
void SwapErase(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

// Rounding in the relative pose of a child collider must not rebuild its shapes every step.
bool SameFrame(const Collider2D::ShapeFrame& a, const Collider2D::ShapeFrame& b) {
    constexpr float EPS = 1e-5f;
    return std::fabs(a.position.x - b.position.x) < EPS && std::fabs(a.position.y - b.position.y) < EPS &&
           std::fabs(a.angle - b.angle) < EPS && std::fabs(a.scale.x - b.scale.x) < EPS &&
           std::fabs(a.scale.y - b.scale.y) < EPS;
}

// The nearest Rigidbody2D that has a live body, on the object or a parent.
Rigidbody2D* NearestBody(const Object& object) {
    // The search starts at the object itself. A body that is disabled is passed over, so its
    // colliders fall to the next one further up.
    for (const Object* o = &object; o; o = o->GetParent()) {
        for (auto& c : o->Components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
            if (rb && rb->IsAlive() && rb->IsActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}
}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : m_scene(scene),
      m_world(std::make_unique<b2World>(b2Vec2(0, GRAVITY_Y))),
      m_contacts(std::make_unique<ContactTracker>()),
      m_filter(std::make_unique<Filter>()),
      m_goodbye(std::make_unique<Goodbye>()) {
    m_world->SetAllowSleeping(false);  // stays and effectors need resting bodies awake
    m_world->SetContactFilter(m_filter.get());
    m_world->SetDestructionListener(m_goodbye.get());
    // A default definition gives a static body at the origin with no turn, so local points on it
    // equal world points, as hinges without a connected body rely on.
    b2BodyDef ground;
    m_ground = m_world->CreateBody(&ground);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components outliving the world (a scene torn down without callbacks) must not touch it.
    for (Rigidbody2D* rb : m_bodies) {
        rb->m_world = nullptr;
        rb->m_body = nullptr;
        rb->m_freezeAnchor = nullptr;
        rb->m_freezeJoint = nullptr;
        rb->m_attached.clear();
    }
    for (Collider2D* c : m_colliders) {
        c->m_world = nullptr;
        c->m_attachedBody = nullptr;
        c->m_ownBody = nullptr;
        c->m_fixtures.clear();
        c->m_pairSlots.clear();
    }
    for (Effector2D* e : m_effectors) e->m_world = nullptr;
    for (HingeJoint2D* j : m_joints) {
        j->m_world = nullptr;
        j->m_joint = nullptr;
    }
    // The world is destroyed here rather than with the members: m_filter and m_goodbye are
    // declared after m_world and would be freed before it, while the world still points to them.
    m_world->SetDestructionListener(nullptr);
    m_world.reset();
}

PhysicsWorld2D* PhysicsWorld2D::Of(const Object& object) {
    Scene* scene = object.GetScene();
    return scene ? &scene->GetService<PhysicsWorld2D>() : nullptr;
}

// Gives 0 without a runtime and inside a fixed step. Otherwise it is the share of a step that has
// passed: if a step were 20 ticks, 5 ticks after the last one would give 0.25.
float PhysicsWorld2D::InterpolationFraction() {
    Runtime* rt = Runtime::Current();
    if (!rt || rt->Clock().InFixedStep()) return 0.0f;
    Ticks since = rt->Clock().GameTicks() - rt->Clock().FixedTicks();
    float f = static_cast<float>(since) / static_cast<float>(FIXED_STEP_TICKS);
    return std::clamp(f, 0.0f, 1.0f);
}

void PhysicsWorld2D::DeliverPendingCallbacks() { m_contacts->DeliverPending(); }
void PhysicsWorld2D::EndOfFrame() { m_contacts->DeliverPending(); }
void PhysicsWorld2D::BeforeDestroyCallbacks() {
    if (m_contacts->HasPending()) m_contacts->DeliverPending();
}

void PhysicsWorld2D::FixedStep() {
    m_contacts->DeliverPending();
    SyncBodies();
    SyncColliders();
    // Runs after SyncBodies, because TryCreate measures anchors and the reference angle from the
    // bodies' current poses.
    for (HingeJoint2D* j : m_joints)
        if (!j->m_joint) j->TryCreate();
    ApplyForces();
    m_stepping = true;
    m_world->Step(Time::FixedDeltaTime(), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    m_stepping = false;
    WriteBackBodies();
    // Contacts are handed out only after the write-back, so handlers see transforms that match the
    // finished step.
    m_contacts->Collect(*m_world);
    m_contacts->DeliverStep();
}

// ---- bodies --------------------------------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    Transform& t = rb.GetTransform();
    Vector2 pos = t.GetPosition();
    float rot = t.GetRotation();
    b2BodyDef def;
    def.type = rb.m_bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.m_bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
    def.position = ToB2(pos);
    def.angle = rot * DEG2RAD;
    def.linearVelocity = ToB2(rb.m_velocity);
    def.angularVelocity = rb.m_angularVelocity * DEG2RAD;
    def.linearDamping = rb.m_linearDrag;
    def.angularDamping = rb.m_angularDrag;
    def.gravityScale = rb.m_gravityScale;
    def.allowSleep = false;
    def.fixedRotation = HasFlag(rb.m_constraints, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = rb.m_collisionDetection == CollisionDetectionMode2D::Continuous;
    def.enabled = rb.m_simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.m_world = this;
    rb.m_body = m_world->CreateBody(&def);
    // Both poses start equal, so there is no earlier place to blend from, and the stored key keeps
    // SyncBodies from taking the new body for one that was moved.
    rb.m_currentPose = rb.m_previousPose = {pos, rot};
    rb.m_keyAfterWrite = TransformChain::Of(rb.GetObject()).key;
    rb.m_pendingForce = {};
    m_bodies.push_back(&rb);
    m_resortBodies = true;
    rb.ApplyConstraints();
    rb.ApplyMass();
    // Needs m_body to be set already, since BuildFixtures puts the shapes on it. Colliders below
    // that have a nearer body keep that one.
    ReattachUnder(rb.GetObject());
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb, bool sendExits) {
    // A copy, because Detach takes each collider out of rb.m_attached while this loop runs.
    std::vector<Collider2D*> attached = rb.m_attached;
    for (Collider2D* c : attached) Detach(*c, sendExits);
    rb.ReleaseFreezeJoint();
    if (rb.m_body) {
        // Read before the body is destroyed, so that AddBody can start a later body with the same
        // motion.
        rb.m_velocity = FromB2(rb.m_body->GetLinearVelocity());
        rb.m_angularVelocity = rb.m_body->GetAngularVelocity() * RAD2DEG;
        m_world->DestroyBody(rb.m_body);
        rb.m_body = nullptr;
    }
    SwapErase(m_bodies, rb);
    m_resortBodies = true;
    rb.m_world = nullptr;
    // Colliders still active move to the next body up, or onto bodies of their own. Without
    // callbacks the object is being torn down: they are placed again at the next step, if any.
    for (Collider2D* c : attached) {
        if (c->m_world != this) continue;
        if (sendExits && c->IsActiveAndEnabled()) Attach(*c);
        else c->m_attachDirty = true;
    }
}

void PhysicsWorld2D::SetBodyEnabled(Rigidbody2D& rb, bool enabled) {
    if (!rb.m_body || rb.m_body->IsEnabled() == enabled) return;
    // The pairs are dropped first because Box2D destroys a body's contacts when it is disabled.
    if (!enabled)
        for (Collider2D* c : rb.m_attached) m_contacts->DropPairs(*c);
    rb.m_body->SetEnabled(enabled);
}

void PhysicsWorld2D::SyncBodies() {
    for (Rigidbody2D* rb : m_bodies) {
        TransformChain chain = TransformChain::Of(rb->GetObject());
        if (chain.depth != rb->m_depth) {
            rb->m_depth = chain.depth;
            m_resortBodies = true;
        }
        b2Body* body = rb->m_body;
        // The key was last stored after this class's own write or sync, so a difference means
        // something else moved the object or one of its parents.
        if (chain.key != rb->m_keyAfterWrite) {
            // Moved by code, a tween or a parent: the body jumps there and keeps its velocity.
            Transform& t = rb->GetTransform();
            Vector2 pos = t.GetPosition();
            float rot = t.GetRotation();
            body->SetTransform(ToB2(pos), rot * DEG2RAD);
            if (rb->m_freezeAnchor) rb->m_freezeAnchor->SetTransform(b2Vec2(pos.x, 0), 0);
            rb->m_currentPose = rb->m_previousPose = {pos, rot};
            rb->m_keyAfterWrite = chain.key;
        }
        rb->m_velocityBefore = FromB2(body->GetLinearVelocity());
        const b2Transform& xf = body->GetTransform();
        rb->m_positionBefore = FromB2(xf.p);
        rb->m_rotationBefore = {xf.q.c, xf.q.s};
        // A pending force lasts for one step. It is cleared even if the body is disabled, so it
        // does not build up and act later.
        if (rb->m_pendingForce.x != 0 || rb->m_pendingForce.y != 0) {
            if (body->IsEnabled()) body->ApplyForceToCenter(ToB2(rb->m_pendingForce), true);
            rb->m_pendingForce = {};
        }
    }
    // Sorted after the loop, since the loop is what finds changed depths. A body at depth 3 comes
    // before one at depth 1, and bodies of equal depth keep their order.
    if (m_resortBodies) {
        std::stable_sort(m_bodies.begin(), m_bodies.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->m_depth > b->m_depth; });
        m_resortBodies = false;
    }
}

void PhysicsWorld2D::WriteBackBodies() {
    // Deepest first: a body under a moving body is written before its parent moves, so it rides
    // along, and its body follows at the next step.
    for (Rigidbody2D* rb : m_bodies) {
        b2Body* body = rb->m_body;
        // Setting both poses equal makes a body that does not move draw in one place instead of
        // blending over its last motion.
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) {
            rb->m_previousPose = rb->m_currentPose;
            continue;
        }
        Rigidbody2D::Pose now{FromB2(body->GetPosition()), body->GetAngle() * RAD2DEG};
        rb->m_previousPose = rb->m_currentPose;
        // An exact comparison with the last pose: a body that did not move leaves its transform
        // untouched, and with it the chain keys of the objects below.
        if (now.position == rb->m_currentPose.position && now.rotation == rb->m_currentPose.rotation) continue;
        Transform& t = rb->GetTransform();
        if (!(now.position == rb->m_currentPose.position))
            t.SetPosition({now.position.x, now.position.y, t.GetPosition().z});
        if (now.rotation != rb->m_currentPose.rotation) t.SetRotation(now.rotation);
        rb->m_currentPose = now;
        // Must be read after the transform is written. With an older key, the next SyncBodies
        // would take this write for an outside move and set the body again.
        rb->m_keyAfterWrite = TransformChain::Of(rb->GetObject()).key;
    }
}

void PhysicsWorld2D::ApplyForces() {
    // The index and the size read anew on each pass keep the loop valid if the list grows during a
    // Step call.
    for (size_t i = 0; i < m_effectors.size(); ++i) m_effectors[i]->Step();
}

// ---- colliders -----------------------------------------------------------------------------

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    c.m_world = this;
    // Serials only go up, so a collider that is removed and added again counts as registered later
    // than those that stayed.
    c.m_serial = m_nextSerial++;
    c.m_layer = c.GetObject().GetLayer();
    m_colliders.push_back(&c);
    Attach(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c, bool sendExits) {
    Detach(c, sendExits);
    SwapErase(m_colliders, c);
    c.m_world = nullptr;
}

void PhysicsWorld2D::Attach(Collider2D& c) {
    Object& o = c.GetObject();
    Rigidbody2D* rb = NearestBody(o);
    TransformChain chain = TransformChain::Of(o);
    // Storing both keys here marks the collider as up to date, so SyncColliders leaves it alone
    // until something changes.
    c.m_attachedBody = rb;
    c.m_ancestryKey = chain.ancestry;
    c.m_chainKey = chain.key;
    c.m_attachDirty = false;
    if (rb) {
        rb->m_attached.push_back(&c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(o.GetTransform().GetPosition());
        def.angle = o.GetTransform().GetRotation() * DEG2RAD;
        c.m_ownBody = m_world->CreateBody(&def);
    }
    BuildFixtures(c);
}

void PhysicsWorld2D::Detach(Collider2D& c, bool sendExits) {
    // Pairs go first, while the fixtures still exist. DestroyFixtures then needs m_attachedBody or
    // m_ownBody to find the body, so those are cleared only after it.
    if (sendExits) m_contacts->DropPairs(c);
    else m_contacts->Forget(c);
    DestroyFixtures(c);
    if (c.m_ownBody) {
        m_world->DestroyBody(c.m_ownBody);
        c.m_ownBody = nullptr;
    }
    if (Rigidbody2D* rb = c.m_attachedBody) {
        SwapErase(rb->m_attached, c);
        // Box2D works out a body's mass from its fixtures when one is removed, so the component's
        // own mass settings are applied again.
        rb->ApplyMass();
        c.m_attachedBody = nullptr;
    }
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c) {
    Rigidbody2D* rb = c.m_attachedBody;
    b2Body* body = rb ? rb->m_body : c.m_ownBody;
    if (!body) return;
    // The frame is stored only when shapes are built. SyncColliders compares with it rather than
    // with the last step's frame, so many tiny shifts add up and cause a rebuild once they pass
    // the tolerance.
    c.m_frame = c.ComputeFrame();
    ShapeBuilder builder(c, *body);
    c.BuildShapes(builder, c.m_frame);
    if (rb) rb->ApplyMass();
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    b2Body* body = c.m_attachedBody ? c.m_attachedBody->m_body : c.m_ownBody;
    // With no body left there is nothing to destroy, and the list of fixtures is just emptied.
    if (body)
        for (b2Fixture* f : c.m_fixtures) body->DestroyFixture(f);
    c.m_fixtures.clear();
}

void PhysicsWorld2D::ReattachUnder(Object& root) {
    for (Collider2D* c : root.GetComponentsInChildren<Collider2D>()) {
        if (c->m_world != this || !c->IsActiveAndEnabled()) continue;
        if (NearestBody(c->GetObject()) == c->m_attachedBody) continue;
        Detach(*c, true);
        Attach(*c);
    }
}

void PhysicsWorld2D::SyncColliders() {
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        Collider2D& c = *m_colliders[i];
        Object& o = c.GetObject();
        if (o.GetLayer() != c.m_layer) {
            c.m_layer = o.GetLayer();
            // Without this, pairs that already exist would go on under the old layer, because
            // Box2D asks the filter again only for contacts flagged this way.
            for (b2Fixture* f : c.m_fixtures) f->Refilter();
        }
        TransformChain chain = TransformChain::Of(o);
        if (c.m_attachDirty || chain.ancestry != c.m_ancestryKey) {
            c.m_ancestryKey = chain.ancestry;
            // A changed ancestry alone is not enough to attach again: an object moved between two
            // parents under the same body keeps its attachment and goes on to the checks below.
            if (c.m_attachDirty || NearestBody(o) != c.m_attachedBody) {
                Detach(c, true);
                Attach(c);
                // Attach has just stored the keys and built the shapes, so the rest would find
                // nothing to do.
                continue;
            }
        }
        if (chain.key == c.m_chainKey) continue;
        c.m_chainKey = chain.key;
        if (c.m_ownBody) {
            Transform& t = o.GetTransform();
            // Moving the static body carries its shapes along, so a plain move or turn need not
            // rebuild them.
            c.m_ownBody->SetTransform(ToB2(t.GetPosition()), t.GetRotation() * DEG2RAD);
        }
        // Scale, or the place under a parent body, may have changed the shapes.
        Collider2D::ShapeFrame frame = c.ComputeFrame();
        if (!SameFrame(frame, c.m_frame)) {
            DestroyFixtures(c);
            BuildFixtures(c);
        }
    }
}

// ---- effectors and joints ------------------------------------------------------------------

void PhysicsWorld2D::AddEffector(Effector2D& e) {
    e.m_world = this;
    m_effectors.push_back(&e);
}

void PhysicsWorld2D::RemoveEffector(Effector2D& e) {
    auto it = std::find(m_effectors.begin(), m_effectors.end(), &e);
    if (it != m_effectors.end()) m_effectors.erase(it);  // keeps the order effectors act in
    e.m_world = nullptr;
}

void PhysicsWorld2D::AddJoint(HingeJoint2D& j) {
    j.m_world = this;
    m_joints.push_back(&j);
    // If a body is still absent this makes nothing, and the hinge stays in the list for FixedStep
    // to try again.
    j.TryCreate();
}

void PhysicsWorld2D::RemoveJoint(HingeJoint2D& j) {
    // Comes before m_world is cleared, because DestroyJoint does nothing without a world and the
    // Box2D joint would stay behind.
    j.DestroyJoint();
    auto it = std::find(m_joints.begin(), m_joints.end(), &j);
    if (it != m_joints.end()) m_joints.erase(it);
    j.m_world = nullptr;
}

}  // namespace engine
