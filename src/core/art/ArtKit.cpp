/*
 * Computes the outlines, strokes and timing curves that the drawers combine into pictures. The
 * outline builders return plain point lists, which Blob fills and strokes, or which go through
 * Rotated or ClipToConvex first. Angles come in as degrees and become radians by * TAU / 360 just
 * before the sine and cosine. Nothing is kept between calls, so a drawer gets the same picture
 * again from the same inputs.
 */
#include "core/art/ArtKit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.hpp"

namespace velspan::art {

Color Hex(std::string_view hex) {
    if (auto c = Color::TryParseHex(hex)) return *c;
    return Color::FromHex(hex);  // logs the bad text
}

Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
// The white takes c's own alpha, so the blend moves the colour and leaves its transparency alone;
// Darken does the same with black.
Color Lighten(const Color& c, float t) { return Mix(c, Color(1, 1, 1, c.a), t); }
Color Darken(const Color& c, float t) { return Mix(c, Color(0, 0, 0, c.a), t); }
Color Alpha(const Color& c, float alpha) { return c.WithAlpha(c.a * alpha); }

Fill Ink::operator()(const Fill& f) const {
    switch (f.kind) {
        case Fill::Kind::Solid: return Fill((*this)(f.first));
        case Fill::Kind::Vertical: return Fill::Vertical((*this)(f.first), (*this)(f.second));
        case Fill::Kind::Horizontal: return Fill::Horizontal((*this)(f.first), (*this)(f.second));
    }
    // A kind outside the cases above comes back with its colours untinted.
    return f;
}

// Steps counter-clockwise from the rx end and turns each point by rotation. The first point is not
// repeated at the end, as Blob closes the outline itself. With 4 segments, rx 2 and ry 1 about the
// origin it gives (2,0), (0,1), (-2,0), (0,-1).
std::vector<PointF> Ellipse(PointF c, float rx, float ry, int segments, float rotation) {
    std::vector<PointF> out;
    out.reserve(static_cast<size_t>(segments));
    const float cr = std::cos(rotation * TAU / 360), sr = std::sin(rotation * TAU / 360);
    for (int i = 0; i < segments; ++i) {
        const float a = TAU * static_cast<float>(i) / static_cast<float>(segments);
        const float x = std::cos(a) * rx, y = std::sin(a) * ry;
        out.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
    return out;
}

// Alternates tips and notches, 180 / points degrees apart. Five points make 10 vertices 36 degrees
// apart: with rotation 90 the first tip is straight up, the next notch at 126 and the next tip at
// 162.
std::vector<PointF> StarShape(PointF c, float outer, float inner, int points, float rotation) {
    std::vector<PointF> out;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = (rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * TAU / 360;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}

// Runs the outer arc from right to left and the inner one back from left to right, so the outline
// goes round the metal without crossing itself. The closing edge is the outer side of the right
// leg. segments must be at least 1, since half divides by it.
std::vector<PointF> HorseshoeShape(PointF arc, float outer, float inner, float legY, int segments) {
    std::vector<PointF> shoe;
    const auto half = [&](float radius, int i) {
        const float a = TAU * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
        return PointF{arc.x + std::cos(a) * radius, arc.y + std::sin(a) * radius};
    };
    for (int i = 0; i <= segments; ++i) shoe.push_back(half(outer, i));
    shoe.push_back({arc.x - outer, legY});
    shoe.push_back({arc.x - inner, legY});
    for (int i = segments; i >= 0; --i) shoe.push_back(half(inner, i));
    shoe.push_back({arc.x + inner, legY});
    shoe.push_back({arc.x + outer, legY});
    return shoe;
}

std::vector<PointF> HeartShape(PointF c, float size, float rotation) {
    std::vector<PointF> out;
    constexpr int N = 36;
    for (int i = 0; i < N; ++i) {
        const float t = TAU * static_cast<float>(i) / N;
        // x spans -16 to 16 and y about -17 to 12, so dividing by 32 makes the heart size wide,
        // and adding 2.5 centres it vertically: the bottom tip, at i = 18, lands at (-17 + 2.5) /
        // 32, about -0.45 of size.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back({x / 32.0f * size, (y + 2.5f) / 32.0f * size});
    }
    // Turned about the origin before the move to c, so the heart spins in place instead of
    // swinging round.
    std::vector<PointF> turned = Rotated(out, {0, 0}, rotation);
    for (PointF& p : turned) p = p + c;
    return turned;
}

std::vector<PointF> RoundedBox(PointF c, float w, float h, float radius, int cornerSegments) {
    // A radius above half the shorter side would make hx or hy negative and cross the corners
    // over. A 0.7 by 0.22 box with radius 0.07 keeps it, with hx 0.28 and hy 0.04.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    std::vector<PointF> out;
    const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    const PointF corners[4] = {{c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}, {c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}};
    // Each corner adds a quarter arc starting at 90 * k degrees, from the top right
    // counter-clockwise; the straight sides are just the edges between arcs. Six segments give 7
    // points a corner, 28 in all.
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= cornerSegments; ++i) {
            const float a = (90.0f * static_cast<float>(k) + 90.0f * static_cast<float>(i) / static_cast<float>(cornerSegments)) *
                            TAU / 360;
            out.push_back({corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius});
        }
    }
    return out;
}

std::vector<PointF> Rotated(std::span<const PointF> points, PointF pivot, float degrees) {
    const float c = std::cos(degrees * TAU / 360), s = std::sin(degrees * TAU / 360);
    std::vector<PointF> out;
    out.reserve(points.size());
    for (PointF p : points) {
        const PointF d = p - pivot;
        out.push_back({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c});
    }
    return out;
}

// Trims the subject by one edge of the convex outline after another (Sutherland-Hodgman), each
// pass working on what the last one left. A concave subject that falls into several pieces stays
// one outline, its pieces joined along the clip edge.
std::vector<PointF> ClipToConvex(std::span<const PointF> subject, std::span<const PointF> convex) {
    if (subject.size() < 3 || convex.size() < 3) return {};
    // Orientation of the clip outline, so "inside" is on the correct side of each edge.
    float area = 0;
    for (size_t i = 0; i < convex.size(); ++i) {
        const PointF a = convex[i], b = convex[(i + 1) % convex.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // area is twice the signed area, positive for a counter-clockwise outline; side flips the test
    // for a clockwise one.
    const float side = area >= 0 ? 1.0f : -1.0f;
    std::vector<PointF> out(subject.begin(), subject.end()), in;
    for (size_t i = 0; i < convex.size() && !out.empty(); ++i) {
        const PointF a = convex[i], b = convex[(i + 1) % convex.size()];
        auto inside = [&](PointF p) { return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0; };
        auto cross = [&](PointF p, PointF q) {
            const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            const float d2 = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            // Runs only when p and q lie on different sides, so d1 - d2 is never zero here. With
            // d1 = 3 and d2 = -1 the cut is at t = 0.75, three quarters of the way to q.
            const float t = d1 / (d1 - d2);
            return PointF{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        };
        in.swap(out);
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            const PointF p = in[j], q = in[(j + 1) % in.size()];
            const bool pi = inside(p), qi = inside(q);
            // Keeping p before adding the crossing preserves the outline's order. On the way in
            // only the crossing is added, since q is kept on its own turn.
            if (pi) out.push_back(p);
            if (pi != qi) out.push_back(cross(p, q));
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

// A zero width or a fully transparent line leaves just the fill. The line goes on last so that the
// fill can't cover it.
void Blob(Painter& p, std::span<const PointF> outline, const Fill& fill, const Color& line, float width) {
    if (outline.size() < 3) return;
    p.FillPolygon(outline, fill);
    if (width > 0 && line.a > 0) p.StrokePolyline(outline, width, line, true);
}

void Disc(Painter& p, PointF centre, float radius, const Fill& fill, const Color& line, float width) {
    p.FillCircle(centre, radius, fill);
    if (width > 0 && line.a > 0) p.StrokeCircle(centre, radius, width, line);
}

void Oval(Painter& p, PointF centre, float rx, float ry, const Fill& fill, const Color& line, float width, float rotation) {
    const auto outline = Ellipse(centre, rx, ry, 40, rotation);
    Blob(p, outline, fill, line, width);
}

// An a1 below a0 sweeps clockwise. segments must be at least 1, as each step divides by it.
void Arc(Painter& p, PointF centre, float radius, float a0, float a1, float width, const Color& color, int segments) {
    std::vector<PointF> points;
    for (int i = 0; i <= segments; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments)) * TAU / 360;
        points.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    p.StrokePolyline(points, width, color, false);
    // Round caps, so short arcs read as soft strokes.
    p.FillCircle(points.front(), width * 0.5f, color);
    p.FillCircle(points.back(), width * 0.5f, color);
}

void Sparkle(Painter& p, PointF centre, float size, const Color& color, float rotation) {
    if (size <= 0 || color.a <= 0) return;
    // The added 90 points a tip straight up at rotation 0.
    const auto star = StarShape(centre, size, size * 0.28f, 4, rotation + 90);
    p.FillPolygon(star, color);
    p.FillCircle(centre, size * 0.22f, Lighten(color, 0.6f));
}

void Glow(Painter& p, PointF centre, float radius, const Color& color) {
    if (radius <= 0 || color.a <= 0) return;
    // The rim keeps the glow's own red, green and blue at zero alpha, so the light fades out
    // without changing hue.
    p.FillRadialCircle(centre, radius, color, color.WithAlpha(0));
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
float EaseOut(float t) {
    t = Clamp01(t);
    return 1 - (1 - t) * (1 - t);
}
float EaseIn(float t) {
    t = Clamp01(t);
    return t * t;
}
// Passes its target before settling: it peaks near 1.1 at about t = 0.58 and ends on 1. Callers
// that scale by it must allow for values above 1.
float EaseOutBack(float t) {
    t = Clamp01(t);
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}
// An empty or reversed span becomes a step at end, which also avoids dividing by zero.
// Window(0.45, 0.3, 0.6) is 0.5.
float Window(float t, float start, float end) { return end <= start ? (t >= end ? 1.0f : 0.0f) : Clamp01((t - start) / (end - start)); }
float Bump(float t, float start, float end) {
    if (t <= start || t >= end || end <= start) return 0;
    return std::sin((t - start) / (end - start) * TAU * 0.5f);
}
float Hop(float t) {
    t = Clamp01(t);
    return 4 * t * (1 - t);
}
float Wave(float t, float cycles, float phase) { return std::sin(TAU * (t * cycles + phase)); }
// Unsigned arithmetic wraps, so a large or negative n is well defined. The low 24 bits fit a float
// exactly, and dividing by their maximum lets both 0 and 1 occur.
float Hash01(int n) {
    unsigned int x = static_cast<unsigned int>(n) * 2654435761u + 0x9E3779B9u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace velspan::art
