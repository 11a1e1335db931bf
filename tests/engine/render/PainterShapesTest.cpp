/*
 * Draws shapes with the painter and samples pixels at chosen points inside, outside and near their
 * edges. At(x, y) shows the colour at the pixel's centre, (x + 0.5, y + 0.5), which explains the
 * half-pixel terms in the gradient checks. Transform and antialiasing settings persist between
 * calls, so later draws in a test inherit them unless they are popped or changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessCanvas.hpp"
#include "engine/log/Log.hpp"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color GREEN{0, 1, 0, 1};

using RenderPainterShapes = HeadlessCanvas;

TEST_F(RenderPainterShapes, RectCoversWholePixelsInside) {
    Paint().FillRect({10, 10, 20, 20}, RED);
    EXPECT_COLOR_NEAR(At(10, 10), RED);
    // A rectangle from 10 to 30 covers pixels 10 through 29; its far edge is exclusive.
    EXPECT_COLOR_NEAR(At(29, 29), RED);
    EXPECT_COLOR_NEAR(At(10, 29), RED);
    // The pixel just outside may carry the antialiasing band; the next one is untouched.
    EXPECT_COLOR_NEAR(At(8, 15), BACKGROUND);
    EXPECT_COLOR_NEAR(At(31, 15), BACKGROUND);
    EXPECT_COLOR_NEAR(At(15, 31), BACKGROUND);
    // Without antialiasing there is no soft band, so even the pixels touching the edge, 99 and
    // 120, must stay background.
    Paint().SetAntialiasing(false);
    Paint().FillRect({100, 10, 20, 20}, RED);
    EXPECT_COLOR_NEAR(At(99, 15), BACKGROUND);
    EXPECT_COLOR_NEAR(At(120, 15), BACKGROUND);
    EXPECT_COLOR_NEAR(At(119, 29), RED);
}

TEST_F(RenderPainterShapes, CircleFillsItsCentreOnly) {
    Paint().FillCircle({100, 100}, 40, BLUE);
    EXPECT_COLOR_NEAR(At(100, 100), BLUE);
    EXPECT_COLOR_NEAR(At(100, 63), BLUE);
    EXPECT_COLOR_NEAR(At(100, 145), BACKGROUND);
    // The pixel centre is about 41.7 from the circle's centre, against a radius of 40.
    EXPECT_COLOR_NEAR(At(70, 70), BACKGROUND);  // inside the bounding box, outside the circle
}

TEST_F(RenderPainterShapes, EdgesAreAntialiased) {
    // Along a row crossing the circle's edge at a slant, some pixel is neither background nor fill.
    Paint().FillCircle({100, 100}, 40, BLUE);
    int blended = 0;
    for (int y = 110; y < 124; ++y) {
        for (int x = 125; x < 145; ++x) {
            const Color c = At(x, y);
            // Adds 1 when blue lies between the background's 0.5 and the fill's 1, with margins so
            // that plain pixels don't count.
            blended += c.b > 0.55f && c.b < 0.95f;
        }
    }
    EXPECT_GT(blended, 5);
    Paint().SetAntialiasing(false);
    Paint().FillCircle({250, 100}, 40, RED);
    for (int y = 110; y < 124; ++y) {
        for (int x = 275; x < 295; ++x) {
            const Color c = At(x, y);
            // Red is 0.5 in the background and 1 in the fill; anything between would be a blended
            // edge.
            EXPECT_TRUE(c.r > 0.99f || c.r < 0.51f) << x << "," << y;
        }
    }
}

TEST_F(RenderPainterShapes, VerticalGradientRunsFromTopToBottom) {
    Paint().FillRect({0, 0, 100, 200}, Fill::Vertical(RED, BLUE));
    // Row 0 is sampled at y = 0.5, so the blend has already moved 0.5/200 towards blue.
    EXPECT_COLOR_NEAR(At(50, 0), (Color{1 - 0.5f / 200, 0, 0.5f / 200, 1}));
    EXPECT_COLOR_NEAR(At(50, 199), (Color{0.5f / 200, 0, 1 - 0.5f / 200, 1}));
    EXPECT_COLOR_NEAR(At(50, 100), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(RenderPainterShapes, HorizontalGradientOnRoundedRectAndCircle) {
    Paint().FillRoundedRect({0, 0, 200, 60}, 20, Fill::Horizontal(RED, GREEN));
    EXPECT_COLOR_NEAR(At(30, 30), Color::Lerp(RED, GREEN, 30.5f / 200));
    EXPECT_COLOR_NEAR(At(170, 30), Color::Lerp(RED, GREEN, 170.5f / 200));
    EXPECT_COLOR_NEAR(At(1, 1), BACKGROUND);  // cut off by the corner
    Paint().FillCircle({250, 150}, 50, Fill::Horizontal(RED, BLUE));
    // The gradient spans the bounding box, x 200..300; the pixel centre 250.5 gives 50.5/100 =
    // 0.505.
    EXPECT_COLOR_NEAR(At(250, 150), Color::Lerp(RED, BLUE, 0.5f + 0.5f / 100));
}

TEST_F(RenderPainterShapes, RadialCircleGoesFromInnerToOuter) {
    Paint().FillRadialCircle({100, 100}, 80, Color::White(), BLUE);
    // The pixel centre is about 0.7 from the circle's centre, so the blend is already 0.7/80, near
    // 0.01.
    EXPECT_COLOR_NEAR(At(100, 100), (Color{0.99f, 0.99f, 1, 1}));
    Color nearEdge = At(100, 176);
    EXPECT_LT(nearEdge.r, 0.1f);
    EXPECT_GT(nearEdge.b, 0.95f);
    Color halfway = At(140, 100);
    EXPECT_NEAR(halfway.r, 0.5f, 0.05f);
}

TEST_F(RenderPainterShapes, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: 100x100 with its top-right quarter cut away.
    const std::vector<PointF> l{{0, 0}, {50, 0}, {50, 50}, {100, 50}, {100, 100}, {0, 100}};
    Paint().Translate(20, 20);
    Paint().FillPolygon(l, GREEN);
    EXPECT_COLOR_NEAR(At(30, 30), GREEN);
    EXPECT_COLOR_NEAR(At(100, 100), GREEN);
    // In local units this is (80, 10), inside the cut-away quarter.
    EXPECT_COLOR_NEAR(At(100, 30), BACKGROUND);
    EXPECT_COLOR_NEAR(At(130, 100), BACKGROUND);
}

TEST_F(RenderPainterShapes, TriangleAndEllipse) {
    Paint().FillTriangle({10, 10}, {110, 10}, {10, 110}, RED);
    EXPECT_COLOR_NEAR(At(30, 30), RED);
    // The slanted side runs along x + y = 120, and 90 + 90 lies well beyond it.
    EXPECT_COLOR_NEAR(At(90, 90), BACKGROUND);
    Paint().FillEllipse({220, 100}, 80, 20, BLUE);
    EXPECT_COLOR_NEAR(At(290, 100), BLUE);
    EXPECT_COLOR_NEAR(At(220, 130), BACKGROUND);
}

TEST_F(RenderPainterShapes, TransformStackPlacesShapes) {
    Painter& p = Paint();
    p.PushTransform();
    p.Translate(100, 100);
    p.Rotate(90);  // local +x now points down the screen
    p.Scale(2, 2);
    p.FillRect({10, -5, 20, 10}, RED);  // becomes x 90..110, y 120..160
    p.PopTransform();
    EXPECT_COLOR_NEAR(At(100, 140), RED);
    // Without the rotation the rectangle would cover x 120..160, y 90..110 and hit this pixel.
    EXPECT_COLOR_NEAR(At(140, 100), BACKGROUND);
    p.FillRect({0, 0, 5, 5}, BLUE);  // back to identity
    EXPECT_COLOR_NEAR(At(2, 2), BLUE);
}

TEST_F(RenderPainterShapes, UnmatchedPopsAreLoggedAndHarmless) {
    Log::CaptureBegin();
    Paint().PopTransform();
    Paint().PopClipRect();
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("PopTransform"), std::string::npos);
    EXPECT_NE(log.find("PopClipRect"), std::string::npos);
    // Drawing at the expected place shows that the extra pops left the transform and clip usable.
    Paint().FillRect({0, 0, 5, 5}, RED);
    EXPECT_COLOR_NEAR(At(2, 2), RED);
}

TEST_F(RenderPainterShapes, StrokesFollowTheirPath) {
    const std::vector<PointF> zigzag{{10, 50}, {60, 10}, {110, 50}};
    Paint().StrokePolyline(zigzag, 6, RED);
    EXPECT_COLOR_NEAR(At(35, 30), RED);
    EXPECT_COLOR_NEAR(At(60, 11), RED);
    EXPECT_COLOR_NEAR(At(60, 40), BACKGROUND);
    Paint().StrokeCircle({200, 120}, 40, 4, BLUE);
    EXPECT_COLOR_NEAR(At(240, 120), BLUE);
    EXPECT_COLOR_NEAR(At(200, 120), BACKGROUND);
    Paint().StrokeRect({20, 150, 60, 60}, 4, GREEN);
    // Strokes are centred on the outline, so a width of 4 covers x 18..22 here.
    EXPECT_COLOR_NEAR(At(20, 180), GREEN);
    EXPECT_COLOR_NEAR(At(50, 180), BACKGROUND);
    Paint().StrokeRoundedRect({100, 150, 60, 60}, 15, 4, GREEN);
    EXPECT_COLOR_NEAR(At(130, 150), GREEN);
    // The pixel centre is about 19 from the corner's centre (115, 165), past the stroke's outer
    // radius of 15 + 2 = 17.
    EXPECT_COLOR_NEAR(At(101, 151), BACKGROUND);  // the corner is rounded away
}

TEST_F(RenderPainterShapes, StrokeWidthScalesWithTheTransform) {
    Paint().Scale(4, 4);
    Paint().StrokeLine({10, 10}, {50, 10}, 2, RED);  // 8 pixels wide around y = 40
    EXPECT_COLOR_NEAR(At(100, 37), RED);
    EXPECT_COLOR_NEAR(At(100, 42), RED);
    EXPECT_COLOR_NEAR(At(100, 46), BACKGROUND);
}

TEST_F(RenderPainterShapes, DegenerateInputDrawsNothing) {
    Painter& p = Paint();
    p.FillRect({10, 10, 0, 10}, RED);
    p.FillRect({10, 10, -5, 10}, RED);
    p.FillCircle({10, 10}, -1, RED);
    // NaN fails every ordered comparison, so a test such as radius <= 0 does not catch it.
    p.FillCircle({NAN, 10}, 5, RED);
    p.FillRoundedRect({10, 10, 10, 10}, NAN, RED);
    p.FillPolygon(std::vector<PointF>{{0, 0}, {5, 5}}, RED);
    p.StrokeLine({10, 10}, {10, 10}, 3, RED);
    p.StrokeLine({0, 5}, {50, 5}, 0, RED);
    for (int x = 0; x < 60; x += 5) EXPECT_COLOR_NEAR(At(x, 10), BACKGROUND) << x;
}

}  // namespace
}  // namespace engine::test
