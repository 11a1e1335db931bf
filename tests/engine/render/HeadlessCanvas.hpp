/*
 * Gives rendering tests a windowless 320x240 device with a frame already open, plus a tolerant
 * colour comparison. SetUp creates the device and begins the frame, then a test draws through
 * Paint and reads pixels back through At. Tests that need a second frame end and begin it
 * themselves through m_device.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/render/Color.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine::test {

inline ::testing::AssertionResult ColorNear(const char* actualText, const char* expectedText, const Color& actual,
                                            const Color& expected) {
    // Three 8-bit steps, about 0.012 per channel, leave room for rounding during blending and
    // readback.
    constexpr float TOLERANCE = 3.0f / 255.0f;
    const bool near = std::fabs(actual.r - expected.r) <= TOLERANCE && std::fabs(actual.g - expected.g) <= TOLERANCE &&
                      std::fabs(actual.b - expected.b) <= TOLERANCE && std::fabs(actual.a - expected.a) <= TOLERANCE;
    if (near) return ::testing::AssertionSuccess();
    char text[200];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f, %.3f) vs (%.3f, %.3f, %.3f, %.3f)", actual.r, actual.g,
                  actual.b, actual.a, expected.r, expected.g, expected.b, expected.a);
    return ::testing::AssertionFailure() << actualText << " is not near " << expectedText << ": " << text;
}

// A braced colour with commas needs its own parentheses here, or the preprocessor splits it into
// extra arguments.
#define EXPECT_COLOR_NEAR(actual, expected) EXPECT_PRED_FORMAT2(::engine::test::ColorNear, actual, expected)

// A headless device with one frame begun on a grey background.
class HeadlessCanvas : public ::testing::Test {
protected:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;
    static constexpr Color BACKGROUND{0.5f, 0.5f, 0.5f, 1.0f};

    void SetUp() override {
        m_device = RenderDevice::CreateHeadless(WIDTH, HEIGHT);
        // A fatal failure here leaves SetUp early and googletest skips the test body, so tests
        // start with a non-null m_device.
        ASSERT_NE(m_device, nullptr);
        m_device->BeginFrame(BACKGROUND);
    }

    Painter& Paint() { return m_device->GetPainter(); }
    Color At(int x, int y) { return m_device->ReadPixel(x, y); }

    std::unique_ptr<RenderDevice> m_device;
};

}  // namespace engine::test
