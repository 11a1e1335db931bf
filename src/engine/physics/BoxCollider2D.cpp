/*
 * Describes a box collider twice: as an axis-aligned box for bounds queries and as a turned Box2D
 * polygon for the simulation.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include <algorithm>

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = size;
    RebuildShapes();
}

// All four corners are transformed because rotation changes which is outermost: a 1 x 1 box turned
// by 45 degrees has bounds about 1.41 wide.
Bounds BoxCollider2D::GetBounds() const {
    const Transform& t = GetTransform();
    Vector2 h = m_size * 0.5f;
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
        Vector2 p = t.TransformPoint(m_offset + corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax(lo, hi);
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const {
    // A mirrored (negative) scale must still give a positive half-width, and the minimum keeps a
    // flat box from becoming a degenerate polygon.
    float hx = std::max(std::fabs(m_size.x * frame.scale.x) * 0.5f, MIN_SHAPE_SIZE * 0.5f);
    float hy = std::max(std::fabs(m_size.y * frame.scale.y) * 0.5f, MIN_SHAPE_SIZE * 0.5f);
    b2PolygonShape box;
    box.SetAsBox(hx, hy, ShapeBuilder::Place(frame.position, frame.angle, frame.scale, m_offset), frame.angle);
    builder.Add(box);
}

}  // namespace engine
