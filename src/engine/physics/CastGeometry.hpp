#pragma once
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Math.hpp"

namespace engine::cast {

// Where a cast first touches a shape. distance 0 means the shape already overlapped the start.
struct CastHit {
    float distance = 0;
    Vector2 point;
    Vector2 normal;  // the shape's outward normal at the touch
};

// Counter-clockwise convex hull without repeated or collinear points.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

// A ray against a counter-clockwise convex polygon (3 or more corners). `direction` is a unit
// vector; an origin inside or on the outline hits at 0.
std::optional<CastHit> RayConvex(Vector2 origin, Vector2 direction, float maxDistance,
                                 std::span<const Vector2> polygon);

// A box (its 4 corners counter-clockwise and its centre) swept along the unit `direction`
// against a convex polygon (2 or more corners, a segment included) or a circle, exactly: the
// shapes' true outlines, with an initial overlap at distance 0.
std::optional<CastHit> SweepBoxPolygon(const std::array<Vector2, 4>& box, Vector2 center, Vector2 direction,
                                       float maxDistance, std::span<const Vector2> target);
std::optional<CastHit> SweepBoxCircle(const std::array<Vector2, 4>& box, Vector2 center, Vector2 direction,
                                      float maxDistance, Vector2 circleCenter, float radius);

}  // namespace engine::cast
