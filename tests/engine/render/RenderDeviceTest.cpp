/*
 * Tests creating devices, clearing frames, reading pixels, saving screenshots and destroying
 * devices in awkward orders. Failed creation returns null and a failed screenshot returns false,
 * with a log line in both cases. The fixture tests start inside an open frame, while the plain
 * tests create their own devices so they can control size and lifetime.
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

using RenderDeviceHeadless = HeadlessCanvas;

TEST(RenderDevice, RefusesImpossibleSizes) {
    Log::CaptureBegin();
    EXPECT_EQ(RenderDevice::CreateHeadless(0, 10), nullptr);
    EXPECT_EQ(RenderDevice::CreateHeadless(10, -1), nullptr);
    EXPECT_EQ(RenderDevice::CreateHeadless(100000, 10), nullptr);
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("out of range"), std::string::npos);
}

TEST(RenderDevice, HeadlessHasTheLogicalSizeAndNoWindow) {
    auto device = RenderDevice::CreateHeadless(1280, 720);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Width(), 1280);
    EXPECT_EQ(device->Height(), 720);
    EXPECT_TRUE(device->IsHeadless());
    EXPECT_TRUE(device->IsSoftware());
    // At scale 1 window and logical coordinates coincide, so the conversion returns its input.
    EXPECT_EQ(device->PixelScale(), 1.0f);
    EXPECT_EQ(device->WindowToLogical({12.5f, 40}), (PointF{12.5f, 40}));
}

TEST_F(RenderDeviceHeadless, ClearsToTheFrameColour) {
    EXPECT_COLOR_NEAR(At(0, 0), BACKGROUND);
    EXPECT_COLOR_NEAR(At(WIDTH - 1, HEIGHT - 1), BACKGROUND);
    m_device->EndFrame();
    m_device->BeginFrame(RED);
    EXPECT_COLOR_NEAR(At(10, 10), RED);
}

TEST_F(RenderDeviceHeadless, PixelsOutsideTheTargetAreClear) {
    // Reads outside the target give a fixed clear colour, not the nearest edge pixel.
    EXPECT_EQ(At(-1, 0), Color::Clear());
    EXPECT_EQ(At(WIDTH, 0), Color::Clear());
    EXPECT_EQ(At(0, HEIGHT), Color::Clear());
}

TEST_F(RenderDeviceHeadless, ScreenshotIsAReadablePng) {
    Paint().FillRect({0, 0, 50, 50}, RED);
    m_device->EndFrame();
    const std::string path = ::testing::TempDir() + "render-device-shot.png";
    ASSERT_TRUE(m_device->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, WIDTH);
    EXPECT_EQ(loaded->h, HEIGHT);
    // The loaded surface's pixel format depends on the file, so converting fixes the byte order to
    // red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    // Rows are stepped by pitch because they may be padded; pixel (100, 100) lies outside the red
    // square.
    const std::uint8_t* far = bytes + 100 * rgba->pitch + 100 * 4;
    // Grey 0.5 is 127.5 in 8 bits, so either rounding is accepted.
    EXPECT_NEAR(far[0], 128, 1);
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());
}

TEST_F(RenderDeviceHeadless, ScreenshotToABadPathFails) {
    Log::CaptureBegin();
    EXPECT_FALSE(m_device->SaveScreenshot("/nonexistent-dir/shot.png"));
    std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("not written"), std::string::npos);
}

TEST(RenderDevice, TextureMayOutliveItsDevice) {
    auto device = RenderDevice::CreateHeadless(16, 16);
    ASSERT_NE(device, nullptr);
    const std::vector<std::uint8_t> pixels(4, 255);
    std::unique_ptr<Texture> texture = Texture::FromPixels(*device, 1, 1, pixels);
    ASSERT_NE(texture, nullptr);
    // SDL frees a renderer's textures along with it, so the wrapper must not free its own again
    // afterwards.
    device.reset();
    texture.reset();  // must not touch the destroyed renderer
    SUCCEED();
}

TEST(RenderDevice, DevicesMayOverlap) {
    auto first = RenderDevice::CreateHeadless(32, 32);
    auto second = RenderDevice::CreateHeadless(32, 32);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first.reset();
    // The second device has to keep working after the first is gone, which would fail if the first
    // tore down state they share.
    second->BeginFrame(RED);
    TextStyle style;
    second->GetPainter().DrawText("x", {0, 0}, style);  // text support outlives the first device
    second->EndFrame();
    EXPECT_COLOR_NEAR(second->ReadPixel(31, 31), RED);
}

}  // namespace
}  // namespace engine::test
