/*
 * Finds where a ray or a moving box first meets a convex polygon or a circle. A box sweep is
 * reduced to a ray: the target is grown by the box's shape, and the box's centre travels as a
 * point against the result. Directions must be unit length, so that ray parameters are distances,
 * and polygons given to RayConvex must run counter-clockwise, as ConvexHull returns them. A shape
 * that already overlaps at the start reports distance 0, its own start point and the reversed
 * direction as normal.
 */
#include "engine/physics/CastGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::cast {

namespace {
constexpr float EPSILON = 1e-6f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }  // counter-clockwise quarter turn

// The outward normal of edge a->b of a counter-clockwise polygon.
Vector2 OutwardNormal(Vector2 a, Vector2 b) {
    Vector2 e = b - a;
    // The bottom edge (0,0) to (1,0) gives (0,-1), which points out of a counter-clockwise shape.
    return Vector2{e.y, -e.x}.Normalized();
}

// The extreme points of `points` along `axis`: [min, max] of the ones within EPSILON of the top.
struct Feature {
    float top = -std::numeric_limits<float>::max();
    float lo = 0, hi = 0;  // along the tangent
    int count = 0;
    Vector2 single;
};
// Tells a corner from a face: one point near the top along the axis is a corner, several spread
// along the tangent are a face. The tolerance grows with the coordinates, so rounding far from the
// origin does not turn a face into a corner; a top of 50 allows 0.005.
Feature SupportFeature(std::span<const Vector2> points, Vector2 axis, Vector2 tangent) {
    Feature f;
    for (Vector2 p : points) f.top = std::max(f.top, Vector2::Dot(p, axis));
    float tol = 1e-4f * std::max(1.0f, std::fabs(f.top));
    for (Vector2 p : points) {
        if (Vector2::Dot(p, axis) < f.top - tol) continue;
        float t = Vector2::Dot(p, tangent);
        if (f.count == 0) f.lo = f.hi = t;
        f.lo = std::min(f.lo, t);
        f.hi = std::max(f.hi, t);
        f.single = p;
        ++f.count;
    }
    if (f.hi - f.lo < tol) f.count = 1;  // coincident corners count as one
    return f;
}

// A ray against a circle from outside; t of the entry.
std::optional<float> RayCircle(Vector2 o, Vector2 d, Vector2 c, float r) {
    // Solves t² + 2bt + cc = 0, which leaves out the factor on t² and so relies on d being unit
    // length. From the origin along +x to a circle at (5,0) with r = 1: b = -5, cc = 24, disc = 1,
    // t = 4.
    Vector2 m = o - c;
    float b = Vector2::Dot(m, d);
    float cc = Vector2::Dot(m, m) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    // The nearer crossing lies behind the origin, so the ray either starts inside or points away.
    if (t < 0) return std::nullopt;
    return t;
}

bool InsideConvex(Vector2 p, std::span<const Vector2> poly) {
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // The cross product is distance times edge length, so scaling by the length keeps the
        // tolerance a distance on edges longer than 1. Points on the boundary count as inside.
        if (Cross(b - a, p - a) < -EPSILON * std::max(1.0f, (b - a).Length())) return false;
    }
    return true;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrLength();
    // Clamping makes the nearest point an end of the segment when the projection falls past it. A
    // zero-length segment measures to a.
    float t = len2 > 0 ? math::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return (a + ab * t - p).Length();
}
}  // namespace

// Builds the lower chain left to right, then the upper chain back, which gives counter-clockwise
// order. Needs sorted, distinct points. Fewer than three distinct points come back as they are,
// and points on one line reduce to its two ends, so callers must cope with short results.
std::vector<Vector2> ConvexHull(std::vector<Vector2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vector2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], pts[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // t stops the upper chain from popping points of the finished lower chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 1] - hull[k - 2], pts[i - 1] - hull[k - 2]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so the repeat is dropped.
    hull.resize(k - 1);
    return hull;
}

// Clips the ray against each edge's line and keeps the span [tEnter, tExit] that is inside all of
// them. For a square with x from 2 to 4 and y from -1 to 1, a ray from the origin along +x enters
// at 2 through the left edge and leaves at 4, so it hits (2,0) with normal (-1,0).
std::optional<CastHit> RayConvex(Vector2 o, Vector2 d, float maxDistance, std::span<const Vector2> poly) {
    if (poly.size() < 3) return std::nullopt;
    float tEnter = 0, tExit = maxDistance;
    Vector2 enterNormal;
    bool inside = true, entered = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        Vector2 n = OutwardNormal(a, b);
        float num = Vector2::Dot(n, a - o);  // < 0: the origin lies outside this edge
        float den = Vector2::Dot(n, d);
        if (num < -EPSILON) inside = false;
        if (std::fabs(den) < 1e-12f) {
            if (num < -EPSILON) return std::nullopt;  // parallel and outside
            continue;
        }
        float t = num / den;
        // Moving against the outward normal means entering, and the latest entry counts; otherwise
        // the ray is leaving, and the earliest exit counts.
        if (den < 0) {
            if (t > tEnter) {
                tEnter = t;
                enterNormal = n;
                entered = true;
            }
        } else if (t < tExit) {
            tExit = t;
        }
        if (tEnter > tExit) return std::nullopt;
    }
    if (inside) return CastHit{0, o, -d};
    if (!entered || tEnter > maxDistance) return std::nullopt;
    return CastHit{tEnter, o + d * tEnter, enterNormal};
}

std::optional<CastHit> SweepBoxPolygon(const std::array<Vector2, 4>& box, Vector2 center, Vector2 d,
                                       float maxDistance, std::span<const Vector2> target) {
    // The box centre's path against the target grown by the box: target (+) (centre - box).
    std::vector<Vector2> sum;
    sum.reserve(target.size() * 4);
    // Each sum is a centre position that puts a box corner on a target corner. A box of half-size
    // 0.5 grows a target spanning x from 2 to 4 to one from 1.5 to 4.5, so a centre starting at 0
    // travels 1.5.
    for (Vector2 t : target)
        for (Vector2 b : box) sum.push_back(t - (b - center));
    std::vector<Vector2> hull = ConvexHull(std::move(sum));
    auto hit = RayConvex(center, d, maxDistance, hull);
    if (!hit) return std::nullopt;
    if (hit->distance == 0) return CastHit{0, center, -d};
    // The touching point: a corner of either shape, or the middle of two touching faces.
    Vector2 n = hit->normal, tangent = Perp(n);
    std::array<Vector2, 4> moved;
    for (size_t i = 0; i < 4; ++i) moved[i] = box[i] + d * hit->distance;
    // The normal points from the target to the box, so the touching features are the target's
    // extreme along n and the box's along -n. Sharing one tangent makes their intervals
    // comparable.
    Feature ft = SupportFeature(target, n, tangent);
    Feature fb = SupportFeature(moved, -n, tangent);
    Vector2 point;
    if (ft.count == 1) point = ft.single;
    else if (fb.count == 1) point = fb.single;
    else {
        // Two faces touch along the overlap of their intervals, and its middle is reported. Should
        // rounding leave no overlap, the middle of the target's face stands in.
        float lo = std::max(ft.lo, fb.lo), hi = std::min(ft.hi, fb.hi);
        float mid = lo <= hi ? (lo + hi) * 0.5f : (ft.lo + ft.hi) * 0.5f;
        point = n * ft.top + tangent * mid;
    }
    return CastHit{hit->distance, point, n};
}

std::optional<CastHit> SweepBoxCircle(const std::array<Vector2, 4>& box, Vector2 center, Vector2 d,
                                      float maxDistance, Vector2 c, float r) {
    // The centre's path against the box mirrored around the circle centre, rounded by r.
    std::array<Vector2, 4> p;
    // The box centre touches the circle exactly when it is within r of this mirrored box. A flat
    // box collapses to a segment or a point, which the code below also handles.
    for (size_t i = 0; i < 4; ++i) p[i] = c - (box[i] - center);
    std::vector<Vector2> poly = ConvexHull({p.begin(), p.end()});
    bool inside = poly.size() >= 3 && InsideConvex(center, poly);
    for (size_t i = 0; !inside && i < poly.size(); ++i)
        inside = DistanceToSegment(center, poly[i], poly[(i + 1) % poly.size()]) <= r;
    if (poly.size() == 1) inside = inside || (center - poly[0]).Length() <= r;
    if (inside) return CastHit{0, center, -d};

    float best = std::numeric_limits<float>::max();
    Vector2 bestNormal;
    // The grown outline is made of arcs around the corners and edges pushed out by r. The smallest
    // t over all of them is the first contact.
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 v = poly[i];
        if (auto t = RayCircle(center, d, v, r); t && *t < best) {
            best = *t;
            bestNormal = ((center + d * *t) - v).Normalized();
        }
        if (poly.size() < 2) continue;
        Vector2 a = v, b = poly[(i + 1) % poly.size()];
        Vector2 n = OutwardNormal(a, b);
        float den = Vector2::Dot(n, d);
        // The path runs along this edge or away from its front, so it cannot enter here.
        if (den >= 0) continue;
        float t = Vector2::Dot(n, a + n * r - center) / den;
        if (t < 0 || t >= best) continue;
        // Projects the contact back onto the edge. Outside 0 to 1 it lies past an end, where the
        // corner circles decide instead.
        Vector2 q = center + d * t - n * r;
        float s = Vector2::Dot(q - a, b - a) / std::max((b - a).SqrLength(), 1e-12f);
        if (s < 0 || s > 1) continue;
        best = t;
        bestNormal = n;
    }
    if (best > maxDistance) return std::nullopt;
    // The normal points from the circle to the box, so the contact lies on the circle. With
    // half-size 0.5, c = (5,0) and r = 1, a centre moving from the origin along +x stops at 3.5
    // and touches at (4,0).
    return CastHit{best, c + bestNormal * r, bestNormal};
}

}  // namespace engine::cast
