/*
 * Checks lights and world text by reading pixels back after a Render. The light tests use a white
 * background, so a pixel shows the light level itself: an ambient of 0.25 reads as 0.25 grey. The
 * label tests do not look for exact glyph pixels; they scan areas and count samples of the text
 * colour, with the outline switched off so that it cannot disturb the count. Components are
 * changed between renders to show that the next frame picks up the new values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawFixture.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/draw/WorldLabel.hpp"
#include "engine/render/HeadlessCanvas.hpp"

namespace engine::test {
namespace {

constexpr Color WHITE = Color::White();

class DrawLight : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        m_camera->SetBackgroundColor(WHITE);
    }
    Light2D* Global(Color color, float intensity) {
        Light2D* light = Spawn("global")->AddComponent<Light2D>();
        light->SetLightType(Light2DType::Global);
        light->SetColor(color);
        light->SetIntensity(intensity);
        return light;
    }
    // Leaves type, colour and intensity at their defaults, so the tests that use it also depend on
    // those.
    Light2D* Point(Vector3 position, float radius) {
        Light2D* light = Spawn("point", position)->AddComponent<Light2D>();
        light->SetOuterRadius(radius);
        return light;
    }
};

// Three ways to have no darkness: no global light at all, a global light at full white, and a dim
// one that is disabled. A point light alone does not bring up the light layer, as there is nothing
// to brighten.
TEST_F(DrawLight, WithoutADarkGlobalLightTheWorldIsFullyLit) {
    Point({0, 0, 0}, 2);
    Render();
    EXPECT_FALSE(m_draw.LastStats().lightLayer);
    EXPECT_COLOR_NEAR(At({5, 3}), WHITE);
    Light2D* global = Global(WHITE, 1);
    Render();
    EXPECT_FALSE(m_draw.LastStats().lightLayer);
    global->SetIntensity(0.5f);
    global->SetEnabled(false);
    Render();
    EXPECT_FALSE(m_draw.LastStats().lightLayer);
}

TEST_F(DrawLight, PointLightsCutIntoTheDarkAndFollowTheirObject) {
    Global(WHITE, 0.25f);
    Light2D* point = Point({-3, 0, 0}, 2);
    Render();
    EXPECT_TRUE(m_draw.LastStats().lightLayer);
    EXPECT_EQ(m_draw.LastStats().lights, 1);
    EXPECT_COLOR_NEAR(At({5, 3}), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_GT(At({-3, 0}).r, 0.95f);
    // 2.2 units above the light with a radius of 2, so only the ambient level is left.
    EXPECT_COLOR_NEAR(At({-3, 2.2f}), (Color{0.25f, 0.25f, 0.25f, 1}));  // past the outer radius
    point->GetObject().GetTransform().SetPosition({3, 0, 0});
    point->SetOuterRadius(1);
    Render();
    EXPECT_GT(At({3, 0}).r, 0.95f);
    EXPECT_COLOR_NEAR(At({3, 1.3f}), (Color{0.25f, 0.25f, 0.25f, 1}));
    // The old place must fall back to ambient; a light layer kept from the previous frame would
    // still be bright here.
    EXPECT_COLOR_NEAR(At({-3, 0}), (Color{0.25f, 0.25f, 0.25f, 1}));
    point->SetIntensity(0);
    Render();
    EXPECT_COLOR_NEAR(At({3, 0}), (Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(DrawLight, TheGlobalLightTintsByColourAndIntensity) {
    Light2D* global = Global({1, 0.5f, 0.25f, 1}, 0.8f);
    EXPECT_EQ(global->AmbientLevel(), (Color{0.8f, 0.4f, 0.2f, 1}));
    global->SetIntensity(3);
    // Colour times intensity is (3, 1.5, 0.75), and each channel is then capped at 1. Alpha is not
    // scaled.
    EXPECT_EQ(global->AmbientLevel(), (Color{1, 1, 0.75f, 1}));
    global->SetIntensity(0.8f);
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), (Color{0.8f, 0.4f, 0.2f, 1}));
}

using DrawLabel = DrawFixture;

TEST_F(DrawLabel, DrawsUprightTextAtItsPositionInTheTagColours) {
    WorldLabel* label = Spawn("label", {-2, 1, 0})->AddComponent<WorldLabel>();
    label->SetText("<color=#FF0000>MM</color>");
    label->m_size = 1.0f;
    // Keeps outline pixels out of the colour counts below.
    label->m_outlineWidth = 0;
    Render();
    // Somewhere in the text block (about 1 unit high, centred on the position) the tag colour shows.
    int red = 0, other = 0;
    for (float y = 0.6f; y <= 1.4f; y += 0.05f)
        for (float x = -2.6f; x <= -1.4f; x += 0.05f) {
            const Color c = At({x, y});
            red += c.r > 0.8f && c.g < 0.2f ? 1 : 0;
            other += c.g > 0.5f && c.r > 0.5f ? 1 : 0;  // base white would show here
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0);
    EXPECT_COLOR_NEAR(At({2, -1}), BACKGROUND);

    label->SetAlpha(0);
    Render();
    // Runs through the middle of where the text was, so anything still drawn would show up.
    for (float x = -2.6f; x <= -1.4f; x += 0.05f) EXPECT_COLOR_NEAR(At({x, 1}), BACKGROUND);
}

TEST_F(DrawLabel, TextReadsUprightInTheYUpWorld) {
    WorldLabel* label = Spawn("label")->AddComponent<WorldLabel>();
    label->SetText("T");
    label->m_size = 3.0f;
    label->m_outlineWidth = 0;
    Render();
    // A T has its bar on top: more ink across the upper band of the glyph than the lower one.
    auto ink = [&](float y) {
        int count = 0;
        for (float x = -1.5f; x <= 1.5f; x += 0.02f) count += At({x, y}).r > 0.8f ? 1 : 0;
        return count;
    };
    int top = 0, bottom = 0;
    // Takes the widest row of a band, not the sum, so the bar counts fully wherever the font
    // places it.
    for (float y = 0.3f; y < 1.2f; y += 0.1f) top = std::max(top, ink(y));
    for (float y = -1.2f; y < -0.3f; y += 0.1f) bottom = std::max(bottom, ink(y));
    EXPECT_GT(top, 2 * bottom);
    // Needed because the check above would also pass with an empty lower band, where twice the
    // bottom is 0.
    EXPECT_GT(bottom, 0);
}

TEST_F(DrawLabel, AlignmentPlacesTheBlockEdgeOnThePosition) {
    WorldLabel* label = Spawn("label", {0, 0, 0})->AddComponent<WorldLabel>();
    label->SetText("WWWW");
    label->m_size = 1.0f;
    label->m_color = {0, 1, 0, 1};
    label->m_outlineWidth = 0;
    auto greenLeftOfZero = [&] {
        int count = 0;
        // Stops at -0.1 to leave a small margin, so soft glyph edges close to the position do not
        // count.
        for (float x = -2.5f; x < -0.1f; x += 0.05f) count += At({x, 0}).g > 0.8f ? 1 : 0;
        return count;
    };
    label->m_alignment = HAlign::Left;
    Render();
    EXPECT_EQ(greenLeftOfZero(), 0);
    label->m_alignment = HAlign::Right;
    Render();
    EXPECT_GT(greenLeftOfZero(), 5);
}

}  // namespace
}  // namespace engine::test
