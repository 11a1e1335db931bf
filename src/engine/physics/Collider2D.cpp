/*
 * Ties a collider to its physics world: enabling registers it, disabling or destruction removes
 * it, and the setters rebuild its fixtures while it is registered. A rebuild has the world destroy
 * the old fixtures and build new ones, and ShapeBuilder::Add creates each fixture from the
 * collider's current settings and records it in m_fixtures. ComputeFrame works out the collider's
 * pose relative to its attached body.
 */
#include "engine/physics/Collider2D.hpp"

#include <cmath>

#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

void ShapeBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = m_collider.m_isTrigger ? 0.0f : 1.0f;  // only solid shapes place the centre of mass
    def.friction = m_collider.m_friction;
    def.restitution = m_collider.m_bounciness;
    def.isSensor = m_collider.m_isTrigger;
    // ContactTracker::Collect reads this pointer back to find the collider behind a fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&m_collider);
    m_collider.m_fixtures.push_back(m_body.CreateFixture(&def));
}

Collider2D::~Collider2D() {
    if (m_world) m_world->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Of(GetObject())) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_world) m_world->RemoveCollider(*this, true);
}

void Collider2D::OnDestroy() {
    // A collider destroyed alone: its exits go out while it still answers.
    if (Scene* scene = GetObject().GetScene())
        if (auto* world = scene->FindService<PhysicsWorld2D>()) world->DeliverPendingCallbacks();
}

// A pair's trigger flag is set once, when the pair is created, so a pair kept across the change
// would go on sending the old kind of callback.
void Collider2D::SetTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    if (!m_world) return;
    // The pair changes kind: the old kind's exits now, the new kind's entries at the next step.
    m_world->m_contacts->DropPairs(*this);
    RebuildShapes();
}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    RebuildShapes();
}

void Collider2D::SetFriction(float friction) {
    m_friction = friction;
    RebuildShapes();
}

void Collider2D::SetBounciness(float bounciness) {
    m_bounciness = bounciness;
    RebuildShapes();
}

void Collider2D::RebuildShapes() {
    if (!m_world) return;
    m_world->DestroyFixtures(*this);
    m_world->BuildFixtures(*this);
}

Collider2D::ShapeFrame Collider2D::ComputeFrame() const {
    const Transform& t = GetTransform();
    Vector3 s = t.GetLossyScale();
    ShapeFrame frame{{}, 0, {s.x, s.y}};
    if (m_attachedBody && &m_attachedBody->GetObject() != &GetObject()) {
        // A child collider: placed relative to the body's object.
        const Transform& bt = m_attachedBody->GetTransform();
        float bodyRot = bt.GetRotation() * DEG2RAD;
        // The world offset is turned by minus the body's rotation. With the body at (1, 0) turned
        // 90 degrees and the collider at (1, 2), d is (0, 2) and the position becomes (2, 0).
        Vector2 d = Vector2(t.GetPosition()) - Vector2(bt.GetPosition());
        float c = std::cos(-bodyRot), sn = std::sin(-bodyRot);
        frame.position = {c * d.x - sn * d.y, sn * d.x + c * d.y};
        frame.angle = t.GetRotation() * DEG2RAD - bodyRot;
    }
    return frame;
}

}  // namespace engine
