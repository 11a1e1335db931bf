/*
 * Registers an effector with its physics world while it is enabled. Step goes from the live
 * triggers on its object, through the pairs the contact tracker holds, to the dynamic bodies
 * inside, and hands them to Apply. A body is therefore reached only once Collect has recorded its
 * pair.
 */
#include "engine/physics/Effector2D.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

Effector2D::~Effector2D() {
    if (m_world) m_world->RemoveEffector(*this);
}

void Effector2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Of(GetObject())) world->AddEffector(*this);
}

void Effector2D::OnDisable() {
    if (m_world) m_world->RemoveEffector(*this);
}

void Effector2D::Step() {
    for (auto& component : GetObject().Components()) {
        auto* trigger = dynamic_cast<Collider2D*>(component.get());
        if (!trigger || !trigger->IsAlive() || !trigger->IsTrigger() || trigger->m_world != m_world) continue;
        // Runs per partner collider, so a body with two solid colliders inside one trigger gets
        // two Apply calls.
        m_world->m_contacts->ForEachPartner(*trigger, trigger->m_pairSlots, [&](Collider2D& inside) {
            if (inside.IsTrigger()) return;
            if (m_useColliderMask && !LayerMask::Contains(m_colliderMask, inside.m_layer)) return;
            Rigidbody2D* rb = inside.GetAttachedRigidbody();
            if (!rb || !rb->m_body || rb->m_body->GetType() != b2_dynamicBody || !rb->m_body->IsEnabled()) return;
            Apply(*trigger, inside, *rb->m_body);
        });
    }
}

void Effector2D::ApplyDrag(b2Body& body, float scale) const {
    // Multiplying by mass makes the slowdown independent of it: drag 0.5, mass 2 and velocity 4
    // give force -4, an acceleration of -2.
    if (m_drag != 0) body.ApplyForceToCenter(-m_drag * scale * body.GetMass() * body.GetLinearVelocity(), true);
    if (m_angularDrag != 0) body.ApplyTorque(-m_angularDrag * scale * body.GetInertia() * body.GetAngularVelocity(), true);
}

}  // namespace engine
