#pragma once

namespace engine {

// Plain 2D value types of the drawing layer. Kept apart from the scene's vector types so that
// rendering builds on its own; callers convert at the boundary.
struct PointF {
    float x = 0, y = 0;
    constexpr PointF operator+(PointF o) const { return {x + o.x, y + o.y}; }
    constexpr PointF operator-(PointF o) const { return {x - o.x, y - o.y}; }
    constexpr PointF operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const PointF&) const = default;
};

struct SizeF {
    float width = 0, height = 0;
    constexpr bool operator==(const SizeF&) const = default;
};

// Axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr bool IsEmpty() const { return !(w > 0 && h > 0); }
    constexpr bool operator==(const RectF&) const = default;
    static RectF Intersect(const RectF& a, const RectF& b);
    static RectF Union(const RectF& a, const RectF& b);  // an empty side is ignored
};

}  // namespace engine
