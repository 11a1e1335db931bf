/*
 * Builds two galleries of level pieces from their templates, steps the game, draws a frame
 * offscreen and reads pixels back at known world points. Placement and sampling use the same
 * coordinates, so a piece that is moved needs its sample points moved with it. Setup brings the
 * drawers, device and camera; a test then places pieces, steps, renders and samples, in that
 * order, because a sample shows the last rendered frame. The last test compares two such frames to
 * see motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "../objects/ObjectsFixture.hpp"
#include "app/GameAreas.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/draw/DrawSystem.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan::testing {
namespace {

using engine::Color;
using engine::Vector2;

// The shipped pieces of the laser, water, carrier and hazard families, placed from their
// templates on a floor with a shelf, run for a second of game time and drawn headless at
// 1280 x 720 through the game's skeleton drawers. The picture is kept for a person to look at.
class LevelPiecesVisual : public ObjectsFixture {
protected:
    static constexpr float FLOOR = -4;  // top of the floor
    static constexpr float SHELF = 0;   // top of the middle shelf

    void SetUp() override {
        ObjectsFixture::SetUp();
        RegisterSkeletonDrawers(m_drawers);
        m_device = engine::RenderDevice::CreateHeadless(1280, 720);
        ASSERT_NE(m_device, nullptr);
        engine::Object* cameraObject = Runtime().CreateObject("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 0.5f, -10});
        m_camera = cameraObject->AddComponent<engine::Camera2D>();
        m_camera->SetOrthographicSize(6.5f);
        m_camera->SetBackgroundColor(Color::FromHex("#BFE9FF"));
    }

    // The sprite takes the block's own size, so the drawn top lies at centre.y + size.y / 2: the
    // gallery floor is centred at -5 and 2 high, which puts its top at -4, the value of FLOOR.
    engine::SpriteRenderer* Ground(Vector2 centre, Vector2 size) {
        engine::Object* block = Block(GameConstant::TAG_GROUND, centre, size);
        auto* dirt = block->AddComponent<engine::SpriteRenderer>();
        dirt->m_shape = engine::SpriteShape::RoundedBox;
        dirt->m_size = size;
        dirt->m_color = Color::FromHex("#B9834F");
        dirt->m_gradient = engine::SpriteGradient::Vertical;
        dirt->m_gradientColor = Color::FromHex("#8A5A33");
        dirt->m_outlineColor = Color::FromHex("#4E3824");
        dirt->m_outlineWidth = 0.06f;
        return dirt;
    }

    // A piece standing still where a moving one would start its path.
    static std::function<void(nlohmann::json&)> Still(const std::string& type, Vector2 at) {
        // Both path points are the same, so the piece has nowhere to travel and the saw's samples
        // keep to its own centre.
        return Field(type, "m_path", nlohmann::json::array({{at.x, at.y, 0}, {at.x, at.y, 0}}));
    }
    static std::function<void(nlohmann::json&)> Turned(float degrees) {
        return [degrees](nlohmann::json& top) { top["transform"]["rotation"] = degrees; };
    }

    void BuildGallery() {
        Ground({0, FLOOR - 1}, {26, 2});
        Ground({-3, SHELF - 0.4f}, {5, 0.8f});
        // Floor row.
        Place("fan", {-10.5f, FLOOR});
        Place("laser-red", {-8.5f, FLOOR});
        Place("laser-receiver", {-8.5f, FLOOR + 3});
        Place("water-blue", {-4.5f, FLOOR});
        // The upright red projector fires straight up, so 135 degrees counter-clockwise aims this
        // one down and left at 45 degrees: from x -2.2 it drops 3.2 units to floor height at x
        // -5.4, on the blue pool's side.
        Place("laser-blue", {-2.2f, FLOOR + 3.2f}, Turned(135));
        Place("water-red", {-1.2f, FLOOR});
        Place("box", {1.6f, FLOOR + 0.8f});
        Place("spike-strip", {5.2f, FLOOR});
        Place("pillar", {9.5f, FLOOR});
        // Shelf and above.
        Place("mace", {-4.5f, SHELF + 4.8f});
        Place("laser-green", {-1.2f, SHELF}, Turned(-60));
        Place("mirror", {1.5f, SHELF + 1.7f});
        Place("mine-cart", {2.5f, SHELF});
        Place("saw", {-9.5f, 3.5f}, Still("ObjectSaw", {-9.5f, 3.5f}));
        Place("island", {-1.5f, 4.8f}, Still("ObjectIsland", {-1.5f, 4.8f}));
        Place("cloud", {5, 4.6f});
        Place("spike-fall", {9.5f, 6.4f});
    }

    void Render() {
        m_draw.DrawFrame(*m_device, Runtime());
        m_device->EndFrame();
    }
    // Works on the frame last drawn, so call Render after any step; the screen position is cut to
    // whole pixels.
    Color At(Vector2 world) {
        const Vector2 s = m_camera->WorldToScreen(world);
        return m_device->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    engine::SkeletonDrawerRegistry m_drawers;
    // Declared after m_drawers, which it refers to: members are built in this order and destroyed
    // in reverse, so the registry outlives its binder.
    engine::SkeletonDrawerRegistry::Binder m_drawerBinder{m_drawers};
    engine::DrawSystem m_draw;
    std::unique_ptr<engine::RenderDevice> m_device;
    engine::Camera2D* m_camera = nullptr;
};

TEST_F(LevelPiecesVisual, ThePiecesDrawWithTheirArt) {
    BuildGallery();
    Steps(50);  // a second: the beams traced, the pools frozen, the idle loops under way
    Render();
    const std::string shot = (std::filesystem::temp_directory_path() / "velspan-level-pieces.png").string();
    ASSERT_TRUE(m_device->SaveScreenshot(shot));
    std::printf("level pieces picture: %s\n", shot.c_str());

    auto hot = [](Color c) { return c.r > 0.7f && c.g < 0.65f && c.b < 0.35f; };
    auto dark = [](Color c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.35f; };
    auto ice = [](Color c) { return c.r > 0.6f && c.g > 0.8f && c.b > 0.9f; };
    auto slate = [](Color c) { return c.r < 0.5f && c.b > c.r && c.b < 0.7f; };
    EXPECT_TRUE(hot(At({9.82f, FLOOR + 1.3f}))) << "the hot pillar glows";
    EXPECT_TRUE(dark(At({-9.5f, 3.5f}))) << "the saw's hub";
    // Keep this point under the floor's top: the sky colour, about 0.75, 0.91, 1.0, would satisfy
    // ice as well.
    EXPECT_TRUE(ice(At({-4.5f, FLOOR - 0.2f}))) << "the cold beam froze the blue pool";
    const Color pool = At({-1.2f, FLOOR - 0.7f});
    EXPECT_TRUE(pool.r > 0.7f && pool.g < 0.5f) << "the red pool is red";
    const Color lens = At({-8.5f + 0.12f, FLOOR + 0.2f});
    EXPECT_GT(lens.r, lens.g + 0.2f) << "the red projector's lens";
    // Halfway between projector and receiver and 0.15 beside the axis. Bare sky has more blue than
    // red, so the check fails when no beam is drawn here.
    const Color halo = At({-8.5f + 0.15f, FLOOR + 1.5f});
    EXPECT_GT(halo.r, halo.b) << "the red beam's halo beside its core";
    EXPECT_TRUE(slate(At({-10.5f + 0.66f, FLOOR + 0.19f}))) << "the fan's housing";
    EXPECT_TRUE(dark(At({-4.5f, SHELF + 4.8f - 0.9f - 0.38f}))) << "the mace's iron ball";
}

// The switches, mechanisms and pickups on the same floor, for a person to look at and for their
// main colours.
TEST_F(LevelPiecesVisual, TheSwitchPiecesDrawWithTheirArt) {
    Ground({0, FLOOR - 1}, {26, 2});
    Ground({4, SHELF - 0.4f}, {6, 0.8f});
    Place("lever", {-10, FLOOR});
    Place("lever-left", {-8, FLOOR});
    Place("plate", {-5.5f, FLOOR});
    Place("button-red", {-3, FLOOR + 0.2f});
    Place("button-blue", {-1, FLOOR + 0.2f});
    Place("door", {1.5f, FLOOR});
    Place("turnstile", {5, FLOOR + 1.9f});
    Place("elevator", {9, FLOOR});
    Place("rail-lift", {-7, 2});
    for (int i = 0; i < 4; ++i) Place("coin", {2.2f + 1.0f * static_cast<float>(i), SHELF + 0.8f});
    Place("ad-coin", {-3, 3.5f});
    Place("free-pickup", {-0.5f, 3.5f});
    Place("chest", {6.5f, SHELF});
    Steps(50);
    Render();
    const std::string shot = (std::filesystem::temp_directory_path() / "velspan-switch-pieces.png").string();
    ASSERT_TRUE(m_device->SaveScreenshot(shot));
    std::printf("switch pieces picture: %s\n", shot.c_str());

    // Both points assume the bar stands upright at rest: they lie 0.75 and 0.4 above the point
    // where the turnstile was placed.
    const Color band = At({5, FLOOR + 1.9f + 0.75f}), bar = At({5.08f, FLOOR + 1.9f + 0.4f});
    EXPECT_TRUE(band.r > 0.9f && band.g > 0.85f && band.b > 0.7f) << "a light band on the turnstile bar";
    EXPECT_TRUE(bar.r > 0.7f && bar.g < 0.6f && bar.b < 0.35f) << "the turnstile bar";
    const Color plate = At({-5.5f + 0.66f, FLOOR + 0.25f});
    EXPECT_TRUE(plate.r > 0.8f && plate.g > 0.5f && plate.b < 0.5f) << "the plate's top";
}

// The idle loops move: a saw blade turns and fan blades spin between two frames.
TEST_F(LevelPiecesVisual, TheSawAndTheFanMoveWhileIdle) {
    BuildGallery();
    Steps(10);
    // Reads 48 points, 7.5 degrees apart, round a circle; i = 12 is a quarter turn, straight above
    // the centre. The colours are copied out, so a later frame leaves them unchanged.
    auto sample = [this](Vector2 centre, float radius) {
        std::vector<Color> ring;
        for (int i = 0; i < 48; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 48;
            ring.push_back(At({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}));
        }
        return ring;
    };
    // Counts the points whose three channel differences add up to more than 0.1, so tiny shading
    // shifts are ignored. a and b must be equally long; the loop is bounded by a alone.
    auto changed = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.1f) ++n;
        return n;
    };
    Render();
    const auto saw = sample({-9.5f, 3.5f}, 0.7f), fan = sample({-10.5f, FLOOR + 0.56f}, 0.4f);
    // With 50 steps to a second, this is 0.06 s of game time between the two frames.
    Steps(3);
    Render();
    // Still gives the saw no path to travel, so the change comes from its turning: at least 5 of
    // the 48 points must differ.
    EXPECT_GT(changed(saw, sample({-9.5f, 3.5f}, 0.7f)), 4) << "the teeth moved round";
    EXPECT_GT(changed(fan, sample({-10.5f, FLOOR + 0.56f}, 0.4f)), 2) << "the blades turned";
}

}  // namespace
}  // namespace velspan::testing
