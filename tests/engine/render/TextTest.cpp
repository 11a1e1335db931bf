/*
 * Draws text on a headless canvas and reads the pixels back to check where the ink lands and in
 * which colours. The fixture starts a frame on a black background before each test, so whatever is
 * bright enough there was drawn by the test. FindInk gives the bounds and the number of lit
 * pixels, and CountNear counts the pixels close to one colour. Expected sizes mostly come from
 * MeasureText, with some slack, so the tests do not depend on the exact glyph shapes. The last two
 * tests cover the life of cached text images and a font that cannot be opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessCanvas.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/TextRenderer.hpp"

namespace engine::test {
namespace {

constexpr Color BLACK_BACKGROUND{0, 0, 0, 1};

// Bounds of the pixels that differ from the background.
struct Ink {
    // The starting bounds are inside out, so the first lit pixel sets all four of them. Until then
    // they mean nothing, so callers check Any() before they use the bounds. Once set, right and
    // bottom are the last lit pixels themselves, not one past them.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int count = 0;
    bool Any() const { return count > 0; }
    float CentreX() const { return 0.5f * static_cast<float>(left + right); }
};

class RenderText : public HeadlessCanvas {
protected:
    void SetUp() override {
        // The base goes first because the next line uses m_device, which this class inherits.
        HeadlessCanvas::SetUp();
        m_device->BeginFrame(BLACK_BACKGROUND);
    }

    // Scans from (x0, y0) up to but not including (x1, y1), so regions that share an edge never
    // count a pixel twice.
    Ink FindInk(int x0 = 0, int y0 = 0, int x1 = WIDTH, int y1 = HEIGHT) {
        Ink ink;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c = At(x, y);
                // The channel sum is 0 on the black background. The limit of 0.3 also skips the
                // faintest edge pixels, and the test for ink works only while the background stays
                // dark.
                if (c.r + c.g + c.b < 0.3f) continue;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
        }
        return ink;
    }

    int CountNear(const Color& color, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c = At(x, y);
                // The three channel differences are summed first and then compared, and the
                // resulting true or false is added as 1 or 0. Alpha plays no part.
                count += std::fabs(c.r - color.r) + std::fabs(c.g - color.g) + std::fabs(c.b - color.b) < 0.1f;
            }
        }
        return count;
    }
};

TEST_F(RenderText, DrawsInkWhereTheTextGoes) {
    TextStyle style;
    style.size = 24;
    Paint().DrawText("Hello", {20, 30}, style);
    Ink ink = FindInk();
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.left, 24);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 30 + 30);
    const SizeF size = Paint().MeasureText("Hello", style);
    EXPECT_LE(static_cast<float>(ink.right), 20 + size.width);
    EXPECT_GT(static_cast<float>(ink.right), 20 + size.width * 0.8f);
}

TEST_F(RenderText, MeasureGrowsWithTextAndLines) {
    TextStyle style;
    style.size = 20;
    const SizeF one = Paint().MeasureText("abc", style);
    const SizeF longer = Paint().MeasureText("abcabc", style);
    const SizeF twoLines = Paint().MeasureText("abc\nabc", style);
    EXPECT_GT(one.width, 10.0f);
    // Doubling the text need not double the width exactly, so 2 pixels of slack are allowed.
    EXPECT_NEAR(longer.width, 2 * one.width, 2.0f);
    // A block is as wide as its widest line, so a second line of the same text adds height and no
    // width.
    EXPECT_FLOAT_EQ(twoLines.width, one.width);
    EXPECT_GT(twoLines.height, 1.8f * one.height);
    EXPECT_EQ(Paint().MeasureText("", style), (SizeF{0, 0}));
    style.bold = true;
    EXPECT_GT(Paint().MeasureText("abc", style).width, one.width);
    style.size = 40;
    style.bold = false;
    EXPECT_NEAR(Paint().MeasureText("abc", style).width, 2 * one.width, 2.0f);
}

struct AlignCase {
    HAlign align;
    VAlign valign;
};

TEST_F(RenderText, AlignmentPlacesTheBlockAroundTheAnchor) {
    const AlignCase cases[] = {{HAlign::Center, VAlign::Middle}, {HAlign::Right, VAlign::Bottom}};
    for (const AlignCase& c : cases) {
        // Starts over on a clean background, since ink left from the previous case would widen the
        // bounds found for this one.
        m_device->BeginFrame(BLACK_BACKGROUND);
        TextStyle style;
        style.size = 24;
        style.align = c.align;
        style.valign = c.valign;
        Paint().DrawText("Middle", {160, 120}, style);
        Ink ink = FindInk();
        ASSERT_TRUE(ink.Any());
        if (c.align == HAlign::Center) {
            EXPECT_NEAR(ink.CentreX(), 160.0f, 3.0f);
            EXPECT_LT(ink.top, 120);
            EXPECT_GT(ink.bottom, 120);
        } else {
            // With right and bottom alignment the anchor is the far corner of the block, so the
            // ink must end at or before 160 and 120. The lower limit of 155 allows for a little
            // empty space after the last letter.
            EXPECT_LE(ink.right, 160);
            EXPECT_GE(ink.right, 155);
            EXPECT_LE(ink.bottom, 120);
        }
    }
}

TEST_F(RenderText, RichTextDrawsEachRunInItsColour) {
    TextStyle style;
    style.size = 32;
    style.bold = true;
    Paint().DrawRichText("<color=red>HHHH</color><#0000FF>HHHH", {10, 10}, style);
    const SizeF size = Paint().MeasureRichText("<color=red>HHHH</color><#0000FF>HHHH", style);
    // The tags must add no width, so the two runs together measure the same as eight plain
    // letters.
    EXPECT_NEAR(size.width, Paint().MeasureText("HHHHHHHH", style).width, 2.0f);
    int red = 0, blue = 0;
    for (int y = 10; y < 50; ++y) {
        for (int x = 10; x < 10 + static_cast<int>(size.width); ++x) {
            Color c = At(x, y);
            const bool leftHalf = static_cast<float>(x) < 10 + size.width / 2;
            // A red pixel in the right half takes off 1000, so a single stray cancels a thousand
            // right ones, and blue is counted the same way round the other side. Blended edge
            // pixels fail both colour limits and count for neither.
            if (c.r > 0.8f && c.b < 0.2f) red += leftHalf ? 1 : -1000;
            if (c.b > 0.8f && c.r < 0.2f) blue += leftHalf ? -1000 : 1;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
}

TEST_F(RenderText, OutlineAndShadowAddInkAroundTheLetters) {
    TextStyle plain;
    plain.size = 28;
    plain.color = {1, 1, 1, 1};
    Paint().DrawText("Ol", {10, 10}, plain);
    // The three drawings share one frame, so each is counted in a region of its own: this one at
    // the top left, the outlined one to its right and the shadowed one below.
    const int plainInk = FindInk(0, 0, 160, 80).count;

    TextStyle outlined = plain;
    outlined.effect = TextEffect::Outline;
    outlined.effectColor = {0, 1, 0, 1};
    outlined.effectSize = 3;
    Paint().DrawText("Ol", {170, 10}, outlined);
    const Ink outlineInk = FindInk(160, 0, WIDTH, 80);
    // Evaluated from the left in whole numbers, so 101 plain pixels ask for more than 151.
    EXPECT_GT(outlineInk.count, plainInk * 3 / 2);
    // More ink alone could come from bigger letters. Finding pixels of the effect colour shows
    // that the outline itself was drawn.
    EXPECT_GT(CountNear({0, 1, 0, 1}, 160, 0, WIDTH, 80), 40);

    TextStyle shadowed = plain;
    shadowed.effect = TextEffect::Shadow;
    shadowed.effectColor = {0, 0, 1, 1};
    shadowed.effectSize = 4;
    Paint().DrawText("Ol", {10, 120}, shadowed);
    const Ink shadowInk = FindInk(0, 110, 160, 200);
    EXPECT_GT(shadowInk.count, plainInk);
    EXPECT_GT(CountNear({0, 0, 1, 1}, 0, 110, 160, 200), 40);
}

TEST_F(RenderText, ScaledTextStaysAsLargeAsItsTransform) {
    TextStyle style;
    style.size = 10;
    Paint().Scale(3, 3);
    Paint().DrawText("Wide", {5, 5}, style);
    const Ink ink = FindInk();
    ASSERT_TRUE(ink.Any());
    // MeasureText answers in units before the transform, even with the scale still set, while the
    // ink is measured in pixels. That is why the width is multiplied by 3 here. The 15 percent of
    // slack covers the empty space at either end of the text.
    const float expected = 3 * Paint().MeasureText("Wide", style).width;
    EXPECT_NEAR(static_cast<float>(ink.right - ink.left), expected, 0.15f * expected);
}

TEST_F(RenderText, ImagesAreKeptWhileUsedThenFreed) {
    TextStyle style;
    style.size = 16;
    TextRenderer& text = Paint().GetTextRenderer();
    Paint().DrawText("cached", {0, 0}, style);
    const std::size_t count = text.CachedImageCount();
    EXPECT_GE(count, 1u);
    // Same text and style at another position, so the cached image must serve again and the count
    // must stay as it was.
    Paint().DrawText("cached", {0, 40}, style);
    EXPECT_EQ(text.CachedImageCount(), count);
    // Runs KEEP_FRAMES + 2 times, since i starts at 0 and the last value is included. Nothing is
    // drawn in these frames, so the images go unused for longer than they are kept.
    for (std::uint64_t i = 0; i <= TextRenderer::KEEP_FRAMES + 1; ++i) {
        m_device->EndFrame();
        m_device->BeginFrame(BLACK_BACKGROUND);
    }
    EXPECT_EQ(text.CachedImageCount(), 0u);
}

TEST_F(RenderText, MissingFontFileIsLoggedOnceAndDrawsNothing) {
    Paint().GetTextRenderer().GetFonts().SetFontFiles("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    TextStyle style;
    Log::CaptureBegin();
    Paint().DrawText("nothing", {10, 10}, style);
    // A new size asks for the font again, which gives the failure a second chance to be logged.
    style.size = 50;
    Paint().DrawText("nothing", {10, 10}, style);
    const SizeF size = Paint().MeasureText("nothing", style);
    std::string log = Log::CaptureEnd();
    EXPECT_FALSE(FindInk().Any());
    EXPECT_EQ(size, (SizeF{0, 0}));
    EXPECT_NE(log.find("/nonexistent/font.ttf"), std::string::npos);
    // When the first and last match are at the same place there is no second one. The check above
    // is what shows that the failure was logged at all.
    EXPECT_EQ(log.find("not opened"), log.rfind("not opened"));  // once, though asked at two sizes
}

}  // namespace
}  // namespace engine::test
