/*
 * Turns a shape description into painter calls: filled, filled with a radial gradient, or stroked
 * along the inside of its edge. Shapes the painter can draw itself go straight to it; the others
 * pass through Outline, whose polygon is then filled, fanned from the centre, or inset and
 * stroked. Curves take their point count from the painter's current scale, so an outline belongs
 * to the transform it was made under. Nothing is kept between calls.
 */
#include "engine/draw/SpriteShape.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Painter.hpp"
#include "engine/render/Tessellator.hpp"
#include "engine/render/Vertex.hpp"

namespace engine {
namespace {

constexpr float TAU = 6.28318530718f;
constexpr float CURVE_TOLERANCE = 0.3f;  // target pixels between a curve and its chords

struct ShapeName {
    const char* name;
    SpriteShape shape;
};
// Searched in both directions, by FromName and by Name, so a shape added to the enum needs a row
// here; without one its name is not recognised and Name gives "box".
constexpr ShapeName NAMES[] = {
    {"box", SpriteShape::Box},         {"roundedBox", SpriteShape::RoundedBox}, {"circle", SpriteShape::Circle},
    {"capsule", SpriteShape::Capsule}, {"triangle", SpriteShape::Triangle},     {"polygon", SpriteShape::Polygon},
    {"star", SpriteShape::Star},       {"ring", SpriteShape::Ring},             {"heart", SpriteShape::Heart},
};

bool Drawable(const RectF& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) && !r.IsEmpty();
}

PointF Centre(const RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// The radius is in local units; times the painter's scale it is in target pixels, the unit of the
// tolerance. A radius of 0.5 at scale 200 counts as 100 pixels.
int CurveSegments(const Painter& painter, float radius) {
    return Tessellator::CircleSegments(radius * painter.EffectiveScale(), CURVE_TOLERANCE);
}

void Ellipse(PointF centre, float rx, float ry, int segments, std::vector<PointF>& out) {
    out.clear();
    for (int k = 0; k < segments; ++k) {
        const float a = TAU * static_cast<float>(k) / static_cast<float>(segments);
        out.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
}

void Heart(const RectF& r, int segments, std::vector<PointF>& out) {
    // The classic heart curve, scaled to fill the rectangle; t = 0 is the notch on top.
    out.clear();
    // The extent is measured from the points actually made and then mapped onto the rectangle, so
    // the outermost points land on its edges whatever the segment count.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int k = 0; k < segments; ++k) {
        const float t = TAU * static_cast<float>(k) / static_cast<float>(segments);
        const float s = std::sin(t);
        const PointF p{16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)};
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        out.push_back(p);
    }
    for (PointF& p : out) p = {r.x + (p.x - minX) / (maxX - minX) * r.w, r.y + (p.y - minY) / (maxY - minY) * r.h};
}

// Moves every corner inward so that each edge runs inset from where it was (mitred corners,
// held to 4 insets at the sharpest). A stroke of twice the inset along the result then has its
// outer edge, tips included, on the original outline.
void InsetPolygon(std::vector<PointF>& points, float inset) {
    const std::size_t n = points.size();
    if (n < 3 || !(inset > 0)) return;
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PointF& p = points[i];
        const PointF& q = points[(i + 1) % n];
        // Shoelace sum, twice the signed area. Only its sign is used, so the corners may run
        // either way round.
        area += p.x * q.y - q.x * p.y;
    }
    const float side = area > 0 ? 1.0f : -1.0f;  // inward normal of an edge d is side * (-d.y, d.x)
    auto inward = [side](PointF from, PointF to) {
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 0)) return PointF{};
        return PointF{-dy / length * side, dx / length * side};
    };
    // Normals must come from the corners as they were; points is rewritten as the loop runs.
    const std::vector<PointF> source = points;
    for (std::size_t i = 0; i < n; ++i) {
        const PointF n1 = inward(source[(i + n - 1) % n], source[i]);
        const PointF n2 = inward(source[i], source[(i + 1) % n]);
        PointF m{n1.x + n2.x, n1.y + n2.y};
        const float length = std::sqrt(m.x * m.x + m.y * m.y);
        // The two edges fold back on each other and their normals cancel, which leaves no inward
        // direction, so the corner stays put.
        if (!(length > 1e-6f)) continue;
        m = {m.x / length, m.y / length};
        const float cosHalf = m.x * n1.x + m.y * n1.y;
        // Distance along the bisector that moves both edges by inset. A square corner has cosHalf
        // 0.707, so an inset of 0.1 gives a reach of 0.141, which is 0.1 on each axis. At cosHalf
        // 0.25 the quotient is 4 insets, so the limit joins on without a jump.
        const float reach = cosHalf > 0.25f ? inset / cosHalf : inset * 4;
        points[i] = {source[i].x + m.x * reach, source[i].y + m.y * reach};
    }
}

}  // namespace

std::optional<SpriteShape> ShapePainter::FromName(std::string_view name) {
    for (const ShapeName& n : NAMES)
        if (name == n.name) return n.shape;
    return std::nullopt;
}

const char* ShapePainter::Name(SpriteShape shape) {
    for (const ShapeName& n : NAMES)
        if (shape == n.shape) return n.name;
    return "box";
}

ShapeDesc ShapePainter::Inset(const ShapeDesc& desc, float inset) {
    ShapeDesc out = desc;
    // Capped at half the shorter side, so a larger inset collapses the rectangle instead of
    // turning it inside out. A 1 x 1 box with corner radius 0.15, inset by 0.2, becomes 0.6 x 0.6
    // with radius 0. innerRatio stays as it was, so Stroke works out a ring's inner edge from the
    // original description.
    const float d = std::min({inset, desc.rect.w * 0.5f, desc.rect.h * 0.5f});
    out.rect = {desc.rect.x + d, desc.rect.y + d, desc.rect.w - 2 * d, desc.rect.h - 2 * d};
    out.cornerRadius = std::max(0.0f, desc.cornerRadius - d);
    return out;
}

void ShapePainter::Outline(const Painter& painter, const ShapeDesc& desc, std::vector<PointF>& out) {
    out.clear();
    const RectF& r = desc.rect;
    if (!Drawable(r)) return;
    const PointF c = Centre(r);
    const float rx = r.w * 0.5f, ry = r.h * 0.5f;
    switch (desc.shape) {
        case SpriteShape::Box:
            out = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
            return;
        case SpriteShape::RoundedBox:
        case SpriteShape::Capsule: {
            const float radius = desc.shape == SpriteShape::Capsule ? std::min(rx, ry)
                                                                    : std::clamp(desc.cornerRadius, 0.0f, std::min(rx, ry));
            // CurveSegments counts a full circle; each of the four corners takes a quarter of it,
            // and at least one segment.
            Tessellator::RoundedRectOutline(r, radius, std::max(1, CurveSegments(painter, radius) / 4), out);
            return;
        }
        case SpriteShape::Circle:
        case SpriteShape::Ring:
            Ellipse(c, rx, ry, CurveSegments(painter, std::max(rx, ry)), out);
            return;
        case SpriteShape::Triangle:
            out = {{r.x, r.y}, {r.Right(), r.y}, {c.x, r.Bottom()}};
            return;
        case SpriteShape::Polygon:
        case SpriteShape::Star: {
            const bool star = desc.shape == SpriteShape::Star;
            const int sides = std::clamp(desc.sides, star ? 2 : 3, MAX_SIDES);
            const float inner = std::clamp(desc.innerRatio, 0.05f, 1.0f);
            const int count = star ? sides * 2 : sides;
            for (int k = 0; k < count; ++k) {
                // Starts a quarter turn round, which is the top since y is up. A five-pointed star
                // has 10 corners 36 degrees apart, the even ones on the ellipse and the odd ones
                // pulled in by inner.
                const float a = TAU * 0.25f + TAU * static_cast<float>(k) / static_cast<float>(count);
                const float scale = star && k % 2 == 1 ? inner : 1.0f;
                out.push_back({c.x + std::cos(a) * rx * scale, c.y + std::sin(a) * ry * scale});
            }
            return;
        }
        case SpriteShape::Heart:
            Heart(r, std::max(48, CurveSegments(painter, std::max(rx, ry))), out);
            return;
    }
}

void ShapePainter::Fill(Painter& painter, const ShapeDesc& desc, const engine::Fill& fill) {
    const RectF& r = desc.rect;
    if (!Drawable(r)) return;
    const float rx = r.w * 0.5f, ry = r.h * 0.5f;
    switch (desc.shape) {
        case SpriteShape::Box: painter.FillRect(r, fill); return;
        case SpriteShape::RoundedBox: painter.FillRoundedRect(r, desc.cornerRadius, fill); return;
        case SpriteShape::Capsule: painter.FillRoundedRect(r, std::min(rx, ry), fill); return;
        case SpriteShape::Circle: painter.FillEllipse(Centre(r), rx, ry, fill); return;
        case SpriteShape::Ring: {
            // The band as a stroke along its middle line.
            const float inner = std::clamp(desc.innerRatio, 0.0f, 0.98f);
            // The shorter radius sets the band, so it keeps one thickness on a stretched ring. For
            // a 2 x 2 rectangle at ratio 0.5 the band is 0.5 and its middle line has radius 0.75,
            // so the stroke covers 0.5 to 1.
            const float band = (1.0f - inner) * std::min(rx, ry);
            std::vector<PointF> points;
            Ellipse(Centre(r), rx - band * 0.5f, ry - band * 0.5f, CurveSegments(painter, std::max(rx, ry)), points);
            painter.StrokePolyline(points, band, fill.At(0.5f, 0.5f), true);
            return;
        }
        default: {
            std::vector<PointF> points;
            Outline(painter, desc, points);
            painter.FillPolygon(points, fill);
            return;
        }
    }
}

void ShapePainter::FillRadial(Painter& painter, const ShapeDesc& desc, const Color& centre, const Color& rim) {
    const RectF& r = desc.rect;
    if (!Drawable(r)) return;
    if (desc.shape == SpriteShape::Circle && r.w == r.h) {
        painter.FillRadialCircle(Centre(r), r.w * 0.5f, centre, rim);
        return;
    }
    if (desc.shape == SpriteShape::Ring) {
        Fill(painter, desc, rim);
        return;
    }
    // A smoothed base in the rim colour, then a fan from the middle over it.
    if (rim.a >= 1.0f) Fill(painter, desc, rim);
    std::vector<PointF> rimPoints;
    Outline(painter, desc, rimPoints);
    if (rimPoints.size() < 3) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(rimPoints.size() + 1);
    vertices.push_back({Centre(r), centre, {}});
    for (const PointF& p : rimPoints) vertices.push_back({p, rim, {}});
    const int n = static_cast<int>(rimPoints.size());
    // Vertex 0 is the centre and the rim starts at 1; the modulo closes the fan. With 4 rim points
    // the last triangle is 0, 4, 1.
    for (int k = 0; k < n; ++k) indices.insert(indices.end(), {0, 1 + k, 1 + (k + 1) % n});
    painter.DrawVertices(vertices, indices);
}

void ShapePainter::Stroke(Painter& painter, const ShapeDesc& desc, float width, const Color& color) {
    if (!(width > 0) || !std::isfinite(width) || !Drawable(desc.rect) || color.a <= 0) return;
    // A stroke spreads half its width to each side of its path, so the path moves in by that much:
    // width 0.1 on a 1 x 1 box strokes a 0.9 x 0.9 path.
    const ShapeDesc in = Inset(desc, width * 0.5f);
    const RectF& r = in.rect;
    if (!Drawable(r)) return;
    const float rx = r.w * 0.5f, ry = r.h * 0.5f;
    switch (desc.shape) {
        case SpriteShape::Box: painter.StrokeRect(r, width, color); return;
        case SpriteShape::RoundedBox: painter.StrokeRoundedRect(r, in.cornerRadius, width, color); return;
        case SpriteShape::Capsule: painter.StrokeRoundedRect(r, std::min(rx, ry), width, color); return;
        case SpriteShape::Ring: {
            // Both edges of the band.
            std::vector<PointF> points;
            Outline(painter, in, points);
            painter.StrokePolyline(points, width, color, true);
            const float outerX = desc.rect.w * 0.5f, outerY = desc.rect.h * 0.5f;
            const float inner = std::clamp(desc.innerRatio, 0.0f, 0.98f);
            // How far the inner path lies in from the outer ellipse: the band less half the
            // stroke. For a 2 x 2 rectangle, ratio 0.5 and width 0.1 it is 0.45, so the path has
            // radius 0.55 and the stroke covers 0.5 to 0.6.
            const float shrink = (1.0f - inner) * std::min(outerX, outerY) - width * 0.5f;
            if (outerX - shrink > 0 && outerY - shrink > 0) {
                Ellipse(Centre(desc.rect), outerX - shrink, outerY - shrink, CurveSegments(painter, outerX), points);
                painter.StrokePolyline(points, width, color, true);
            }
            return;
        }
        case SpriteShape::Circle: {
            std::vector<PointF> points;
            Outline(painter, in, points);
            painter.StrokePolyline(points, width, color, true);
            return;
        }
        default: {
            // Sharp corners: inset the outline itself, so the tips of the stroke stay on the tips.
            std::vector<PointF> points;
            // Takes desc, not the inset copy: InsetPolygon does the whole inset, and using both
            // would move the edge in twice.
            Outline(painter, desc, points);
            InsetPolygon(points, width * 0.5f);
            painter.StrokePolyline(points, width, color, true);
            return;
        }
    }
}

}  // namespace engine
