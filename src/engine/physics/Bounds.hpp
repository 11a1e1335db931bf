#pragma once
#include "engine/scene/Math.hpp"

namespace engine {

// An axis-aligned box in world units: a collider's bounds.
struct Bounds {
    Vector2 center;
    Vector2 size;

    Vector2 Extents() const { return size * 0.5f; }
    Vector2 Min() const { return center - Extents(); }
    Vector2 Max() const { return center + Extents(); }
    bool Contains(Vector2 p) const {
        Vector2 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    // Touching edges count as intersecting.
    bool Intersects(const Bounds& o) const {
        Vector2 a = Min(), b = Max(), c = o.Min(), d = o.Max();
        return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y;
    }
    static Bounds FromMinMax(Vector2 lo, Vector2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace engine
