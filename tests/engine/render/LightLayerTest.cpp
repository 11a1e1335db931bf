/*
 * Checks a light layer by painting a scene, drawing the layer over it and reading pixels back. The
 * ambient colour's alpha sets how far the scene moves towards that colour, and lights undo this
 * within their radius. Lights are given in local units and placed by the painter's transform when
 * drawn. The falloff curve is also tested alone, without a device.
 */
#include <gtest/gtest.h>

#include "HeadlessCanvas.hpp"
#include "engine/render/LightLayer.hpp"

namespace engine::test {
namespace {

using RenderLightLayer = HeadlessCanvas;

TEST_F(RenderLightLayer, LightsCutIntoTheDarkness) {
    Paint().FillRect({0, 0, WIDTH, HEIGHT}, Color::White());
    LightLayer lights;
    lights.SetAmbient({0, 0, 0, 0.8f});
    lights.Add({{100, 100}, 80, Color::White(), 1});
    lights.Draw(Paint());
    // Black at alpha 0.8 leaves white at 1 - 0.8 = 0.2 far from the light.
    EXPECT_COLOR_NEAR(At(300, 200), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_COLOR_NEAR(At(100, 100), Color::White());
    const float halfway = At(140, 100).r;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.99f);
    EXPECT_COLOR_NEAR(At(100, 185), (Color{0.2f, 0.2f, 0.2f, 1}));  // past the radius
}

TEST_F(RenderLightLayer, ColouredLightAndTintedDarkness) {
    Paint().FillRect({0, 0, WIDTH, HEIGHT}, Color::White());
    LightLayer lights;
    lights.SetAmbient({0, 0, 1, 0.5f});  // half way to blue: red and green halve
    lights.Add({{100, 100}, 60, {1, 0, 0, 1}, 1});
    lights.Draw(Paint());
    EXPECT_COLOR_NEAR(At(300, 200), (Color{0.5f, 0.5f, 1, 1}));
    const Color lit = At(100, 100);
    EXPECT_NEAR(lit.r, 1.0f, 0.02f);
    // A red light restores red alone; green keeps the halved ambient value.
    EXPECT_NEAR(lit.g, 0.5f, 0.02f);
}

TEST_F(RenderLightLayer, LightsFollowThePainterTransform) {
    Paint().FillRect({0, 0, WIDTH, HEIGHT}, Color::White());
    LightLayer lights;
    lights.SetAmbient({0, 0, 0, 1});
    lights.Add({{0, 0}, 10, Color::White(), 1});
    Paint().Translate(200, 120);
    Paint().Scale(3, 3);
    // Drawing under this transform puts the light at (200, 120) with a radius of 10 * 3 = 30
    // pixels.
    lights.Draw(Paint());
    EXPECT_GT(At(200, 120).r, 0.95f);
    EXPECT_GT(At(215, 120).r, 0.3f);  // 5 units out at scale 3
    EXPECT_COLOR_NEAR(At(20, 20), Color::Black());
}

TEST_F(RenderLightLayer, NoDarknessLeavesTheSceneAlone) {
    Paint().FillRect({0, 0, 100, 100}, Color{0.3f, 0.6f, 0.9f, 1});
    LightLayer lights;
    lights.SetAmbient({0, 0, 0, 0});
    lights.Add({{0, 0}, 0, Color::White(), 1});  // no radius: skipped
    lights.Draw(Paint());
    EXPECT_COLOR_NEAR(At(50, 50), (Color{0.3f, 0.6f, 0.9f, 1}));
    // Draw must close whatever layers it opens, or later painting would miss the frame.
    EXPECT_EQ(Paint().LayerDepth(), 0);
}

TEST(RenderLightFalloff, IsSmoothAndBounded) {
    EXPECT_FLOAT_EQ(LightLayer::Falloff(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(LightLayer::Falloff(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(LightLayer::Falloff(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(LightLayer::Falloff(0.5f, 0), 0.0f);
    // A second argument of 10 would push the halfway value above 1, so the result is capped.
    EXPECT_FLOAT_EQ(LightLayer::Falloff(0.5f, 10), 1.0f);
    float previous = 2;
    for (float t = 0; t < 1; t += 0.1f) {
        float value = LightLayer::Falloff(t, 1);
        EXPECT_LT(value, previous);
        previous = value;
    }
}

}  // namespace
}  // namespace engine::test
