/*
 * Builds one Box2D circle and the world bounds from the radius, offset and scale; absolute values
 * keep a negative radius or a mirrored scale from giving a negative size.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include <algorithm>

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    m_radius = radius;
    RebuildShapes();
}

Bounds CircleCollider2D::GetBounds() const {
    const Transform& t = GetTransform();
    Vector3 s = t.GetLossyScale();
    float r = std::fabs(m_radius) * std::max(std::fabs(s.x), std::fabs(s.y));
    return {t.TransformPoint(m_offset), {2 * r, 2 * r}};
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const {
    b2CircleShape circle;
    circle.m_p = ShapeBuilder::Place(frame.position, frame.angle, frame.scale, m_offset);
    float scale = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    // With a zero radius or scale, the floor still gives Box2D a radius of 0.0005.
    circle.m_radius = std::max(std::fabs(m_radius) * scale, MIN_SHAPE_SIZE * 0.5f);
    builder.Add(circle);
}

}  // namespace engine
