/*
 * Ties the component's stored settings to a Box2D revolute joint that exists only while a world
 * and the needed bodies do. Enabling registers the hinge with the scene's world, which calls
 * TryCreate at once and again before each step while there is no joint. The fields outlive the
 * joint, so a joint made later picks up whatever was set in the meantime.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
    if (m_world) m_world->RemoveJoint(*this);
}

void HingeJoint2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Of(GetObject())) world->AddJoint(*this);
}

void HingeJoint2D::OnDisable() {
    if (m_world) m_world->RemoveJoint(*this);
}

void HingeJoint2D::SetUseLimits(bool use) {
    m_useLimits = use;
    if (m_joint) m_joint->EnableLimit(use);
}

// Limits of (90, -30) are stored as -30 and 90, since Box2D needs the lower one first.
void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    m_lowerAngle = std::min(limits.min, limits.max);
    m_upperAngle = std::max(limits.min, limits.max);
    if (m_joint) m_joint->SetLimits(m_lowerAngle * DEG2RAD, m_upperAngle * DEG2RAD);
}

float HingeJoint2D::GetJointAngle() const { return m_joint ? m_joint->GetJointAngle() * RAD2DEG : 0.0f; }

void HingeJoint2D::SetAnchor(Vector2 anchor) {
    m_anchor = anchor;
    // Box2D reads the anchors only when the joint is made, so a new one needs a new joint.
    DestroyJoint();
    if (m_world) TryCreate();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    m_connectedBody = body;
    DestroyJoint();
    if (m_world) TryCreate();
}

void HingeJoint2D::TryCreate() {
    if (m_joint || !m_world) return;
    Rigidbody2D* own = GetObject().GetComponent<Rigidbody2D>();
    Rigidbody2D* other = m_connectedBody.Get();
    if (!own || !own->m_body) return;  // waits for its body
    if (m_connectedBody != nullptr && (!other || !other->m_body)) return;
    b2Body* bodyB = own->m_body;
    b2Body* bodyA = other ? other->m_body : m_world->m_ground;
    b2Vec2 worldAnchor = bodyB->GetWorldPoint(ToB2(m_anchor));
    if (m_autoConfigureConnectedAnchor) m_connectedAnchor = FromB2(bodyA->GetLocalPoint(worldAnchor));
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = ToB2(m_connectedAnchor);
    def.localAnchorB = ToB2(m_anchor);
    // The joint angle starts at 0 whatever the bodies' turns: with this body at 30 degrees and the
    // other at 10, the reference is 20.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.enableLimit = m_useLimits;
    // Sorted again because Fields() exposes both members, so they can be set without SetLimits.
    def.lowerAngle = std::min(m_lowerAngle, m_upperAngle) * DEG2RAD;
    def.upperAngle = std::max(m_lowerAngle, m_upperAngle) * DEG2RAD;
    def.collideConnected = m_enableCollision;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_joint = static_cast<b2RevoluteJoint*>(m_world->B2().CreateJoint(&def));
}

void HingeJoint2D::DestroyJoint() {
    if (!m_joint || !m_world) return;
    m_world->B2().DestroyJoint(m_joint);
    m_joint = nullptr;
}

}  // namespace engine
