/*
 * Composes a play screen from sprites, skeletons and canvases, then checks that its layers reach
 * the picture in the right order and colours. Build makes the world, a HUD canvas at order 0 and a
 * popup canvas at order 10. The test draws the screen twice, with the popup off and then on, and
 * compares the same world points to measure the dimming. Further points are read on the popup
 * itself. The sample points are worked out by hand from the layout numbers, so moving or resizing
 * an element means checking the points that rely on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "VisualSceneFixture.hpp"

namespace velspan::test {
namespace {

Color Hex(const char* hex) { return Color::FromHex(hex); }

// A play screen put together from the real parts: a bright level with ground blocks, both balls
// in several catalogue skins and a monster, the play HUD, and a skin popup open over it all on
// a canvas of its own.
class VisualCheck : public VisualSceneFixture {
protected:
    static constexpr Vector2 PANEL_SIZE{580, 430};
    // Relative to the panel's centre, like its children. The caption's top is at -45 + 22 = -23
    // and the avatar stage's bottom at 85 - 80 = 5, so -2 falls in the bare gap between them.
    static constexpr Vector2 PANEL_PLAIN{0, -2};  // a point of the panel nothing else covers
    // Tied to the ball placed in BuildWorld, whose centre is at y = -2.5 + 0.575 = -1.925.
    static constexpr Vector2 RED_BALL{-6.2f, -1.9f};  // red-classic, a world point on its body

    void BuildWorld() {
        m_camera->SetBackgroundColor(Hex("#BFE9FF"));
        auto* sky = Sprite("Sky", {0, 0, 0}, SpriteShape::Box, {18, 10}, Hex("#4FB4F5"), -100);
        sky->m_gradient = engine::SpriteGradient::Vertical;
        sky->m_gradientColor = Hex("#D9F5FF");
        auto* sun = Sprite("Sun", {-1.2f, 3.3f, 0}, SpriteShape::Circle, {1.5f, 1.5f}, Hex("#FFF6B0"), -95);
        sun->m_gradient = engine::SpriteGradient::Radial;
        sun->m_gradientColor = Hex("#FFD84A");
        // Just the first entry names std::tuple; it fixes the element type that the bare braces
        // after it convert to. The loops below use the same form.
        for (auto [x, y, w] : {std::tuple{-5.2f, 2.4f, 2.4f}, {2.6f, 3.0f, 2.0f}, {6.6f, 1.9f, 1.7f}}) {
            Sprite("Cloud", {x, y, 0}, SpriteShape::Capsule, {w, w * 0.36f}, Color::White(), -90);
            Sprite("Cloud Puff", {x - w * 0.1f, y + w * 0.15f, 0}, SpriteShape::Circle, {w * 0.46f, w * 0.46f},
                   Color::White(), -90);
        }
        for (auto [x, w, h] : {std::tuple{-5.5f, 7.5f, 3.8f}, {1.5f, 8.5f, 3.0f}, {7.5f, 6.0f, 4.2f}}) {
            // Each hill is centred at the low floor's top edge, y = -2.6, so its lower half lies
            // behind the ground blocks, which have a higher sorting order.
            auto* hill = Sprite("Hill", {x, -2.6f, 0}, SpriteShape::Circle, {w, h}, Hex("#B4EA86"), -80);
            hill->m_gradient = engine::SpriteGradient::Vertical;
            hill->m_gradientColor = Hex("#86D264");
        }
        // Ground blocks: the low floor left and right, a raised step in the middle, one ledge.
        for (auto [x, y, w, h] : {std::tuple{-5.6f, -3.9f, 7.0f, 2.6f}, {0.2f, -3.6f, 4.6f, 3.2f},
                                  {5.8f, -3.9f, 6.8f, 2.6f}, {3.9f, 0.1f, 2.8f, 0.7f}}) {
            auto* dirt = Sprite("Ground", {x, y, 0}, SpriteShape::RoundedBox, {w, h}, Hex("#D8975A"), 0);
            dirt->m_gradient = engine::SpriteGradient::Vertical;
            dirt->m_gradientColor = Hex("#A8673A");
            dirt->m_outlineColor = Hex("#7A4524");
            dirt->m_outlineWidth = 0.05f;
            dirt->m_cornerRadius = 0.22f;
            // A child of the block, so y counts from the block's centre. With h = 2.6 the strip's
            // middle is at 1.22 and its top at 1.43, 0.13 above the dirt, and it overhangs each
            // side by 0.08.
            auto* grass = Sprite("Grass", {0, h * 0.5f - 0.08f, 0}, SpriteShape::RoundedBox, {w + 0.16f, 0.42f},
                                 Hex("#8DEB5C"), 1, &dirt->GetObject());
            grass->m_gradient = engine::SpriteGradient::Vertical;
            grass->m_gradientColor = Hex("#4FBF3F");
            grass->m_outlineColor = Hex("#2F8A2A");
            grass->m_outlineWidth = 0.05f;
            grass->m_cornerRadius = 0.2f;
        }
        for (float x : {1.0f, 1.7f, 2.4f, 3.1f}) {
            // The coins run from x = 2.55 to 4.65 above the ledge. Order 5 puts them behind the
            // balls standing there, which have order 10.
            auto* coin = Sprite("Coin", {x + 1.55f, 1.15f, 0}, SpriteShape::Circle, {0.42f, 0.42f}, Hex("#FFE45C"), 5);
            coin->m_gradient = engine::SpriteGradient::Radial;
            coin->m_gradientColor = Hex("#F2AE00");
            coin->m_outlineColor = Hex("#B77C00");
            coin->m_outlineWidth = 0.04f;
        }
        // Balls stand on the grass: the body (radius 0.5 a unit of scale) rests at y = -0.5.
        const float floorTop = -3.9f + 1.3f + 0.1f, stepTop = -3.6f + 1.6f + 0.1f, ledgeTop = 0.1f + 0.35f + 0.1f;
        // Scaled by 1.15 the body radius is 0.575, so each ball's origin goes that far above its
        // surface. The surfaces are taken 0.1 above the dirt, which sinks the balls 0.03 into the
        // grass.
        const float s = 1.15f;
        Skeleton("ball", "red-classic", {-6.2f, floorTop + 0.5f * s, 0}, s, 10);
        Skeleton("ball", "blue-classic", {-4.7f, floorTop + 0.5f * s, 0}, s, 10);
        Skeleton("ball", "red-frog", {-0.6f, stepTop + 0.5f * s, 0}, s, 10);
        Skeleton("ball", "blue-tiger", {0.9f, stepTop + 0.5f * s, 0}, s, 10);
        Skeleton("ball", "red-king", {3.4f, ledgeTop + 0.5f * s, 0}, s, 10);
        Skeleton("ball", "blue-robot", {4.5f, ledgeTop + 0.5f * s, 0}, s, 10);
        Skeleton("monster-walk", "", {6.6f, floorTop + 0.6f, 0}, 1.1f, 9);
    }

    void BuildHud() {
        Object* hud = MakeCanvas("HUD", 0);
        // Coins, top left: a pill with the coin and the count.
        Object* coins = Element("Coins", hud, {0, 1}, {150, -52}, {240, 64});
        // A corner radius of 32 is half the height of 64, which rounds the ends fully into a pill.
        Look(coins, SpriteShape::RoundedBox, Hex("#1F4E8C").WithAlpha(0.55f), NONE, 32, 3,
             Color::White().WithAlpha(0.8f));
        Look(Element("Coin Icon", coins, {0, 0.5f}, {34, 0}, {52, 52}), SpriteShape::Circle, Hex("#FFE45C"),
             Hex("#F2AE00"), 0, 4, Hex("#B77C00"));
        Object* count = Element("Count", coins, {0, 0.5f}, {140, 0}, {160, 60});
        m_coins = Text(count, "1,250", 34, Color::White(), Hex("#17345E"));
        // Level, top centre.
        Object* level = Element("Level", hud, {0.5f, 1}, {0, -50}, {300, 64});
        Text(level, "LEVEL 12", 40, Color::White(), Hex("#1F4E8C"));
        // Pause, top right.
        Object* pause = Element("Pause", hud, {1, 1}, {-60, -56}, {84, 84});
        Look(pause, SpriteShape::RoundedBox, Hex("#FFC94A"), Hex("#FF9A1F"), 22, 4, Hex("#B8620A"));
        pause->AddComponent<engine::Button>()->m_pressedScale = 0.92f;
        for (float x : {-12.0f, 12.0f})
            Look(Element("Bar", pause, {0.5f, 0.5f}, {x, 0}, {14, 40}), SpriteShape::RoundedBox, Color::White(), NONE,
                 5)->SetRaycastTarget(false);
        // Pads: left and right bottom left, jump bottom right.
        Pad(hud, "Left", {0, 0}, {110, 100}, 90);
        Pad(hud, "Right", {0, 0}, {270, 100}, -90);
        Pad(hud, "Jump", {1, 0}, {-120, 110}, 0);
    }

    // The triangle points up when unturned, as for Jump; positive degrees turn it anticlockwise,
    // so 90 points left and -90 right. The arrow is no raycast target, so presses on it are left
    // to the pad's button.
    void Pad(Object* hud, const std::string& name, Vector2 anchor, Vector2 at, float arrowTurn) {
        Object* pad = Element(name, hud, anchor, at, {132, 132});
        Look(pad, SpriteShape::Circle, Color::White().WithAlpha(0.45f), NONE, 0, 5, Color::White().WithAlpha(0.9f));
        pad->AddComponent<engine::Button>()->m_pressedScale = 0.9f;
        Object* arrow = Element("Arrow", pad, {0.5f, 0.5f}, {0, 2}, {54, 46});
        arrow->GetTransform().SetLocalRotation(arrowTurn);
        Look(arrow, SpriteShape::Triangle, Hex("#1F4E8C").WithAlpha(0.75f))->SetRaycastTarget(false);
    }

    void BuildPopup() {
        m_popup = MakeCanvas("Popup", 10);
        // At alpha 0.55 this layer keeps 45% of what is behind it and adds a fixed dark blue. The
        // brightness limits in the test follow from that, so change them together.
        Look(Stretched("Dim", m_popup), SpriteShape::Box, Color{0.02f, 0.05f, 0.12f, 0.55f});
        Object* panel = Element("Panel", m_popup, {0.5f, 0.5f}, {0, -10}, PANEL_SIZE);
        Look(panel, SpriteShape::RoundedBox, Hex("#FFFBEF"), Hex("#FFE7B8"), 40, 7, Hex("#E59A3A"));
        // Anchored to the panel's top edge, so half the ribbon stands above it. The panel's centre
        // is at y = -10 and its half height is 215, which puts the ribbon's middle at canvas y =
        // 205, where the test samples it.
        Object* ribbon = Element("Title", panel, {0.5f, 1}, {0, 0}, {380, 80});
        Look(ribbon, SpriteShape::RoundedBox, Hex("#FF8A5C"), Hex("#F0573C"), 28, 5, Hex("#B23A22"));
        Text(ribbon, "NEW SKIN!", 44, Color::White(), Hex("#9E2E1A"));
        Object* stage = Element("Avatar", panel, {0.5f, 0.5f}, {0, 85}, {340, 160});
        Look(stage, SpriteShape::RoundedBox, Hex("#CDEFFF"), Hex("#9ED8FA"), 26, 4, Hex("#6FB5E0"));
        for (auto [x, skin] : {std::tuple{-70.0f, "red-king"}, {70.0f, "blue-king"}}) {
            Object* holder = Element(skin, stage, {0.5f, 0.5f}, {x, 0}, {158, 158});
            // Switched off while the fields are filled in, as in Skeleton(): the state is built
            // from them on activation, so values set on an active object would come too late.
            holder->SetActive(false);
            auto* ball = holder->AddComponent<engine::SkeletonGraphic>();
            ball->m_skeletonName = "ball";
            ball->m_initialSkin = skin;
            ball->m_initialAnimation = "idle";
            ball->m_loop = true;
            ball->SetRaycastTarget(false);
            holder->SetActive(true);
        }
        Object* line = Element("Caption", panel, {0.5f, 0.5f}, {0, -45}, {480, 44});
        Text(line, "Royal Pair unlocked!", 30, Hex("#8A4B16"));
        // The buttons sit at panel y = -140, canvas y = -150. Equip spans x from -238 to -18 and
        // Later from 18 to 238, so the test's points at -200 and 200 hit them near their outer
        // ends, away from the centred text.
        PopupButton(panel, "Equip", "EQUIP", {-128, -140}, Hex("#72E06A"), Hex("#2FAE4A"), Hex("#1E7A33"));
        PopupButton(panel, "Later", "LATER", {128, -140}, Hex("#FFD15A"), Hex("#FFA324"), Hex("#B8650A"));
    }

    void PopupButton(Object* panel, const std::string& name, const std::string& text, Vector2 at, Color top,
                     Color bottom, Color edge) {
        Object* b = Element(name, panel, {0.5f, 0.5f}, at, {220, 86});
        Look(b, SpriteShape::RoundedBox, top, bottom, 30, 5, edge);
        b->AddComponent<engine::Button>()->m_pressedScale = 0.94f;
        Text(b, text, 36, Color::White(), edge);
    }

    void Build() {
        BuildWorld();
        BuildHud();
        BuildPopup();
    }

    // Null until BuildPopup has run; the test switches this root on and off to compare the two
    // pictures.
    Object* m_popup = nullptr;
    engine::Label* m_coins = nullptr;
};

// A plain sum of the channels from 0 to 3, with no weighting for the eye; it is used just for
// ratios between two readings of one point.
float Brightness(const Color& c) { return c.r + c.g + c.b; }
bool Near(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}
bool Reddish(const Color& c) { return c.r > 0.55f && c.r > c.g + 0.25f && c.r > c.b + 0.25f; }

TEST_F(VisualCheck, PlayScreenWithOpenPopupRendersEveryLayer) {
    Build();
    // The world and HUD alone first, to measure what the popup's dim layer does to them.
    m_popup->SetActive(false);
    Render();
    const Color skyTop = AtWorld({6.0f, 4.8f});
    const Color redBall = AtWorld(RED_BALL);
    // Inside the left block's dirt, below its grass. It also clears the HUD: the Right pad ends at
    // pixel 336, which is about x = -4.2 in the world.
    const Color groundBare = AtWorld({-3.0f, -4.6f});
    EXPECT_GT(skyTop.b, 0.8f);
    EXPECT_GT(skyTop.b, skyTop.r + 0.3f);
    EXPECT_TRUE(Reddish(redBall)) << redBall.r << " " << redBall.g << " " << redBall.b;
    EXPECT_GT(groundBare.r, groundBare.b + 0.2f);

    m_popup->SetActive(true);
    Render();
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "visual-check.png";
    // An assert, not an expectation: file_size below throws if the picture was never written.
    ASSERT_TRUE(m_device->SaveScreenshot(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 20000u);
    std::error_code ec;
    // With an error code passed in, a failed copy neither throws nor fails the test; the copy is a
    // convenience for looking at the result.
    std::filesystem::copy_file(shot, "/tmp/visual-check.png", std::filesystem::copy_options::overwrite_existing, ec);

    // The dim layer darkens the world but keeps its colours readable.
    const Color skyDim = AtWorld({6.0f, 4.8f});
    // The sky's brightness is about 1.98, so dimming gives 0.45 * 1.98 + 0.10, about 0.99, under
    // the limit of about 1.19.
    EXPECT_LT(Brightness(skyDim), Brightness(skyTop) * 0.6f);
    EXPECT_GT(skyDim.b, skyDim.r);
    const Color redDim = AtWorld(RED_BALL);
    // The fixed 0.10 that the dim layer adds weighs more on a darker pixel than on the sky, so the
    // limit here is 0.7.
    EXPECT_LT(Brightness(redDim), Brightness(redBall) * 0.7f);
    // The dim colour is bluish and narrows the gap: red must have led blue by about 0.12
    // beforehand, which the Reddish lead of 0.25 covers.
    EXPECT_GT(redDim.r, redDim.b);

    // The panel's cream at its centre, the title ribbon, the two buttons and a king skin's gold.
    const Color panel = AtCanvas({PANEL_PLAIN.x, PANEL_PLAIN.y - 10});
    // The expected cream is about halfway between the panel's two gradient colours, as the sampled
    // point is close to its middle height.
    EXPECT_TRUE(Near(panel, Hex("#FFF2D5"), 0.12f)) << panel.r << " " << panel.g << " " << panel.b;
    EXPECT_TRUE(Reddish(AtCanvas({-150, 205})));
    const Color equip = AtCanvas({-200, -150});
    EXPECT_GT(equip.g, equip.r + 0.2f);
    const Color later = AtCanvas({200, -150});
    EXPECT_GT(later.r, later.b + 0.4f);

    // Not a blank frame: the picture has many colours.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 720; y += 8)
        for (int x = 0; x < 1280; x += 8) {
            const Color c = m_device->ReadPixel(x, y);
            // Channels are cut to 32 levels so that tiny shading differences count as one colour:
            // 0.50 and 0.51 both become 15. The grid reads 160 by 90 points.
            colours.insert({static_cast<int>(c.r * 31), static_cast<int>(c.g * 31), static_cast<int>(c.b * 31)});
        }
    EXPECT_GT(colours.size(), 80u);
}

}  // namespace
}  // namespace velspan::test
