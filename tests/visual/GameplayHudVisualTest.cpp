#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "core/GameAssetManager.hpp"
#include "engine/render/Color.hpp"

namespace fs = std::filesystem;

namespace {

// The real game, headless, plays level 1 from its replay for 240 steps (red has taken both its
// stars and stands at its home, the right button still held) and saves the frame; the picture
// is kept for a person to look at. The checks read colours where the HUD puts its parts.
class GameplayHudVisual : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("velspan-hud-visual-" + std::to_string(::getpid()));
    fs::path shot = fs::temp_directory_path() / "velspan-gameplay-hud.png";
    void SetUp() override {
        fs::remove_all(dir);
        velspan::ResetGameStatics();
    }
    void TearDown() override {
        velspan::ResetGameStatics();
        fs::remove_all(dir);
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    engine::Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
        Uint8 r, g, b, a;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), m_surface->format, &r, &g, &b, &a);
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    SDL_Surface* m_surface = nullptr;
};

TEST_F(GameplayHudVisual, TheLevelScreenShowsItsHudAndThePressedPad) {
    std::string error;
    auto options = velspan::ParseAppOptions(
        {"--headless", "--data-dir", dir.string(), "--replay",
         std::string(VELSPAN_SOURCE_DIR) + "/assets/levels/replays/level-1.replay", "--max-steps", "240", "--screenshot",
         shot.string()},
        error);
    ASSERT_TRUE(options) << error;
    velspan::App app(std::move(*options));
    app.Run();  // a step limit short of the win: the run reports a failed expectation
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(m_surface->w, 1280);
    std::printf("gameplay HUD picture: %s\n", shot.string().c_str());

    auto yellow = [](engine::Color c) { return c.r > 0.85f && c.g > 0.6f && c.b < 0.45f; };
    auto red = [](engine::Color c) { return c.r > 0.7f && c.g < 0.45f && c.b < 0.45f; };
    auto green = [](engine::Color c) { return c.g > 0.6f && c.r < 0.6f && c.b < 0.5f; };
    auto dark = [](engine::Color c) { return c.r < 0.35f && c.g < 0.35f && c.b < 0.45f; };
    EXPECT_TRUE(yellow(At(1240, 30))) << "pause button";
    EXPECT_TRUE(yellow(At(1135, 30))) << "restart button";
    EXPECT_TRUE(red(At(50, 42))) << "heart in the hearts pill";
    EXPECT_TRUE(dark(At(170, 30))) << "hearts pill";
    EXPECT_TRUE(yellow(At(240, 44))) << "coin in the coins pill";
    EXPECT_TRUE(green(At(560, 96))) << "full health bar";
    EXPECT_TRUE(red(At(581, 146))) << "red star icon, shown once a red point is counted";
    const engine::Color blueSlot = At(698, 146);
    EXPECT_FALSE(blueSlot.r < 0.45f && blueSlot.g > 0.7f && blueSlot.b > 0.9f) << "blue star icon: no blue point yet";
    // The pad, tinted for the driven red ball: left at rest, right held down (darker).
    const engine::Color left = At(70, 590), right = At(270, 590), ground = At(640, 600);
    EXPECT_GT(left.r - left.g, ground.r - ground.g) << "left pad button, red over the ground";
    EXPECT_LT(right.r, left.r) << "the held right button shows its press";
}

}  // namespace
