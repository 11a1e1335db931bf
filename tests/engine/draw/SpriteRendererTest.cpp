/*
 * Renders sprites onto a background and samples single points to check shape, pivot, flip,
 * gradient, outline, texture, tiling and the handling of bad sizes. Make puts a sprite of a given
 * size and colour in the scene; a test then changes its settings, calls Render and reads the
 * picture with At, which takes world positions. A change shows up only in a later Render, so each
 * new setting is followed by one before the next sample.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DrawFixture.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/render/HeadlessCanvas.hpp"
#include "engine/render/Texture.hpp"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color GREEN{0, 1, 0, 1};

class DrawSprite : public DrawFixture {
protected:
    SpriteRenderer* Make(Vector2 size, Color color, Vector3 position = {}) {
        SpriteRenderer* s = Spawn("sprite", position)->AddComponent<SpriteRenderer>();
        s->SetSize(size);
        s->SetColor(color);
        return s;
    }
};

// Sampled with the sprite at the origin, where a 2 x 2 size spans -1 to 1 on both axes, so these
// points serve directly as world positions.
struct ShapeCase {
    SpriteShape shape;
    Vector2 filled;  // a point inside the shape, in units of its 2 x 2 size
    Vector2 empty;   // a point of its rectangle that the shape leaves out
};

class DrawSpriteShapes : public DrawSprite, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(DrawSpriteShapes, FillTheirRectangle) {
    const ShapeCase& c = GetParam();
    SpriteRenderer* s = Make({2, 2}, RED);
    s->m_shape = c.shape;
    Render();
    EXPECT_COLOR_NEAR(At(c.filled), RED) << ShapePainter::Name(c.shape);
    EXPECT_COLOR_NEAR(At(c.empty), BACKGROUND) << ShapePainter::Name(c.shape);
    EXPECT_COLOR_NEAR(At({0, 1.1f}), BACKGROUND) << ShapePainter::Name(c.shape);  // above the rectangle
}

// A box leaves no part of its rectangle empty, so its second point lies just above it. For the
// circle, (0.9, 0.9) is about 1.27 from the centre, past the radius of 1.
INSTANTIATE_TEST_SUITE_P(DrawKinds, DrawSpriteShapes,
                         ::testing::Values(ShapeCase{SpriteShape::Box, {0.95f, 0.95f}, {0, 1.1f}},
                                           ShapeCase{SpriteShape::RoundedBox, {0.9f, 0}, {0.99f, 0.99f}},
                                           ShapeCase{SpriteShape::Circle, {0, 0.9f}, {0.9f, 0.9f}},
                                           ShapeCase{SpriteShape::Capsule, {0, 0.9f}, {0.95f, 0.95f}},
                                           ShapeCase{SpriteShape::Triangle, {0, 0.8f}, {-0.8f, 0.8f}},
                                           ShapeCase{SpriteShape::Polygon, {0, 0.85f}, {0.8f, 0.9f}},
                                           ShapeCase{SpriteShape::Star, {0, 0.8f}, {0, -0.7f}},
                                           ShapeCase{SpriteShape::Ring, {0, 0.8f}, {0, 0}},
                                           ShapeCase{SpriteShape::Heart, {-0.5f, 0.3f}, {0, 0.95f}}));

TEST_F(DrawSprite, PivotAndFlipPlaceTheRectangle) {
    SpriteRenderer* s = Make({2, 1}, RED);
    // The pivot is a fraction of the size: the 2 x 1 rectangle now covers x from 0 to 2 and y from
    // -1 to 0.
    s->m_pivot = {0, 1};  // hangs right and down from the object's position
    Render();
    EXPECT_COLOR_NEAR(At({1, -0.5f}), RED);
    EXPECT_COLOR_NEAR(At({-1, -0.5f}), BACKGROUND);
    s->m_flipX = true;  // mirrored about the pivot
    Render();
    EXPECT_COLOR_NEAR(At({-1, -0.5f}), RED);
    EXPECT_COLOR_NEAR(At({1, -0.5f}), BACKGROUND);
    RectF bounds;
    ASSERT_TRUE(s->GetLocalBounds(bounds));
    // Corner first, then size. The bounds include the flip, so x starts at -2 instead of 0.
    EXPECT_EQ(bounds, (RectF{-2, -1, 2, 1}));
}

TEST_F(DrawSprite, GradientsRunFromTheMainColour) {
    SpriteRenderer* s = Make({4, 4}, RED);
    s->m_gradientColor = BLUE;
    s->m_gradient = SpriteGradient::Vertical;
    Render();
    // The sample is 0.1 below the top of a 4-unit ramp, where an even blend is still 97.5 percent
    // red, so 0.9 leaves some room.
    EXPECT_GT(At({0, 1.9f}).r, 0.9f);  // top
    EXPECT_GT(At({0, -1.9f}).b, 0.9f);
    s->m_gradient = SpriteGradient::Horizontal;
    Render();
    EXPECT_GT(At({-1.9f, 0}).r, 0.9f);  // left
    EXPECT_GT(At({1.9f, 0}).b, 0.9f);
    for (SpriteShape shape : {SpriteShape::Circle, SpriteShape::Star}) {
        s->m_shape = shape;
        s->m_gradient = SpriteGradient::Radial;
        Render();
        EXPECT_GT(At({0, 0}).r, 0.9f) << ShapePainter::Name(shape);  // middle
        // A looser limit than for the straight gradients, as this point is at 1.85 of a radius of
        // 2 and some red remains. It also lies close to the tip of the star.
        EXPECT_GT(At({0, 1.85f}).b, 0.75f) << ShapePainter::Name(shape);
    }
}

TEST_F(DrawSprite, OutlineLiesInsideTheEdgeAndFadesWithTheSprite) {
    SpriteRenderer* s = Make({4, 4}, RED);
    s->m_outlineColor = GREEN;
    s->m_outlineWidth = 0.5f;
    Render();
    // The right edge is at x = 2 and the outline takes the last 0.5 inside it, so 1.8 is outline,
    // 1.4 is fill and 2.1 is off the sprite.
    EXPECT_COLOR_NEAR(At({1.8f, 0}), GREEN);
    EXPECT_COLOR_NEAR(At({1.4f, 0}), RED);
    EXPECT_COLOR_NEAR(At({2.1f, 0}), BACKGROUND);
    s->SetAlpha(0.5f);
    Render();
    // The outline is blended over the fill, not in place of it: first half red over the
    // background, then half green over that result.
    EXPECT_COLOR_NEAR(At({1.8f, 0}), Color::Lerp(Color::Lerp(BACKGROUND, RED, 0.5f), GREEN, 0.5f));
    EXPECT_COLOR_NEAR(At({0, 0}), Color::Lerp(BACKGROUND, RED, 0.5f));
    // The outline colour itself is still opaque, so its disappearance shows that the sprite's
    // alpha scales it.
    s->SetColor(RED.WithAlpha(0));
    Render();
    EXPECT_COLOR_NEAR(At({1.8f, 0}), BACKGROUND);
}

TEST_F(DrawSprite, TexturesStandUprightAndTakeTheTint) {
    // Two rows: red on top, blue below.
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // Four bytes per pixel, with the top row first. Swapped rows would turn the picture upside
    // down.
    std::shared_ptr<Texture> texture = Texture::FromPixels(*m_device, 2, 2, pixels);
    ASSERT_NE(texture, nullptr);
    SpriteRenderer* s = Make({4, 4}, Color::White());
    s->SetTexture(texture);
    Render();
    // Both samples keep well away from the seam between the rows at y = 0, where the colours may
    // mix.
    EXPECT_COLOR_NEAR(At({0, 1.5f}), RED);
    EXPECT_COLOR_NEAR(At({0, -1.5f}), BLUE);
    s->SetColor({1, 1, 1, 0.5f});
    Render();
    EXPECT_COLOR_NEAR(At({0, 1.5f}), Color::Lerp(BACKGROUND, RED, 0.5f));
    // Without a texture the plain tint shows again, and its alpha of 0.5 stays in force.
    s->SetTexture(nullptr);
    Render();
    EXPECT_COLOR_NEAR(At({0, 1.5f}), Color::Lerp(BACKGROUND, Color::White(), 0.5f));
}

TEST_F(DrawSprite, TiledRepeatsTheLookAndScrolls) {
    SpriteRenderer* s = Make({4, 1}, RED);
    s->m_shape = SpriteShape::Circle;
    s->m_drawMode = SpriteDrawMode::Tiled;
    // Four tiles fit in the 4 x 1 sprite, with circles of radius 0.5 centred at x = -1.5, -0.5,
    // 0.5 and 1.5.
    s->m_tileSize = {1, 1};
    Render();
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) EXPECT_COLOR_NEAR(At({x, 0}), RED) << x;
    EXPECT_COLOR_NEAR(At({-1, 0.45f}), BACKGROUND);  // between two circles
    // Half a tile puts a circle at x = -1 and a gap at x = -1.5, the reverse of before.
    s->SetTextureOffset({0.5f, 0});
    Render();
    EXPECT_COLOR_NEAR(At({-1, 0}), RED);  // the circles moved half a tile
    EXPECT_COLOR_NEAR(At({-1.5f, 0.45f}), BACKGROUND);
    // The circle now centred on the left edge would reach x = -2.5 if it were not cut.
    EXPECT_COLOR_NEAR(At({-2.1f, 0}), BACKGROUND);  // cut at the sprite's edge
}

TEST_F(DrawSprite, BadSizesDrawNothing) {
    SpriteRenderer* s = Make({2, 2}, RED);
    // Zero, negative, NaN and infinite sizes in turn. A usable size would cover the origin, so
    // finding the background there means nothing was drawn.
    for (Vector2 size : {Vector2{0, 2}, Vector2{-2, 2}, Vector2{NAN, 1}, Vector2{2, INFINITY}}) {
        s->SetSize(size);
        Render();
        EXPECT_COLOR_NEAR(At({0, 0}), BACKGROUND);
    }
}

}  // namespace
}  // namespace engine::test
