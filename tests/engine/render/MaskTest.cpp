/*
 * Exercises the painter's masks through drawn pixels. BeginMask starts the shape,
 * BeginMaskedContent switches to what it should reveal, and EndMask combines the two onto whatever
 * was being drawn before. Masks nest, so the inner result becomes part of the outer content and is
 * cut again by the outer shape. MaskDepth and LayerDepth are read at the end of some tests to show
 * that nothing stays open.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessCanvas.hpp"
#include "engine/log/Log.hpp"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

using RenderMask = HeadlessCanvas;

TEST_F(RenderMask, ContentShowsInsideTheMaskShape) {
    Painter& p = Paint();
    p.BeginMask();
    p.FillCircle({100, 100}, 40, Color::White());
    p.BeginMaskedContent();
    p.FillRect({40, 40, 120, 120}, RED);
    p.EndMask();
    EXPECT_EQ(p.MaskDepth(), 0);
    EXPECT_COLOR_NEAR(At(100, 100), RED);
    // 38 pixels above the centre, so just inside the radius of 40.
    EXPECT_COLOR_NEAR(At(100, 62), RED);
    EXPECT_COLOR_NEAR(At(45, 45), BACKGROUND);  // in the content, outside the circle
    // Inside the content, which reaches y = 160, but 50 below the centre.
    EXPECT_COLOR_NEAR(At(100, 150), BACKGROUND);
    EXPECT_COLOR_NEAR(At(200, 100), BACKGROUND);
}

TEST_F(RenderMask, OutsideModeCutsAHole) {
    Painter& p = Paint();
    p.BeginMask();
    p.FillCircle({100, 100}, 40, Color::White());
    p.BeginMaskedContent(MaskMode::Outside);
    p.FillRect({40, 40, 120, 120}, RED);
    p.EndMask();
    EXPECT_COLOR_NEAR(At(100, 100), BACKGROUND);
    EXPECT_COLOR_NEAR(At(45, 45), RED);
    EXPECT_COLOR_NEAR(At(200, 100), BACKGROUND);  // outside the content
}

TEST_F(RenderMask, KeepsTheContentsOwnAlphaAndTheMaskAlpha) {
    Painter& p = Paint();
    p.BeginMask();
    p.FillRect({0, 0, 100, 100}, Color::White());
    p.FillRect({100, 0, 100, 100}, Color(1, 1, 1, 0.5f));
    p.BeginMaskedContent();
    p.FillRect({0, 0, 200, 100}, RED.WithAlpha(0.5f));
    p.EndMask();
    // Red at alpha 0.5 over grey: 0.5 * 1 + 0.5 * 0.5 = 0.75 for red and 0.25 for the others.
    EXPECT_COLOR_NEAR(At(50, 50), (Color{0.75f, 0.25f, 0.25f, 1}));
    // The half mask halves alpha again to 0.25: 0.25 + 0.75 * 0.5 = 0.625 for red and 0.375 for
    // the others.
    EXPECT_COLOR_NEAR(At(150, 50), (Color{0.625f, 0.375f, 0.375f, 1}));
}

TEST_F(RenderMask, NestedMasksIntersect) {
    Painter& p = Paint();
    p.BeginMask();
    p.FillRect({0, 0, 100, 200}, Color::White());
    p.BeginMaskedContent();
    p.BeginMask();
    p.FillRect({50, 0, 100, 200}, Color::White());
    p.BeginMaskedContent();
    p.FillRect({0, 0, WIDTH, HEIGHT}, BLUE);
    p.EndMask();
    EXPECT_EQ(p.MaskDepth(), 1);
    p.FillRect({0, 210, 20, 20}, RED);  // outer content, drawn after the inner mask
    p.EndMask();
    // The shapes cover x 0..100 and 50..150, so blue survives in 50..100.
    EXPECT_COLOR_NEAR(At(75, 100), BLUE);
    EXPECT_COLOR_NEAR(At(25, 100), BACKGROUND);
    EXPECT_COLOR_NEAR(At(125, 100), BACKGROUND);
    EXPECT_COLOR_NEAR(At(10, 220), BACKGROUND);  // outside the outer mask
}

TEST_F(RenderMask, MisorderedCallsAreLoggedAndIgnored) {
    Painter& p = Paint();
    Log::CaptureBegin();
    p.EndMask();
    p.BeginMaskedContent();
    p.BeginMask();
    p.FillRect({0, 0, 50, 50}, Color::White());
    p.BeginMaskedContent();
    // The repeated call must not drop the shape already drawn; the pixels at (25, 25) and (75, 75)
    // show the mask still works.
    p.BeginMaskedContent();
    p.FillRect({0, 0, 100, 100}, RED);
    p.EndMask();
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("EndMask without a BeginMask"), std::string::npos);
    EXPECT_NE(log.find("BeginMaskedContent without"), std::string::npos);
    EXPECT_COLOR_NEAR(At(25, 25), RED);
    EXPECT_COLOR_NEAR(At(75, 75), BACKGROUND);
    EXPECT_EQ(p.MaskDepth(), 0);
    EXPECT_EQ(p.LayerDepth(), 0);
}

TEST_F(RenderMask, MaskWithoutContentDrawsNothing) {
    Painter& p = Paint();
    p.BeginMask();
    p.FillRect({0, 0, 100, 100}, RED);
    // The red rectangle was only a shape, so closing without content discards it.
    p.EndMask();
    EXPECT_COLOR_NEAR(At(50, 50), BACKGROUND);
    p.FillRect({0, 0, 10, 10}, RED);
    EXPECT_COLOR_NEAR(At(5, 5), RED);
}

TEST_F(RenderMask, FrameEndClosesOpenMasks) {
    Painter& p = Paint();
    p.BeginMask();
    p.FillRect({0, 0, 100, 100}, Color::White());
    p.BeginMaskedContent();
    p.FillRect({0, 0, 200, 200}, RED);
    Log::CaptureBegin();
    // Ending the frame closes the mask as EndMask would, so the masked red still lands.
    m_device->EndFrame();
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("open mask"), std::string::npos);
    EXPECT_COLOR_NEAR(At(50, 50), RED);
    EXPECT_COLOR_NEAR(At(150, 150), BACKGROUND);
    EXPECT_EQ(p.MaskDepth(), 0);
}

TEST_F(RenderMask, MaskUnderTransformAndClip) {
    Painter& p = Paint();
    // Pushed before the translation, so it stays in screen pixels and cuts at x = 160.
    p.PushClipRect({0, 0, 160, HEIGHT});
    p.Translate(150, 100);
    p.BeginMask();
    p.FillCircle({0, 0}, 30, Color::White());
    p.BeginMaskedContent();
    p.FillRect({-50, -50, 100, 100}, BLUE);
    p.EndMask();
    EXPECT_COLOR_NEAR(At(150, 100), BLUE);
    EXPECT_COLOR_NEAR(At(170, 100), BACKGROUND);  // inside the circle, outside the clip
    EXPECT_COLOR_NEAR(At(105, 55), BACKGROUND);
}

}  // namespace
}  // namespace engine::test
