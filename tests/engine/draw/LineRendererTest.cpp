/*
 * Covers the line renderer's point list, its handling of bad indices, and the shape and colours it
 * draws. The list tests only call setters and getters, while the drawing tests set points, colours
 * and widths, render, and probe pixels near the line's edges. Widths are full widths, so an edge
 * lies half of that from the centre line. Colour and width are blended by distance along the whole
 * line, which the bent-line test uses to work out its probe positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DrawFixture.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/HeadlessCanvas.hpp"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

class DrawLine : public DrawFixture {
protected:
    LineRenderer* Make(Vector3 position = {}) { return Spawn("line", position)->AddComponent<LineRenderer>(); }
};

TEST_F(DrawLine, PositionsAreSetOneByOneOrAllAtOnce) {
    LineRenderer* line = Make();
    EXPECT_EQ(line->GetPositionCount(), 0);
    // Growing the list fills the new points with zero, and shrinking it later cuts from the end.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 0));
    line->SetPosition(1, {2, 3, 0});
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 3, 0));
    const std::vector<Vector3> beam = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    line->SetPositions(beam);
    EXPECT_EQ(line->GetPositions(), beam);
    line->SetPositionCount(2);  // keeps the first points
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
}

TEST_F(DrawLine, OutOfRangeIndicesAndCountsAreLoggedAndHarmless) {
    LineRenderer* line = Make();
    line->SetPositionCount(2);
    // Log text is collected only between CaptureBegin and CaptureEnd, so the bad calls must sit
    // between them.
    Log::CaptureBegin();
    line->SetPosition(2, {5, 5, 0});
    line->SetPosition(-1, {5, 5, 0});
    const Vector3 missing = line->GetPosition(7);
    // A negative count is clamped to 0, which also drops the two existing points.
    line->SetPositionCount(-4);
    const std::string log = Log::CaptureEnd();
    EXPECT_EQ(missing, Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPositionCount(), 0);
    EXPECT_NE(log.find("point 2 outside its 2 points"), std::string::npos);
    EXPECT_NE(log.find("clamped"), std::string::npos);
}

TEST_F(DrawLine, WorldPointsIgnoreTheObjectAndLocalPointsFollowIt) {
    LineRenderer* line = Make({3, 2, 0});
    line->SetColors(RED, RED);
    line->SetWidth(0.4f, 0.4f);
    const std::vector<Vector3> points = {{-2, 0, 0}, {2, 0, 0}};
    line->SetPositions(points);
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), RED);
    EXPECT_COLOR_NEAR(At({0, 0.3f}), BACKGROUND);  // half the width is 0.2
    EXPECT_COLOR_NEAR(At({3, 2}), BACKGROUND);
    // The same points now count from the object at (3, 2), so the line runs from x = 1 to 5 at y =
    // 2 and leaves the origin.
    line->m_useWorldSpace = false;
    Render();
    EXPECT_COLOR_NEAR(At({3, 2}), RED);
    EXPECT_COLOR_NEAR(At({0, 0}), BACKGROUND);
}

TEST_F(DrawLine, ColourAndWidthRunAlongTheLength) {
    LineRenderer* line = Make();
    line->SetColors(RED, BLUE);
    line->SetWidth(1.0f, 0.2f);
    const std::vector<Vector3> points = {{-4, 0, 0}, {0, 0, 0}, {0, 4, 0}};  // 8 units, bent half way
    line->SetPositions(points);
    Render();
    EXPECT_GT(At({-3.9f, 0}).r, 0.9f);
    EXPECT_GT(At({0, 3.9f}).b, 0.9f);
    const Color bend = At({0, 0});
    // The bend is 4 of 8 units along, so red and blue are both at one half.
    EXPECT_NEAR(bend.r, 0.5f, 0.03f);
    EXPECT_NEAR(bend.b, 0.5f, 0.03f);
    // At 0.2 of 8 units the width is still 0.98, so the edge at 0.49 lies beyond the probe at
    // 0.45. Near the other end the width is 0.22, and a probe 0.3 off the centre misses it.
    EXPECT_COLOR_NEAR(At({-3.8f, 0.45f}), At({-3.8f, 0.0f}));  // wide at the start
    EXPECT_COLOR_NEAR(At({0.3f, 3.8f}), BACKGROUND);           // narrow at the end
    EXPECT_COLOR_NEAR(At({0.15f, -0.15f}), bend);               // the bend's outer side is filled...
    // The width at the bend is 0.6, giving a radius of 0.3. The filled probe is 0.21 from the bend
    // and this one 0.40, though a square corner would still have covered it.
    EXPECT_COLOR_NEAR(At({0.28f, -0.28f}), BACKGROUND);         // ...round, not to a corner
}

TEST_F(DrawLine, BoundsCoverThePointsAndTheWidth) {
    LineRenderer* line = Make();
    line->SetWidth(0.2f, 0.6f);
    const std::vector<Vector3> points = {{-1, 2, 0}, {3, -1, 0}};
    line->SetPositions(points);
    RectF bounds;
    ASSERT_TRUE(line->GetLocalBounds(bounds));
    // The larger width counts for the whole line: 0.6 / 2 = 0.3 is added on every side, so x
    // starts at -1 - 0.3 and the width is 4 + 0.6.
    EXPECT_NEAR(bounds.x, -1.3f, 1e-5f);
    EXPECT_NEAR(bounds.y, -1.3f, 1e-5f);
    EXPECT_NEAR(bounds.w, 4.6f, 1e-5f);
    EXPECT_NEAR(bounds.h, 3.6f, 1e-5f);
}

TEST_F(DrawLine, DegenerateLinesDrawNothing) {
    LineRenderer* line = Make();
    line->SetColors(RED, RED);
    // One point, two equal points and a NaN coordinate give no usable direction or length. The
    // lists start at the origin, so a stray dot would show at the probe.
    for (const std::vector<Vector3>& points :
         {std::vector<Vector3>{{0, 0, 0}}, std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}},
          std::vector<Vector3>{{0, 0, 0}, {NAN, 1, 0}}}) {
        line->SetPositions(points);
        Render();
        EXPECT_COLOR_NEAR(At({0, 0}), BACKGROUND);
    }
}

}  // namespace
}  // namespace engine::test
