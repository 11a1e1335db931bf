/*
 * Pushes a body through its centre, so without torque, and then applies drag; a local angle of 90
 * on an object turned by 30 pushes towards 120 degrees.
 */
#include "engine/physics/AreaEffector2D.hpp"

#include <cmath>

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void AreaEffector2D::Apply(const Collider2D&, const Collider2D&, b2Body& body) {
    float angle = m_forceAngle + (m_useGlobalAngle ? 0.0f : GetTransform().GetRotation());
    float r = angle * DEG2RAD;
    body.ApplyForceToCenter(m_forceMagnitude * b2Vec2(std::cos(r), std::sin(r)), true);
    ApplyDrag(body);
}

}  // namespace engine
