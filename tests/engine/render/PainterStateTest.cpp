/*
 * Checks painter state and textures by drawing and reading pixels back. Blend mode, clip and
 * transform stay set until changed or popped, and beginning a new frame resets them. Textures are
 * built from raw RGBA bytes or PNG data, and bad input yields a null texture and a log line. Raw
 * vertex drawing is checked for colour interpolation and for logging index lists that don't fit.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>
#include <vector>

#include "HeadlessCanvas.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Texture.hpp"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

using RenderPainterState = HeadlessCanvas;

struct BlendCase {
    BlendMode mode;
    Color under;
    Color over;
    Color expected;
};

TEST_F(RenderPainterState, BlendModesCombineWithWhatIsBelow) {
    // Additive weighs the new colour by its alpha: 0.2 + 0.4 * 0.5 = 0.4. Multiply fades towards
    // no change as alpha falls: black at 0.5 scales white by 0.5 instead of 0.
    const BlendCase cases[] = {
        {BlendMode::Alpha, RED, GREEN.WithAlpha(0.5f), {0.5f, 0.5f, 0, 1}},
        {BlendMode::Additive, RED, GREEN, {1, 1, 0, 1}},
        {BlendMode::Additive, {0.2f, 0.2f, 0.2f, 1}, Color(0.4f, 0.4f, 0.4f, 0.5f), {0.4f, 0.4f, 0.4f, 1}},
        {BlendMode::Multiply, {1, 0.5f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.25f, 0.1f, 1}},
        {BlendMode::Multiply, {1, 1, 1, 1}, Color(0, 0, 0, 0.5f), {0.5f, 0.5f, 0.5f, 1}},
    };
    int x = 0;
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(x);
        // The previous case left its own mode set, so the base colour must be laid down in Alpha
        // mode to replace what is there.
        Paint().SetBlendMode(BlendMode::Alpha);
        Paint().FillRect({static_cast<float>(x), 0, 20, 20}, c.under);
        Paint().SetBlendMode(c.mode);
        Paint().FillRect({static_cast<float>(x), 0, 20, 20}, c.over);
        EXPECT_COLOR_NEAR(At(x + 10, 10), c.expected);
        x += 30;
    }
}

TEST_F(RenderPainterState, ClipRectsNestAndPop) {
    Painter& p = Paint();
    p.PushClipRect({0, 0, 100, 100});
    p.PushClipRect({50, 50, 100, 100});  // leaves 50..100
    p.FillRect({0, 0, WIDTH, HEIGHT}, RED);
    EXPECT_COLOR_NEAR(At(75, 75), RED);
    EXPECT_COLOR_NEAR(At(25, 25), BACKGROUND);
    EXPECT_COLOR_NEAR(At(125, 125), BACKGROUND);
    // Popping restores the outer clip of 0..100 rather than removing clipping.
    p.PopClipRect();
    p.FillRect({0, 0, WIDTH, HEIGHT}, GREEN);
    EXPECT_COLOR_NEAR(At(25, 25), GREEN);
    EXPECT_COLOR_NEAR(At(125, 125), BACKGROUND);
    p.PopClipRect();
    p.PushClipRect({200, 200, 10, 10});
    p.PushClipRect({0, 0, 10, 10});  // no overlap: nothing passes
    p.FillRect({0, 0, WIDTH, HEIGHT}, RED);
    // Green from the earlier fill survives: an empty intersection must block drawing, not count as
    // having no clip.
    EXPECT_COLOR_NEAR(At(5, 5), GREEN);
    EXPECT_COLOR_NEAR(At(205, 205), BACKGROUND);
}

TEST_F(RenderPainterState, ClipRectFollowsTheTransform) {
    Paint().Translate(100, 0);
    Paint().PushClipRect({0, 0, 20, 20});
    // The clip was fixed in pixels at x 100..120 when pushed, so resetting the transform does not
    // move it.
    Paint().SetTransform(Affine2D::Identity());
    Paint().FillRect({0, 0, WIDTH, HEIGHT}, RED);
    EXPECT_COLOR_NEAR(At(110, 10), RED);
    EXPECT_COLOR_NEAR(At(10, 10), BACKGROUND);
}

TEST_F(RenderPainterState, TextureFromPixelsIsTinted) {
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    std::unique_ptr<Texture> texture = Texture::FromPixels(*m_device, 4, 4, white);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    Paint().DrawTexture(*texture, {10, 10, 40, 40});
    Paint().DrawTexture(*texture, {60, 10, 40, 40}, RED.WithAlpha(0.5f));
    EXPECT_COLOR_NEAR(At(30, 30), Color::White());
    // The tint multiplies white to red at alpha 0.5, and over grey that gives 0.5 + 0.25 = 0.75
    // for red and 0.25 for the others.
    EXPECT_COLOR_NEAR(At(80, 30), (Color{0.75f, 0.25f, 0.25f, 1}));
    EXPECT_COLOR_NEAR(At(120, 30), BACKGROUND);
}

TEST_F(RenderPainterState, TextureUvPicksPartOfTheImage) {
    // Left half red, right half green; drawing only the right half gives green throughout.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 2; ++y) {
        pixels.insert(pixels.end(), {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
    }
    std::unique_ptr<Texture> texture = Texture::FromPixels(*m_device, 4, 2, pixels);
    ASSERT_NE(texture, nullptr);
    // The last argument is x, y, width and height in 0..1 units, so this takes u from 0.5 to 1.
    Paint().DrawTexture(*texture, {0, 0, 40, 40}, Color::White(), {0.5f, 0, 0.5f, 1});
    Color left = At(5, 20);
    EXPECT_GT(left.g, left.r);  // filtering may borrow from the red texel at the very edge
    EXPECT_COLOR_NEAR(At(35, 20), GREEN);
}

TEST_F(RenderPainterState, TextureFromPngBytes) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 0, 0, 255, 255));
    // The memory stream can't grow, so the buffer is oversized and trimmed after encoding.
    std::vector<std::uint8_t> png(4096);
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open after saving, because its position gives the encoded length
    // next.
    ASSERT_EQ(IMG_SavePNG_RW(image, out, 0), 0);
    png.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(image);

    std::unique_ptr<Texture> texture = Texture::FromPng(*m_device, png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 8);
    Paint().DrawTexture(*texture, {0, 0, 16, 16});
    EXPECT_COLOR_NEAR(At(8, 8), (Color{0, 0, 1, 1}));
}

TEST_F(RenderPainterState, BadImageDataIsLoggedNotFatal) {
    const std::vector<std::uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    Log::CaptureBegin();
    EXPECT_EQ(Texture::FromPng(*m_device, junk), nullptr);
    EXPECT_EQ(Texture::FromPng(*m_device, {}), nullptr);
    EXPECT_EQ(Texture::FromPixels(*m_device, 4, 4, junk), nullptr);  // too few bytes
    EXPECT_EQ(Texture::FromPixels(*m_device, 0, 4, junk), nullptr);
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("unreadable"), std::string::npos);
    // 4 x 4 pixels at 4 bytes make the 64 that the message reports.
    EXPECT_NE(log.find("needs 64"), std::string::npos);
}

TEST_F(RenderPainterState, RawVerticesWithPerVertexColours) {
    const std::vector<Vertex> vertices{{{0, 0}, RED, {}}, {{100, 0}, RED, {}}, {{0, 100}, GREEN, {}}};
    const std::vector<int> indices{0, 1, 2};
    Paint().DrawVertices(vertices, indices);
    // At the pixel centre y = 1.5, the green corner at y = 100 has weight 1.5/100.
    EXPECT_COLOR_NEAR(At(50, 1), Color::Lerp(RED, GREEN, 1.5f / 100));
    Color low = At(1, 90);
    EXPECT_GT(low.g, 0.85f);
    Log::CaptureBegin();
    const std::vector<int> bad{0, 1, 7};
    Paint().DrawVertices(vertices, bad);
    Paint().DrawVertices(vertices, std::vector<int>{0, 1});
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("index 7"), std::string::npos);
    EXPECT_NE(log.find("whole number of triangles"), std::string::npos);
}

TEST_F(RenderPainterState, FrameStartResetsPainterState) {
    Painter& p = Paint();
    p.Translate(50, 50);
    p.PushClipRect({0, 0, 10, 10});
    p.SetBlendMode(BlendMode::Additive);
    m_device->EndFrame();
    m_device->BeginFrame(BACKGROUND);
    EXPECT_EQ(p.GetBlendMode(), BlendMode::Alpha);
    p.FillRect({0, 0, 20, 20}, RED);
    // A leftover clip would cover x 50..60 and miss this pixel, and additive blending would give
    // (1, 0.5, 0.5).
    EXPECT_COLOR_NEAR(At(15, 15), RED);
}

}  // namespace
}  // namespace engine::test
