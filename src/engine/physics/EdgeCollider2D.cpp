/*
 * Makes one Box2D segment for each two neighbouring points, so three points give up to two
 * fixtures under one collider, and takes world bounds from the transformed points.
 */
#include "engine/physics/EdgeCollider2D.hpp"

#include <algorithm>

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    RebuildShapes();
}

Bounds EdgeCollider2D::GetBounds() const {
    const Transform& t = GetTransform();
    // Without points the loop below would leave the bounds at their inverted 1e30 start values.
    if (m_points.empty()) return {t.TransformPoint(m_offset), {}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 p : m_points) {
        Vector2 w = t.TransformPoint(p + m_offset);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Bounds::FromMinMax(lo, hi);
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const {
    // Separate two-sided segments: Box2D's chains collide from one side only.
    bool any = false;
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping around.
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        b2Vec2 a = ShapeBuilder::Place(frame.position, frame.angle, frame.scale, m_points[i] + m_offset);
        b2Vec2 b = ShapeBuilder::Place(frame.position, frame.angle, frame.scale, m_points[i + 1] + m_offset);
        if (b2DistanceSquared(a, b) < MIN_SHAPE_SIZE * MIN_SHAPE_SIZE) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        builder.Add(edge);
        any = true;
    }
    // Keeps at least one fixture on the collider: around a centre of (2, 1) the segment runs from
    // (1.9995, 1) to (2.0005, 1) in body coordinates.
    if (!any) {
        b2Vec2 c = ShapeBuilder::Place(frame.position, frame.angle, frame.scale,
                                       m_points.empty() ? m_offset : m_points[0] + m_offset);
        b2EdgeShape edge;
        edge.SetTwoSided(c - b2Vec2(MIN_SHAPE_SIZE * 0.5f, 0), c + b2Vec2(MIN_SHAPE_SIZE * 0.5f, 0));
        builder.Add(edge);
    }
}

}  // namespace engine
