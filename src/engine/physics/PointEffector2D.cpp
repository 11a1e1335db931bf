/*
 * Pushes or pulls one body along the line from the effector's position to the body's centre of
 * mass, then applies drag.
 */
#include "engine/physics/PointEffector2D.hpp"

#include <algorithm>

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void PointEffector2D::Apply(const Collider2D&, const Collider2D&, b2Body& body) {
    b2Vec2 from = ToB2(GetTransform().GetPosition());
    b2Vec2 d = body.GetWorldCenter() - from;
    float distance = d.Normalize();
    if (distance <= 0) return;  // no line to push along
    // The floor bounds the inverse modes near the centre. Magnitude 12 at distance 4, scale 0.5:
    // InverseLinear gives 6, InverseSquared 3.
    float scaled = std::max(distance * m_distanceScale, 1e-3f);
    float magnitude = m_forceMagnitude;
    if (m_forceMode == EffectorForceMode2D::InverseLinear) magnitude /= scaled;
    else if (m_forceMode == EffectorForceMode2D::InverseSquared) magnitude /= scaled * scaled;
    body.ApplyForceToCenter(magnitude * d, true);
    ApplyDrag(body);
}

}  // namespace engine
