/*
 * Links the component's fields to a Box2D body that may or may not exist. Setters such as
 * SetLinearDrag store the value and pass it on if m_body is set. Enabling asks the object's world
 * to add the body; disabling and destruction ask that world to remove it. Mass and the X freeze
 * act on dynamic bodies, so a change of type runs ApplyMass and ApplyConstraints again.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/physics/TransformChain.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

namespace {
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (m_world) m_world->RemoveBody(*this, false);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Of(GetObject())) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (m_world) m_world->RemoveBody(*this, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    if (!m_body) return;
    m_body->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the fixtures, so the set mass is put back; the
    // freeze joint is then made or dropped to suit the new type.
    ApplyMass();
    ApplyConstraints();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_simulated = simulated;
    if (m_world) m_world->SetBodyEnabled(*this, simulated);
}

Vector2 Rigidbody2D::GetVelocity() const { return m_body ? FromB2(m_body->GetLinearVelocity()) : m_velocity; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Kinematic bodies keep their x speed even with the flag set.
    if (HasFlag(m_constraints, RigidbodyConstraints2D::FreezePositionX) && m_bodyType == RigidbodyType2D::Dynamic)
        velocity.x = 0;
    m_velocity = velocity;
    if (m_body) m_body->SetLinearVelocity(engine::ToB2(velocity));
}

float Rigidbody2D::GetAngularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * RAD2DEG : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * DEG2RAD);
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (m_bodyType != RigidbodyType2D::Dynamic) return;
    // Forces add up: (3, 0) and then (1, 2) leave (4, 2) pending.
    m_pendingForce += force;
}

void Rigidbody2D::SetMass(float mass) {
    m_mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    m_linearDrag = drag;
    if (m_body) m_body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    if (m_body) m_body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    m_constraints = constraints;
    ApplyConstraints();
}

Vector2 Rigidbody2D::GetPosition() const {
    if (m_body) return FromB2(m_body->GetPosition());
    return GetObject().GetTransform().GetPosition();
}

float Rigidbody2D::GetRotation() const {
    // Box2D's angle is in radians and doesn't wrap; -90 degrees comes back as 270.
    if (m_body) return math::Repeat360(m_body->GetAngle() * RAD2DEG);
    return GetObject().GetTransform().GetRotation();
}

Vector3 Rigidbody2D::GetDrawPosition(float alpha) const {
    const Transform& t = GetObject().GetTransform();
    Vector3 p = t.GetPosition();
    // A changed key means code moved the object or an ancestor; blending the old step poses would
    // draw it where it no longer is.
    if (m_interpolation != RigidbodyInterpolation2D::Interpolate || !m_body ||
        TransformChain::Of(GetObject()).key != m_keyAfterWrite)
        return p;
    Vector2 v = Vector2::Lerp(m_previousPose.position, m_currentPose.position, math::Clamp01(alpha));
    return {v.x, v.y, p.z};
}

float Rigidbody2D::GetDrawRotation(float alpha) const {
    const Transform& t = GetObject().GetTransform();
    if (m_interpolation != RigidbodyInterpolation2D::Interpolate || !m_body ||
        TransformChain::Of(GetObject()).key != m_keyAfterWrite)
        return t.GetRotation();
    float from = m_previousPose.rotation, to = m_currentPose.rotation;
    // From 350 to 10 the remainder is 20, not -340, so alpha 0.5 gives 360, wrapped to 0.
    float delta = std::remainder(to - from, 360.0f);  // the short way round
    return math::Repeat360(from + delta * math::Clamp01(alpha));
}

void Rigidbody2D::ApplyMass() {
    if (!m_body || m_body->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes' own mass, so repeated calls don't scale an already scaled
    // inertia. Shapes of mass 4 and inertia 2 with a set mass of 1 give inertia 0.5.
    m_body->ResetMassData();
    b2MassData md;
    m_body->GetMassData(&md);
    float mass = std::max(m_mass, 1e-4f);
    // Keep the shapes' centre and spread, scaled to the set mass.
    md.I = md.mass > 0 ? md.I * (mass / md.mass) : 0.0f;
    if (md.mass <= 0) md.center.SetZero();
    md.mass = mass;
    m_body->SetMassData(&md);
}

void Rigidbody2D::ApplyConstraints() {
    if (!m_body) return;
    m_body->SetFixedRotation(HasFlag(m_constraints, RigidbodyConstraints2D::FreezeRotation));
    bool freezeX = HasFlag(m_constraints, RigidbodyConstraints2D::FreezePositionX) && m_body->GetType() == b2_dynamicBody;
    // The joint already matches the wanted state; going on would add a second anchor.
    if (freezeX == (m_freezeJoint != nullptr)) return;
    if (!freezeX) {
        ReleaseFreezeJoint();
        return;
    }
    // A fixed anchor at the body's x and a joint that leaves only the vertical line (and turning)
    // free: contacts then cannot push the body sideways. Moves by code carry the anchor along.
    b2World* world = m_body->GetWorld();
    b2Vec2 p = m_body->GetPosition();
    b2BodyDef anchor;
    anchor.position.Set(p.x, 0);
    m_freezeAnchor = world->CreateBody(&anchor);
    b2WheelJointDef jd;
    jd.Initialize(m_freezeAnchor, m_body, p, b2Vec2(0, 1));
    // No spring, so travel along the vertical axis meets no resistance from the joint.
    jd.stiffness = 0;
    jd.damping = 0;
    m_freezeJoint = world->CreateJoint(&jd);
    // Removes the sideways speed the body had before the freeze.
    m_body->SetLinearVelocity(b2Vec2(0, m_body->GetLinearVelocity().y));
}

void Rigidbody2D::ReleaseFreezeJoint() {
    if (!m_freezeAnchor) return;
    // Destroying the anchor takes the joint with it.
    m_freezeAnchor->GetWorld()->DestroyBody(m_freezeAnchor);
    // Both pointers now refer to destroyed objects. Clearing them also lets ApplyConstraints build
    // a new joint later.
    m_freezeAnchor = nullptr;
    m_freezeJoint = nullptr;
}

}  // namespace engine
