/*
 * Turns outlines and paths into triangles, with an optional band along the edge that fades to
 * transparent for smooth borders. FillPolygon, FillRadial and Stroke share one course: Clean
 * copies the usable points into m_points, Miters computes an offset direction for them, and the
 * vertices are then placed along those offsets. Results are appended to the caller's meshes, so
 * indices start from the current vertex count. Clean overwrites the shared buffers and must run
 * before Miters. CircleSegments, UnitCircle and RoundedRectOutline supply points for round shapes.
 */
#include "engine/render/Tessellator.hpp"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float TWO_PI = 6.28318530717958647692f;
constexpr float MITER_LIMIT = 4.0f;     // longest mitre, in half widths
constexpr float SAME_POINT = 1e-4f;     // target pixels; closer points merge

float Cross(PointF a, PointF b) { return a.x * b.y - a.y * b.x; }
float Dot(PointF a, PointF b) { return a.x * b.x + a.y * b.y; }
float Length(PointF v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Right-hand normal of a -> b (outward for a polygon of positive signed area).
PointF EdgeNormal(PointF a, PointF b, float orientation) {
    PointF e = b - a;
    float len = Length(e);
    // A zero-length edge has no direction; a zero normal avoids dividing by zero.
    if (len <= 0.0f) return {0, 0};
    // For a = (0, 0), b = (1, 0) and orientation 1 this is (0, -1), pointing away from a polygon
    // that lies at positive y.
    return PointF{e.y, -e.x} * (orientation / len);
}

// Points on an edge count as inside, so EarClip does not cut a triangle whose border passes
// through another vertex.
bool InTriangle(PointF p, PointF a, PointF b, PointF c, float orientation) {
    return orientation * Cross(b - a, p - a) >= 0.0f && orientation * Cross(c - b, p - b) >= 0.0f &&
           orientation * Cross(a - c, p - c) >= 0.0f;
}

SDL_Color Transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

}  // namespace

// Picks the count at which a chord strays from the arc by at most about tolerance, within the
// final clamp. acos gives half the angle of one segment. Radius 100 with tolerance 0.25 gives a
// step of 0.0707, so 45 segments, rounded up to 48. A multiple of 4 puts vertices at all four
// quarter turns.
int Tessellator::CircleSegments(float radiusPixels, float tolerance) {
    tolerance = std::clamp(tolerance, 0.01f, 4.0f);
    if (!(radiusPixels > tolerance * 2.0f)) return 8;
    float step = std::acos(1.0f - tolerance / radiusPixels);
    int n = static_cast<int>(std::ceil(TWO_PI * 0.5f / step));
    n = (n + 3) / 4 * 4;
    return std::clamp(n, 8, 128);
}

// Points for a given count are computed once and kept in m_circles. They start at (1, 0), and the
// first point is not repeated at the end.
const std::vector<PointF>& Tessellator::UnitCircle(int segments) {
    segments = std::clamp(segments, 3, 1024);
    auto [it, added] = m_circles.try_emplace(segments);
    if (added) {
        it->second.reserve(static_cast<std::size_t>(segments));
        for (int k = 0; k < segments; ++k) {
            float angle = TWO_PI * static_cast<float>(k) / static_cast<float>(segments);
            it->second.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    return it->second;
}

void Tessellator::RoundedRectOutline(const RectF& rect, float radius, int segmentsPerCorner,
                                     std::vector<PointF>& out) {
    out.clear();
    // Two corners can use up at most the shorter side: in a 100x20 rectangle a radius of 50
    // becomes 10.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (!(radius > 0.0f) || segmentsPerCorner < 1) {
        out.insert(out.end(), {{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()},
                               {rect.x, rect.Bottom()}});
        return;
    }
    const PointF centres[4] = {{rect.x + radius, rect.y + radius},
                               {rect.Right() - radius, rect.y + radius},
                               {rect.Right() - radius, rect.Bottom() - radius},
                               {rect.x + radius, rect.Bottom() - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = TWO_PI * 0.25f * static_cast<float>(corner + 2);  // 180, 270, 360, 450 degrees
        // Both ends of the quarter arc are included, so 4 segments give 5 points per corner and 20
        // in all. When the radius is half a side, the ends of neighbouring arcs coincide, and
        // Clean merges them later.
        for (int k = 0; k <= segmentsPerCorner; ++k) {
            float angle = start + TWO_PI * 0.25f * static_cast<float>(k) / static_cast<float>(segmentsPerCorner);
            out.push_back({centres[corner].x + std::cos(angle) * radius, centres[corner].y + std::sin(angle) * radius});
        }
    }
}

// Sums the cross products of successive points. The square (0,0), (1,0), (1,1), (0,1) gives +1 and
// the reverse order gives -1, which is where the callers get their orientation.
float Tessellator::SignedArea(std::span<const PointF> points) {
    float twice = 0.0f;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) twice += Cross(points[i], points[(i + 1) % n]);
    return twice * 0.5f;
}

bool Tessellator::IsConvex(std::span<const PointF> points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    float sign = 0.0f;
    float turning = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        PointF e0 = points[(i + 1) % n] - points[i];
        PointF e1 = points[(i + 2) % n] - points[(i + 1) % n];
        float cross = Cross(e0, e1);
        // Nearly straight corners have no reliable sign, so they neither set the direction nor
        // break it.
        if (std::fabs(cross) > 1e-6f) {
            if (sign == 0.0f) sign = cross > 0 ? 1.0f : -1.0f;
            else if (cross * sign < 0) return false;
        }
        turning += std::atan2(cross, Dot(e0, e1));
    }
    // Turns of a single sign are not enough: a five-pointed star drawn in one stroke always turns
    // the same way but goes round twice, 4 pi in total. The limit of 3 pi separates it from a
    // single round of 2 pi. Points all on one line leave sign at 0 and are not convex.
    return sign != 0.0f && std::fabs(turning) < TWO_PI * 1.5f;
}

// Repeatedly cuts off a corner that contains no other vertex, until one triangle remains. The
// indices appended refer to points, not to any mesh. A simple outline of n points without straight
// corners gives n - 2 triangles; zero area gives none.
void Tessellator::EarClip(std::span<const PointF> points, std::vector<int>& triangles) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return;
    const float area = SignedArea(points);
    if (area == 0.0f) return;
    const float orientation = area > 0 ? 1.0f : -1.0f;
    std::vector<int> ring(static_cast<std::size_t>(n));
    std::iota(ring.begin(), ring.end(), 0);
    std::size_t k = 0;
    std::size_t misses = 0;  // consecutive vertices tried without finding an ear
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        k %= m;
        int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
        PointF a = points[ia], b = points[ib], c = points[ic];
        float turn = orientation * Cross(b - a, c - b);
        bool ear = turn > 0.0f;
        for (std::size_t j = 0; ear && j < m; ++j) {
            int ip = ring[j];
            if (ip == ia || ip == ib || ip == ic) continue;
            PointF p = points[ip];
            // A vertex at the same position as a corner, as where an outline touches itself, would
            // count as inside and block the ear.
            if ((p == a) || (p == b) || (p == c)) continue;
            if (InTriangle(p, a, b, c, orientation)) ear = false;
        }
        // A corner with no turn covers no area, so it leaves the ring without a triangle. After
        // the erase k already names the next vertex, and the modulo above wraps it.
        if (ear || turn == 0.0f) {
            if (ear) triangles.insert(triangles.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            misses = 0;
            continue;
        }
        ++k;
        if (++misses > m) {
            // No ear left: the outline crosses itself. Fan the rest rather than loop forever.
            for (std::size_t j = 1; j + 1 < ring.size(); ++j) triangles.insert(triangles.end(), {ring[0], ring[j], ring[j + 1]});
            return;
        }
    }
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}

// Fills m_points with the finite points that differ from their predecessor. m_colors is filled in
// step if there is one colour per point and otherwise stays empty, which FillPolygon takes as a
// reason to draw nothing.
void Tessellator::Clean(std::span<const PointF> points, std::span<const SDL_Color> colors, bool closed) {
    m_points.clear();
    m_colors.clear();
    const bool withColors = colors.size() == points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        PointF p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // The distance is taken from the last point kept, so many tiny steps still add up: with
        // steps of 0.00006 the second point is dropped and the third, at 0.00012, stays.
        if (!m_points.empty() && Length(p - m_points.back()) < SAME_POINT) continue;
        m_points.push_back(p);
        if (withColors) m_colors.push_back(colors[i]);
    }
    // A closed path that repeats its first point at the end would have a closing edge of no
    // length.
    if (closed && m_points.size() > 1 && Length(m_points.front() - m_points.back()) < SAME_POINT) {
        m_points.pop_back();
        if (withColors) m_colors.pop_back();
    }
}

// Computes for a point the vector that, times a distance, shifts both adjoining edges outward by
// that distance. At a right angle with normals (0, -1) and (1, 0) the result is (1, -1), of length
// 1.41. Ends of an open path take the normal of their single edge.
void Tessellator::Miters(bool closed, float orientation) {
    const std::size_t n = m_points.size();
    m_miters.assign(n, {0, 0});
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        PointF prevNormal = hasPrev ? EdgeNormal(m_points[(i + n - 1) % n], m_points[i], orientation) : PointF{};
        PointF nextNormal = hasNext ? EdgeNormal(m_points[i], m_points[(i + 1) % n], orientation) : PointF{};
        if (!hasPrev) { m_miters[i] = nextNormal; continue; }
        if (!hasNext) { m_miters[i] = prevNormal; continue; }
        PointF sum = prevNormal + nextNormal;
        float len = Length(sum);
        // The path doubles back on itself here, the normals cancel, and their sum gives no
        // direction to scale.
        if (len < 1e-4f) { m_miters[i] = nextNormal; continue; }
        PointF dir = sum * (1.0f / len);
        float cosHalf = Dot(dir, nextNormal);
        // The needed length grows without bound as the corner sharpens, so it stops at
        // MITER_LIMIT, which shortens the tip.
        m_miters[i] = dir * (1.0f / std::max(cosHalf, 1.0f / MITER_LIMIT));
    }
}

void Tessellator::FillPolygon(std::span<const PointF> points, std::span<const SDL_Color> colors, bool convex,
                              EdgeBand edge, Mesh& interior, Mesh& band) {
    Clean(points, colors, true);
    const std::size_t n = m_points.size();
    if (n < 3 || m_colors.size() != n) return;
    const float area = SignedArea(m_points);
    if (!(std::fabs(area) > 1e-6f)) return;
    const float orientation = area > 0 ? 1.0f : -1.0f;
    // The miters are read only where a band is drawn; without one the points stay where they are.
    if (!edge.IsEmpty()) Miters(true, orientation);

    const int base = static_cast<int>(interior.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The interior shrinks by the inset, and the band covers the strip from there out to the
        // outset.
        PointF p = edge.IsEmpty() ? m_points[i] : m_points[i] - m_miters[i] * edge.inset;
        interior.AddVertex(p, m_colors[i]);
    }
    if (convex) {
        // A fan from the first vertex stays inside a convex outline: 5 points give 3 triangles.
        // The caller's convex flag is taken as given.
        for (int i = 1; i + 1 < static_cast<int>(n); ++i) interior.AddTriangle(base, base + i, base + i + 1);
    } else {
        m_triangles.clear();
        // Ears are found on the outline before the inset; the interior vertices have the same
        // order, so the indices fit after adding base.
        EarClip(m_points, m_triangles);
        for (int index : m_triangles) interior.indices.push_back(base + index);
    }
    if (edge.IsEmpty()) return;
    const int bandBase = static_cast<int>(band.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Vertices come in pairs, the inner one in full colour at 2 * i and the outer one
        // transparent at 2 * i + 1. The quads below join neighbouring pairs and wrap round to the
        // first.
        band.AddVertex(m_points[i] - m_miters[i] * edge.inset, m_colors[i]);
        band.AddVertex(m_points[i] + m_miters[i] * edge.outset, Transparent(m_colors[i]));
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
        int j = (i + 1) % static_cast<int>(n);
        band.AddQuad(bandBase + 2 * i, bandBase + 2 * j, bandBase + 2 * j + 1, bandBase + 2 * i + 1);
    }
}

// Fans from the centre, so all of the rim has to be visible from it. The centre vertex at base has
// the inner colour and rim point i sits at base + 1 + i, so the colours blend along the radius.
void Tessellator::FillRadial(PointF centre, std::span<const PointF> rim, SDL_Color inner, SDL_Color outer,
                             EdgeBand edge, Mesh& interior, Mesh& band) {
    Clean(rim, {}, true);
    const std::size_t n = m_points.size();
    if (n < 3) return;
    const float area = SignedArea(m_points);
    if (!(std::fabs(area) > 1e-6f)) return;
    const float orientation = area > 0 ? 1.0f : -1.0f;
    if (!edge.IsEmpty()) Miters(true, orientation);
    const int base = interior.AddVertex(centre, inner);
    for (std::size_t i = 0; i < n; ++i) {
        PointF p = edge.IsEmpty() ? m_points[i] : m_points[i] - m_miters[i] * edge.inset;
        interior.AddVertex(p, outer);
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
        interior.AddTriangle(base, base + 1 + i, base + 1 + (i + 1) % static_cast<int>(n));
    }
    if (edge.IsEmpty()) return;
    const int bandBase = static_cast<int>(band.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        band.AddVertex(m_points[i] - m_miters[i] * edge.inset, outer);
        band.AddVertex(m_points[i] + m_miters[i] * edge.outset, Transparent(outer));
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
        int j = (i + 1) % static_cast<int>(n);
        band.AddQuad(bandBase + 2 * i, bandBase + 2 * j, bandBase + 2 * j + 1, bandBase + 2 * i + 1);
    }
}

void Tessellator::Stroke(std::span<const PointF> points, bool closed, float halfWidth, SDL_Color color,
                         EdgeBand edge, Mesh& core, Mesh& band) {
    if (!(halfWidth > 0)) return;
    Clean(points, {}, closed);
    const int n = static_cast<int>(m_points.size());
    if (n < 2) return;
    // Two points enclose nothing, so such a path is drawn as a single open segment.
    if (closed && n < 3) closed = false;
    // Both sides are offset by the same amount, so the orientation does not matter here and is
    // fixed at 1.
    Miters(closed, 1.0f);
    const int segments = closed ? n : n - 1;

    float coreHalf = halfWidth - edge.inset;
    float outerHalf = halfWidth + edge.outset;
    if (coreHalf < 0) {
        // Thinner than the band's inner part: keep the band's width and fade by the coverage.
        color.a = static_cast<Uint8>(std::lround(color.a * (halfWidth / edge.inset)));
        coreHalf = 0;
        outerHalf = edge.inset + edge.outset;
    }
    // A core of no width would add triangles without area; the band alone then draws the line.
    if (coreHalf > 0) {
        const int base = static_cast<int>(core.vertices.size());
        for (int i = 0; i < n; ++i) {
            core.AddVertex(m_points[i] + m_miters[i] * coreHalf, color);
            core.AddVertex(m_points[i] - m_miters[i] * coreHalf, color);
        }
        for (int i = 0; i < segments; ++i) {
            int j = (i + 1) % n;
            core.AddQuad(base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
        }
    }
    if (edge.IsEmpty()) return;
    const SDL_Color clear = Transparent(color);
    const int base = static_cast<int>(band.vertices.size());
    // Four vertices run across the path: transparent, colour, colour, transparent. Open ends get
    // no cap or fade across them; the stroke stops flat at its first and last point.
    for (int i = 0; i < n; ++i) {
        band.AddVertex(m_points[i] + m_miters[i] * outerHalf, clear);
        band.AddVertex(m_points[i] + m_miters[i] * coreHalf, color);
        band.AddVertex(m_points[i] - m_miters[i] * coreHalf, color);
        band.AddVertex(m_points[i] - m_miters[i] * outerHalf, clear);
    }
    for (int i = 0; i < segments; ++i) {
        int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
        // One strip per side; the gap between vertices 1 and 2 is what the core fills, or has no
        // width when coreHalf is 0.
        band.AddQuad(a, b, b + 1, a + 1);
        band.AddQuad(a + 2, b + 2, b + 3, a + 3);
    }
}

}  // namespace engine
