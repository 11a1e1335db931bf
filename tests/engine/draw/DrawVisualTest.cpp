/*
 * Draws one crowded scene using the sprite, line, particle, mask, label and light components
 * together, then checks the picture by probing pixels. Build sets up the scene through the Sprite
 * and Ball helpers, with sorting orders standing in for depth, and must run before Render. The
 * first test saves a screenshot, samples known world positions for rough colour and reads the draw
 * statistics. The second scans small areas around the star and the pop-up, where exact pixels are
 * hard to predict. Moving or recolouring something in Build can therefore break a probe further
 * down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "DrawFixture.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/draw/ParticleEmitter.hpp"
#include "engine/draw/SpriteMask.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/draw/WorldLabel.hpp"

namespace engine::test {
namespace {

// A level-like picture built in code: sky, hills, clouds, ground, both balls, a star with a
// burst, a laser between two posts, a half-open door behind its mask, a coin with its pop-up,
// and an evening light with a glow around the red ball.
class DrawVisual : public DrawFixture {
protected:
    // Size is in world units and position is local to the parent, if there is one. The returned
    // pointer lets the caller add gradient, outline or rotation afterwards.
    SpriteRenderer* Sprite(const std::string& name, Vector3 position, SpriteShape shape, Vector2 size, Color color,
                           int order, Object* parent = nullptr) {
        SpriteRenderer* s = Spawn(name, position, parent)->AddComponent<SpriteRenderer>();
        s->m_shape = shape;
        s->m_size = size;
        s->m_color = color;
        s->m_sortingOrder = order;
        return s;
    }

    // Stacks its parts by sorting order: body 10, eyes 11, pupils and shine 12. Both balls use the
    // same numbers, which works because they are 1 unit wide and 1.8 apart, so they never overlap.
    Object* Ball(const std::string& name, Vector3 position, Color light, Color body, Color dark) {
        SpriteRenderer* b = Sprite(name, position, SpriteShape::Circle, {1, 1}, light, 10);
        b->m_gradient = SpriteGradient::Radial;
        b->m_gradientColor = body;
        b->m_outlineColor = dark;
        b->m_outlineWidth = 0.07f;
        Object* ball = &b->GetObject();
        // Mirrors eye and pupil about the middle. Pupils sit at 0.2 and eyes at 0.17, so each
        // pupil looks 0.03 outwards.
        for (float side : {-1.0f, 1.0f}) {
            Sprite("eye", {0.17f * side, 0.1f, 0}, SpriteShape::Circle, {0.26f, 0.3f}, Color::White(), 11, ball);
            Sprite("pupil", {0.2f * side, 0.08f, 0}, SpriteShape::Circle, {0.12f, 0.15f}, {0.1f, 0.1f, 0.16f, 1}, 12,
                   ball);
        }
        Sprite("shine", {-0.2f, 0.27f, 0}, SpriteShape::Circle, {0.2f, 0.12f}, Color::White().WithAlpha(0.6f), 12, ball);
        return ball;
    }

    // Orders run from -100 for the sky to 30 for the coin's pop-up, so most parts could be spawned
    // in another sequence without changing the picture. The glow is an exception: it hangs on
    // m_red, which must already be set.
    void Build() {
        m_camera->SetBackgroundColor(Color::FromHex("#8FD3FF"));
        // At 18 x 10 units the sky fills the view, which is about 17.8 x 10, so the camera's
        // background colour should not show.
        SpriteRenderer* sky = Sprite("Sky", {0, 0, 0}, SpriteShape::Box, {18, 10}, Color::FromHex("#3E9BEA"), -100);
        sky->m_gradient = SpriteGradient::Vertical;
        sky->m_gradientColor = Color::FromHex("#CFF1FF");
        SpriteRenderer* sun = Sprite("Sun", {6.3f, 3.2f, 0}, SpriteShape::Circle, {1.6f, 1.6f},
                                     Color::FromHex("#FFF3A0"), -90);
        sun->m_gradient = SpriteGradient::Radial;
        sun->m_gradientColor = Color::FromHex("#FFC83A");
        // The first entry spells out std::tuple so that the bare braces after it take the same
        // type; the other loops below do likewise.
        for (auto [x, y, w] : {std::tuple{-5.5f, 3.4f, 2.6f}, {1.0f, 3.9f, 2.0f}, {3.8f, 2.6f, 1.6f}}) {
            // Both parts scale with w. For w = 2.6 the capsule is 2.6 x 0.99 and the puff 1.17
            // across, shifted 0.31 left and 0.36 up. They share order and colour, so which is
            // drawn first makes no difference.
            Sprite("Cloud", {x, y, 0}, SpriteShape::Capsule, {w, w * 0.38f}, Color::White(), -80);
            Sprite("Cloud Puff", {x - w * 0.12f, y + w * 0.14f, 0}, SpriteShape::Circle, {w * 0.45f, w * 0.45f},
                   Color::White(), -80);
        }
        for (auto [x, w, h] : {std::tuple{-6.0f, 7.0f, 4.0f}, {0.5f, 8.0f, 3.2f}, {7.0f, 6.0f, 4.4f}}) {
            // The circle is stretched to w x h around y = -3, so a hill's top lies at -3 + h / 2:
            // -1.0, -1.4 and -0.8. The sky probes of the glow check at y = -0.9 rely on the first
            // two staying below them.
            SpriteRenderer* hill = Sprite("Hill", {x, -3.0f, 0}, SpriteShape::Circle, {w, h}, Color::FromHex("#A6E07A"), -70);
            hill->m_gradient = SpriteGradient::Vertical;
            hill->m_gradientColor = Color::FromHex("#7CC95A");
        }
        for (auto [x, y, w] : {std::tuple{-5.0f, -3.6f, 8.2f}, {4.6f, -3.1f, 8.6f}}) {
            SpriteRenderer* dirt = Sprite("Ground", {x, y, 0}, SpriteShape::RoundedBox, {w, 2.8f},
                                          Color::FromHex("#C98A4B"), 0);
            dirt->m_gradient = SpriteGradient::Vertical;
            dirt->m_gradientColor = Color::FromHex("#9A5F2E");
            dirt->m_cornerRadius = 0.25f;
            // As a child of the dirt, the grass takes a local height: on the low ground -3.6 +
            // 1.25 puts its centre at -2.35 and its top at -2.1. The extra 0.2 of width makes it
            // overhang by 0.1 on both sides.
            SpriteRenderer* grass = Sprite("Grass", {0, 1.25f, 0}, SpriteShape::RoundedBox, {w + 0.2f, 0.5f},
                                           Color::FromHex("#8BE35F"), 1, &dirt->GetObject());
            grass->m_gradient = SpriteGradient::Vertical;
            grass->m_gradientColor = Color::FromHex("#4DB340");
            grass->m_outlineColor = Color::FromHex("#2F7D2A");
            grass->m_outlineWidth = 0.05f;
            grass->m_cornerRadius = 0.25f;
        }
        // With a radius of 0.5 the ball reaches down to -2.15, which sinks it 0.05 into the grass.
        m_red = Ball("Red Ball", {-4.2f, -1.65f, 0}, Color::FromHex("#FF8A7A"), Color::FromHex("#F0463C"),
                     Color::FromHex("#8E211B"));
        m_blue = Ball("Blue Ball", {-2.4f, -1.65f, 0}, Color::FromHex("#8CC4FF"), Color::FromHex("#3C8CF0"),
                      Color::FromHex("#1D4F99"));

        SpriteRenderer* star = Sprite("Star", {1.2f, 0.6f, 0}, SpriteShape::Star, {1.1f, 1.1f},
                                      Color::FromHex("#FFF06A"), 20);
        star->m_gradient = SpriteGradient::Radial;
        star->m_gradientColor = Color::FromHex("#FFC21C");
        star->m_outlineColor = Color::FromHex("#C27400");
        star->m_outlineWidth = 0.06f;
        star->GetTransform().SetLocalRotation(-8);
        ParticleEmitter* burst = Spawn("Star Burst", {1.2f, 0.6f, 0})->AddComponent<ParticleEmitter>();
        burst->m_sortingOrder = 21;
        burst->m_count = 28;
        burst->m_speedMin = 2.5f;
        burst->m_speedMax = 4.5f;
        burst->m_sizeStart = 0.22f;
        burst->m_sizeEnd = 0;
        burst->Restart();
        // Catches the burst in flight. In 0.16 s the set speeds alone cover 0.4 to 0.72 units,
        // about 29 to 52 px, which puts some particles beyond the star's outline.
        burst->Advance(0.16f);

        for (float x : {-7.4f, 2.9f}) {
            SpriteRenderer* post = Sprite("Laser Post", {x, -0.35f, 0}, SpriteShape::RoundedBox, {0.5f, 0.9f},
                                          Color::FromHex("#6B7A90"), 5);
            post->m_gradient = SpriteGradient::Horizontal;
            post->m_gradientColor = Color::FromHex("#46546A");
            post->m_outlineColor = Color::FromHex("#2A3344");
            post->m_outlineWidth = 0.05f;
        }
        LineRenderer* laser = Spawn("Laser")->AddComponent<LineRenderer>();
        laser->m_sortingOrder = 6;
        // The ends lie at the posts' x and within their height of -0.8 to 0.1. Since the laser's
        // order is 6 and the posts' is 5, the beam is drawn across them.
        const Vector3 beam[] = {{-7.4f, -0.15f, 0}, {-1.0f, 1.6f, 0}, {2.9f, -0.15f, 0}};
        laser->SetPositions(beam);
        laser->SetColors(Color::FromHex("#FF3355"), Color::FromHex("#FF7A3C"));
        laser->SetWidth(0.12f, 0.12f);

        Object* doorway = Spawn("Doorway", {7.2f, -0.6f, 0});
        Sprite("Frame", {0, 0, 0}, SpriteShape::RoundedBox, {1.5f, 2.2f}, Color::FromHex("#7A5A44"), 2, doorway)
            ->m_cornerRadius = 0.2f;
        // Centred at world y -0.6 + 0.9 = 0.3, the door reaches from -0.65 to 1.25, as if slid up
        // out of its frame.
        SpriteRenderer* door = Sprite("Door", {0, 0.9f, 0}, SpriteShape::RoundedBox, {1.2f, 1.9f},
                                      Color::FromHex("#FFB347"), 3, doorway);
        door->m_gradient = SpriteGradient::Vertical;
        door->m_gradientColor = Color::FromHex("#E07B1F");
        door->m_outlineColor = Color::FromHex("#8A4A10");
        door->m_outlineWidth = 0.06f;
        // Ties the door to the mask. The frame is left without this setting, so the mask does not
        // cut it.
        door->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
        // Spans world y -1.65 to 0.35, which leaves the door visible from -0.65 to 0.35 and hides
        // the part above.
        SpriteMask* opening = Spawn("Opening", {0, -0.05f, 0}, doorway)->AddComponent<SpriteMask>();
        opening->m_shape = SpriteShape::Box;
        opening->m_size = {1.3f, 2.0f};

        SpriteRenderer* coin = Sprite("Coin", {4.6f, -1.2f, 0}, SpriteShape::Circle, {0.6f, 0.6f},
                                      Color::FromHex("#FFE066"), 15);
        coin->m_gradient = SpriteGradient::Radial;
        coin->m_gradientColor = Color::FromHex("#F5B301");
        coin->m_outlineColor = Color::FromHex("#B07A00");
        coin->m_outlineWidth = 0.05f;
        WorldLabel* pop = Spawn("Coin Pop", {4.6f, -0.35f, 0})->AddComponent<WorldLabel>();
        pop->m_sortingOrder = 30;
        pop->SetText("<color=#FFE066>+5</color>");
        pop->m_size = 0.6f;

        // Colour times intensity comes to about (0.86, 0.88, 0.95). It has to stay below full
        // white: at full light no light layer is made, and the glow would have nothing to
        // brighten.
        Light2D* evening = Spawn("Global Light")->AddComponent<Light2D>();
        evening->SetLightType(Light2DType::Global);
        evening->SetColor(Color::FromHex("#E8ECFF"));
        evening->SetIntensity(0.95f);
        // Parented to the red ball at its centre, so the light moves with it.
        Light2D* glow = Spawn("Glow", {0, 0, 0}, m_red)->AddComponent<Light2D>();
        glow->SetColor(Color::FromHex("#FFE7C4"));
        glow->SetOuterRadius(2.4f);
    }

    // Points into the scene without owning the object, and stays null until Build has run.
    Object* m_red = nullptr;
    Object* m_blue = nullptr;
};

// These four tests compare channels instead of exact colours, since gradients and lights shift
// every value. The classes overlap: orange (1, 0.5, 0) is both reddish and yellowish, so a true
// result does not rule out a neighbour.
bool Reddish(const Color& c) { return c.r > 0.6f && c.r > c.g + 0.25f && c.r > c.b + 0.25f; }
bool Bluish(const Color& c) { return c.b > 0.55f && c.b > c.r + 0.2f; }
bool Greenish(const Color& c) { return c.g > 0.45f && c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
bool Yellowish(const Color& c) { return c.r > 0.6f && c.g > 0.45f && c.b < c.r - 0.3f; }

TEST_F(DrawVisual, ShowcaseSceneDrawsEveryKindWhereItStands) {
    Build();
    Render();
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "draw-showcase.png";
    // Asserted because file_size throws when the file is missing.
    ASSERT_TRUE(m_device->SaveScreenshot(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);

    EXPECT_TRUE(Bluish(At({0, 4.7f})));       // sky, top
    // The grass spans y -2.6 to -2.1 here, and x = -5.0 is clear of the ball's left edge at -4.7.
    EXPECT_TRUE(Greenish(At({-5.0f, -2.4f})));  // grass on the low ground
    EXPECT_GT(At({-5.0f, -4.0f}).r, At({-5.0f, -4.0f}).b + 0.2f);  // dirt below it
    EXPECT_TRUE(Reddish(At({-4.2f, -1.95f})));  // red ball, below its eyes
    EXPECT_TRUE(Bluish(At({-2.4f, -1.95f})));   // blue ball
    EXPECT_TRUE(Yellowish(At({1.2f, 0.45f})));  // star
    // Half way along the first stretch the beam's centre is at -0.15 + 1.75 / 2 = 0.725. The probe
    // is 0.025 below that, within the half width of 0.06.
    EXPECT_TRUE(Reddish(At({-4.2f, 0.7f})));    // on the laser's first stretch
    EXPECT_TRUE(Yellowish(At({4.6f, -1.2f})));  // coin
    EXPECT_FALSE(Bluish(At({7.2f, 0.2f})));     // the door shows inside its opening...
    EXPECT_TRUE(Bluish(At({7.2f, 1.3f})));      // ...and not above it, where the sky is

    // The glow: sky just left of the red ball is brighter than sky at the same height far away.
    const Color lit = At({-5.6f, -0.9f}), dim = At({-0.6f, -0.9f});
    // The lit point is about 1.59 units from the ball's centre, inside the glow's 2.4, and the dim
    // one about 3.68. Equal height matters because the sky is a vertical gradient and would differ
    // by itself.
    EXPECT_GT(lit.r + lit.g + lit.b, dim.r + dim.g + dim.b + 0.15f);

    const DrawStats& stats = m_draw.LastStats();
    EXPECT_TRUE(stats.lightLayer);
    // Counts the glow alone; the global light sets the base level and is not included.
    EXPECT_EQ(stats.lights, 1);
    EXPECT_EQ(stats.maskGroups, 1);

    // Not a blank frame: the picture has many colours.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 720; y += 9)
        for (int x = 0; x < 1280; x += 9) {
            const Color c = AtScreen(x, y);
            // Rounds each channel down to one of 32 steps, so tiny differences do not count as new
            // colours. The 9 px grid takes 143 x 80 samples.
            colours.insert({static_cast<int>(c.r * 31), static_cast<int>(c.g * 31), static_cast<int>(c.b * 31)});
        }
    EXPECT_GT(colours.size(), 60u);
}

TEST_F(DrawVisual, ParticlesAndPopUpAreOnScreen) {
    Build();
    Render();
    // Somewhere around the star, burst particles differ from what is under them.
    int changed = 0, yellowText = 0;
    const Vector2 star = m_camera->WorldToScreen({1.2f, 0.6f});
    const Vector2 pop = m_camera->WorldToScreen({4.6f, -0.35f});
    for (int dy = -60; dy <= 60; dy += 3)
        for (int dx = -60; dx <= 60; dx += 3) {
            const Color c = AtScreen(static_cast<int>(star.x) + dx, static_cast<int>(star.y) + dy);
            // Counts only outside the middle 80 px square. The star is 1.1 units wide, so it
            // reaches about 40 px from its centre, and yellow further out comes from something
            // else.
            if (std::abs(dx) > 40 || std::abs(dy) > 40) changed += Yellowish(c) ? 1 : 0;
            // Reuses the loop for a smaller block, 20 px to each side and 15 px up and down.
            // Integer division maps several dy values to one row, so yellowText counts samples,
            // some of them repeated, not distinct pixels.
            const Color t = AtScreen(static_cast<int>(pop.x) + dx / 3, static_cast<int>(pop.y) + dy / 4);
            yellowText += Yellowish(t) ? 1 : 0;
        }
    EXPECT_GT(changed, 5);
    EXPECT_GT(yellowText, 20);
}

}  // namespace
}  // namespace engine::test
