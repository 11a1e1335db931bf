/*
 * Checks the geometry that Tessellator makes, from plain outlines to filled and stroked meshes.
 * The static helpers for circle segments, convexity, ear clipping and rounded rectangles are
 * called directly on small shapes whose answers can be worked out by hand. The fills and strokes
 * go through a Tessellator object that writes solid triangles to one mesh and the soft edge to a
 * second, the band. Those tests read vertices by index, so they depend on the order in which the
 * vertices are written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Tessellator.hpp"

namespace engine::test {
namespace {

// An L: a 2x2 square with its top-right quarter cut away.
const std::vector<PointF> L_SHAPE{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}};

// Half the absolute cross product of two edges. Taking the absolute value makes the result the
// same for either winding.
float TriangleArea(PointF a, PointF b, PointF c) {
    return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Reads the indices three at a time and adds up the triangle areas. Every area counts as positive,
// so overlapping triangles push the sum above the polygon's own area instead of cancelling out.
float ClippedArea(const std::vector<PointF>& points, const std::vector<int>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area += TriangleArea(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
    }
    return area;
}

TEST(RenderTessellator, CircleSegmentsGrowWithRadiusInSteps) {
    int previous = 0;
    for (float radius : {0.0f, 2.0f, 10.0f, 50.0f, 200.0f, 5000.0f}) {
        int n = Tessellator::CircleSegments(radius);
        EXPECT_EQ(n % 4, 0) << radius;
        EXPECT_GE(n, previous) << radius;
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 128);
        previous = n;
    }
    EXPECT_EQ(Tessellator::CircleSegments(-3.0f), 8);
    // NaN compares false with every number, so range checks alone may not catch it. It has to end
    // at the same minimum as a negative radius.
    EXPECT_EQ(Tessellator::CircleSegments(NAN), 8);
}

TEST(RenderTessellator, UnitCircleIsCachedPerCount) {
    Tessellator tessellator;
    const std::vector<PointF>& first = tessellator.UnitCircle(16);
    ASSERT_EQ(first.size(), 16u);
    // Point 4 of 16 is a quarter turn from the start, so it lies at (0, 1). This fixes both the
    // starting point, (1, 0), and the direction, towards positive y.
    EXPECT_NEAR(first[4].x, 0.0f, 1e-6f);
    EXPECT_NEAR(first[4].y, 1.0f, 1e-6f);
    // Equal addresses show that the second call returns the stored circle and does not build
    // another.
    EXPECT_EQ(&tessellator.UnitCircle(16), &first);
}

TEST(RenderTessellator, ConvexityTable) {
    const std::vector<PointF> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<PointF> collinear{{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<PointF> pentagram;
    for (int i = 0; i < 5; ++i) {
        // Each step is two fifths of a turn, 144 degrees, so the five corners visit every second
        // point of a pentagon and the outline goes round twice, 720 degrees in all. Every corner
        // turns the same way, so checking the turn directions alone would call it convex.
        float angle = 6.2831853f * static_cast<float>(i * 2) / 5.0f;
        pentagram.push_back({std::cos(angle), std::sin(angle)});
    }
    EXPECT_TRUE(Tessellator::IsConvex(square));
    EXPECT_TRUE(Tessellator::IsConvex(collinear));
    EXPECT_FALSE(Tessellator::IsConvex(L_SHAPE));
    EXPECT_FALSE(Tessellator::IsConvex(pentagram));  // turns one way, but winds twice
    EXPECT_FALSE(Tessellator::IsConvex(std::vector<PointF>{{0, 0}, {1, 1}}));
}

TEST(RenderTessellator, EarClipCoversAConcavePolygonInEitherWinding) {
    for (bool reversed : {false, true}) {
        std::vector<PointF> points = L_SHAPE;
        if (reversed) std::reverse(points.begin(), points.end());
        std::vector<int> triangles;
        Tessellator::EarClip(points, triangles);
        // A simple polygon of n corners splits into n - 2 triangles. The L has 6 corners, so 4
        // triangles and 12 indices, and its area is 4 - 1 = 3.
        ASSERT_EQ(triangles.size(), 3 * (points.size() - 2));
        EXPECT_NEAR(ClippedArea(points, triangles), 3.0f, 1e-5f);
        // No triangle covers the cut-away quarter.
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            PointF a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
            PointF centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
            EXPECT_FALSE(centroid.x > 1 && centroid.y < 1) << reversed;
        }
    }
}

// A crossed outline has no proper triangulation, so no area is checked. What counts is that the
// call returns, writes whole triangles and writes no more than a simple polygon of 5 corners would
// need, 9 indices.
TEST(RenderTessellator, EarClipEndsOnACrossedOutline) {
    const std::vector<PointF> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}};
    std::vector<int> triangles;
    Tessellator::EarClip(bowtie, triangles);
    EXPECT_EQ(triangles.size() % 3, 0u);
    EXPECT_LE(triangles.size(), 3 * (bowtie.size() - 2));
}

TEST(RenderTessellator, FillBandFadesOutAcrossTheEdge) {
    Tessellator tessellator;
    const std::vector<PointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<SDL_Color> colors(4, SDL_Color{255, 0, 0, 255});
    Mesh interior, band;
    // The pair {0.5, 0.5} says how far the band reaches inside and outside the outline. Corner (0,
    // 0) therefore moves in to (0.5, 0.5) for the interior and out to -0.5 for the band's rim.
    tessellator.FillPolygon(square, colors, true, {0.5f, 0.5f}, interior, band);
    ASSERT_EQ(interior.vertices.size(), 4u);
    EXPECT_EQ(interior.indices.size(), 6u);
    EXPECT_TRUE(interior.IsOpaque());
    EXPECT_NEAR(interior.vertices[0].position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(interior.vertices[0].position.y, 0.5f, 1e-5f);
    // The band holds two vertices for each corner, the inner one at an even index with full alpha
    // and the outer one at the next odd index with alpha 0, so 4 corners give 8.
    ASSERT_EQ(band.vertices.size(), 8u);
    EXPECT_NEAR(band.vertices[1].position.x, -0.5f, 1e-5f);
    EXPECT_EQ(band.vertices[1].color.a, 0);
    EXPECT_EQ(band.vertices[0].color.a, 255);
}

TEST(RenderTessellator, OutsideBandKeepsTheInteriorWhole) {
    Tessellator tessellator;
    const std::vector<PointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Mesh interior, band;
    tessellator.FillPolygon(square, std::vector<SDL_Color>(4, SDL_Color{0, 0, 255, 255}), true, {0, 1}, interior, band);
    EXPECT_EQ(interior.vertices[2].position.x, 10.0f);
    // Vertex 5 is the outer vertex of corner 2, as 2 * 2 + 1 = 5. It moves by 1 along both axes,
    // from (10, 10) to (11, 11), so both edges that meet there keep a band of full width.
    EXPECT_NEAR(band.vertices[5].position.x, 11.0f, 1e-5f);
    EXPECT_NEAR(band.vertices[5].position.y, 11.0f, 1e-5f);
}

TEST(RenderTessellator, NoBandLeavesTheOutlineAsItIs) {
    Tessellator tessellator;
    const std::vector<PointF> triangle{{0, 0}, {10, 0}, {0, 10}};
    Mesh interior, band;
    tessellator.FillPolygon(triangle, std::vector<SDL_Color>(3), true, {}, interior, band);
    // The second fill appends to the same mesh. The 3 vertices of the polygon are followed by a
    // centre and 3 rim points, 7 in all, so vertex 5 is the rim's second corner at x = 10.
    tessellator.FillRadial({3, 3}, triangle, {}, {}, {}, interior, band);
    ASSERT_EQ(interior.vertices.size(), 7u);
    EXPECT_EQ(interior.vertices[1].position.x, 10.0f);
    EXPECT_EQ(interior.vertices[5].position.x, 10.0f);
    EXPECT_TRUE(band.IsEmpty());
}

TEST(RenderTessellator, DegenerateOutlinesGiveNothing) {
    Tessellator tessellator;
    Mesh interior, band;
    // Three points on one line enclose no area, and the repeated points below have no edge with a
    // direction.
    const std::vector<PointF> line{{0, 0}, {5, 5}, {10, 10}};
    const std::vector<PointF> repeated{{1, 1}, {1, 1}, {1, 1}};
    tessellator.FillPolygon(line, std::vector<SDL_Color>(3), false, {0.5f, 0.5f}, interior, band);
    tessellator.FillPolygon(repeated, std::vector<SDL_Color>(3), true, {0.5f, 0.5f}, interior, band);
    tessellator.Stroke(repeated, false, 2.0f, {255, 255, 255, 255}, {0.5f, 0.5f}, interior, band);
    EXPECT_TRUE(interior.IsEmpty());
    EXPECT_TRUE(band.IsEmpty());
}

TEST(RenderTessellator, HairlineStrokeFadesByItsCoverage) {
    Tessellator tessellator;
    Mesh core, band;
    const std::vector<PointF> line{{0, 0}, {10, 0}};
    tessellator.Stroke(line, false, 0.25f, {255, 255, 255, 200}, {0.5f, 0.5f}, core, band);
    // The line is too thin to leave a solid core, so all of its ink has to come from the band, at
    // 200 * 0.5 = 100.
    EXPECT_TRUE(core.IsEmpty());
    ASSERT_FALSE(band.vertices.empty());
    EXPECT_EQ(band.vertices[1].color.a, 100);  // half a band wide: half the alpha
}

TEST(RenderTessellator, RoundedRectOutlineClampsItsRadius) {
    std::vector<PointF> outline;
    // A side of 4 has room for a radius of 2 at most, so an unclamped 50 would put points outside
    // the rectangle. With 3 segments each corner has 4 points, 16 in all, and a radius of 0 leaves
    // just the 4 corners.
    Tessellator::RoundedRectOutline({0, 0, 10, 4}, 50, 3, outline);
    EXPECT_EQ(outline.size(), 16u);
    for (const PointF& p : outline) {
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 10 + 1e-4f);
        EXPECT_GE(p.y, -1e-4f);
        EXPECT_LE(p.y, 4 + 1e-4f);
    }
    Tessellator::RoundedRectOutline({0, 0, 10, 4}, 0, 3, outline);
    EXPECT_EQ(outline.size(), 4u);
}

}  // namespace
}  // namespace engine::test
