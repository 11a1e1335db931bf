/*
 * Paints the markings on the ball's body, one style per look. The helpers build closed outlines in
 * ball units, and Pattern picks the shapes and fills them in one colour, mostly through
 * FillInsideBody. The shapes may therefore run past the ball's edge, where the body's disc cuts
 * them off. Body calls Pattern inside its roll rotation, so the coordinates here are those of an
 * unrolled ball.
 */
#include <cmath>

#include "ball/art/BallPainter.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {

// A band between two gently curved lines across the ball at height y.
std::vector<PointF> Band(float y, float thickness, float bend) {
    // The upper edge goes into out and the lower one into top, both from left to right. Adding the
    // lower edge in reverse makes the outline run round the band; in forward order it would cross
    // itself.
    std::vector<PointF> top, out;
    constexpr int N = 12;
    for (int i = 0; i <= N; ++i) {
        // The points run from -0.6 to 0.6, wider than the ball's radius of 0.5, so the band's
        // square ends fall outside the body.
        const float x = -0.6f + 1.2f * static_cast<float>(i) / N;
        // The drop is zero in the middle and exactly bend at x = 0.5. Band(0.36f, 0.085f, 0.05f)
        // is centred on 0.36 in the middle and on 0.31 there; a negative bend lifts the ends
        // instead.
        const float curve = bend * (x / 0.5f) * (x / 0.5f);
        out.push_back({x, y + thickness * 0.5f - curve});
        top.push_back({x, y - thickness * 0.5f - curve});
    }
    out.insert(out.end(), top.rbegin(), top.rend());
    return out;
}

// A stripe reaching in from the side at height y (tiger marks).
std::vector<PointF> Wedge(float side, float y, float length, float thickness) {
    // side is -1 for left or 1 for right. The base lies at 0.56, outside the ball; a length of 0.2
    // puts x1 at 0.36, and the tip reaches 0.02 further in.
    const float x0 = side * 0.56f, x1 = side * (0.56f - length);
    return {{x0, y + thickness}, {x1, y + thickness * 0.15f}, {x1 - side * 0.02f, y}, {x1, y - thickness * 0.15f},
            {x0, y - thickness}};
}

std::vector<PointF> ZigzagBand(float y, float height, float teeth) {
    std::vector<PointF> upper, lower;
    // Each tooth takes two steps, so 6 teeth give n = 12 and 13 points per edge. A fraction is
    // dropped, and teeth must be at least 1 because n is a divisor below.
    const int n = static_cast<int>(teeth) * 2;
    for (int i = 0; i <= n; ++i) {
        const float x = -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(n);
        // Both edges shift by the same zig, so the band keeps a thickness of 0.9 * height all
        // along.
        const float zig = (i % 2 == 0) ? height * 0.5f : -height * 0.5f;
        upper.push_back({x, y + height * 0.45f + zig});
        lower.push_back({x, y - height * 0.45f + zig});
    }
    upper.insert(upper.end(), lower.rbegin(), lower.rend());
    return upper;
}

std::vector<PointF> Flames() {
    // Starts with the bottom corners from right to left, below the ball, so the flame edge can
    // follow from left to right and close the outline.
    std::vector<PointF> out{{0.6f, -0.7f}, {-0.6f, -0.7f}};
    constexpr int N = 40;
    for (int i = 0; i <= N; ++i) {
        const float x = -0.6f + 1.2f * static_cast<float>(i) / N;
        // The absolute value makes every half wave a tongue, and the cube narrows the peaks and
        // widens the gaps. The result lies between 0 and 1, so the edge rises at most 0.2 above
        // its base line.
        const float tongue = std::pow(std::fabs(std::sin(x * 9.0f + 0.6f)), 3.0f);
        out.push_back({x, -0.3f + 0.2f * tongue - 0.08f * std::fabs(x)});
    }
    return out;
}

// A ribbon along a spiral around centre, turning outward.
std::vector<PointF> SpiralRibbon(PointF centre, float turns, float radius, float width) {
    std::vector<PointF> inner, outer;
    constexpr int N = 70;
    for (int i = 0; i <= N; ++i) {
        const float s = static_cast<float>(i) / N;
        const float a = s * turns * TAU;
        const float r = 0.02f + radius * s;
        // Half the ribbon's width, growing from 35% to 100% along the spiral. With width 0.065 it
        // starts near 0.011, less than the first radius of 0.02, so the inner edge does not cross
        // the centre.
        const float w = width * (0.35f + 0.65f * s) * 0.5f;
        inner.push_back({centre.x + std::cos(a) * (r - w), centre.y + std::sin(a) * (r - w)});
        outer.push_back({centre.x + std::cos(a) * (r + w), centre.y + std::sin(a) * (r + w)});
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

}  // namespace

void BallPainter::Pattern(Painter& p, const BallLook& look, const Ink& ink) {
    const Color c = ink(Alpha(look.patternColor, 0.92f));
    switch (look.pattern) {
        case BallPattern::Plain: return;
        case BallPattern::Stripes:
            FillInsideBody(p, Band(0.36f, 0.085f, 0.05f), c);
            FillInsideBody(p, Band(-0.33f, 0.095f, -0.05f), c);
            for (float side : {-1.0f, 1.0f}) {
                FillInsideBody(p, Wedge(side, 0.12f, 0.2f, 0.045f), c);
                FillInsideBody(p, Wedge(side, -0.1f, 0.16f, 0.04f), c);
            }
            return;
        case BallPattern::Dots: {
            constexpr float DOTS[][3] = {{-0.33f, 0.24f, 0.075f}, {0.3f, 0.3f, 0.06f},  {-0.04f, 0.4f, 0.055f},
                                         {-0.38f, -0.17f, 0.08f}, {0.36f, -0.2f, 0.07f}, {0.02f, -0.37f, 0.075f},
                                         {0.44f, 0.06f, 0.045f}};
            for (const auto& d : DOTS) FillInsideBody(p, Ellipse({d[0], d[1]}, d[2], d[2], 24), c);
            return;
        }
        case BallPattern::Ring:
            // A band around the face (a mane, a helmet rim, a nori wrap), drawn as two halves.
            for (float half : {0.0f, 0.5f}) {
                // Each half is a plain outline: out along the outer arc, back along the inner one.
                // A full ring would need a hole in its polygon.
                std::vector<PointF> band;
                constexpr int N = 24;
                for (int i = 0; i <= N; ++i) {
                    const float a = TAU * (half + 0.5f * static_cast<float>(i) / N);
                    band.push_back({std::cos(a) * 0.495f, std::sin(a) * 0.495f});
                }
                for (int i = N; i >= 0; --i) {
                    const float a = TAU * (half + 0.5f * static_cast<float>(i) / N);
                    // The inner edge is off centre, so the band is 0.105 wide at the right and
                    // 0.145 at the left.
                    band.push_back({0.02f + std::cos(a) * 0.37f, -0.01f + std::sin(a) * 0.36f});
                }
                p.FillPolygon(band, c);
            }
            return;
        case BallPattern::Checker: {
            const Color soft = Alpha(c, 0.55f);
            constexpr float CELL = 0.2f;
            // Six cells of 0.2 each way cover -0.6 to 0.6, the whole ball and a little more.
            for (int ix = -3; ix < 3; ++ix) {
                for (int iy = -3; iy < 3; ++iy) {
                    // Negative odd sums leave -1 in C++, as with ix = -3 and iy = 0, so the test
                    // compares with 0 rather than 1.
                    if ((ix + iy) % 2 != 0) continue;
                    const float x = static_cast<float>(ix) * CELL, y = static_cast<float>(iy) * CELL;
                    const PointF cell[] = {{x, y}, {x + CELL, y}, {x + CELL, y + CELL}, {x, y + CELL}};
                    FillInsideBody(p, cell, soft);
                }
            }
            return;
        }
        case BallPattern::Zigzag:
            FillInsideBody(p, ZigzagBand(-0.28f, 0.1f, 6), c);
            FillInsideBody(p, ZigzagBand(0.38f, 0.07f, 5), Alpha(c, 0.8f));
            return;
        case BallPattern::Star:
            FillInsideBody(p, StarShape({0.02f, -0.3f}, 0.16f, 0.07f, 5), c);
            FillInsideBody(p, StarShape({-0.31f, 0.28f}, 0.07f, 0.03f, 5, 80), c);
            FillInsideBody(p, StarShape({0.3f, 0.33f}, 0.055f, 0.024f, 5, 100), c);
            FillInsideBody(p, StarShape({-0.4f, -0.12f}, 0.045f, 0.02f, 5), c);
            return;
        case BallPattern::Heart:
            FillInsideBody(p, HeartShape({-0.31f, -0.24f}, 0.19f, 12), c);
            FillInsideBody(p, HeartShape({0.33f, -0.2f}, 0.15f, -15), c);
            FillInsideBody(p, HeartShape({0.0f, 0.34f}, 0.12f, 0), c);
            return;
        case BallPattern::Flame:
            FillInsideBody(p, Flames(), c);
            return;
        case BallPattern::Spiral:
            FillInsideBody(p, SpiralRibbon({0.0f, -0.3f}, 2.2f, 0.19f, 0.065f), c);
            FillInsideBody(p, StarShape({-0.3f, 0.3f}, 0.05f, 0.02f, 4), c);
            FillInsideBody(p, StarShape({0.32f, 0.26f}, 0.04f, 0.016f, 4), c);
            return;
    }
}

}  // namespace velspan
