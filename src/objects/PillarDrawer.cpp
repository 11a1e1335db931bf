/*
 * Paints a glowing column from the pose, back to front: halo, stone body, bands, cracks, molten
 * top, then embers. One pulsing heat value feeds the halo's size, the body's upper colour and the
 * cracks, so they brighten together. The embers run on the track time alone and keep no state.
 */
#include "objects/PillarDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {
constexpr float WIDTH = 0.9f, HEIGHT = 2.0f;  // standing on the origin
}  // namespace

void PillarDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(Hex("#5A1408"));
    const float t = pose.trackTime;
    const float heat = 0.5f + 0.5f * Wave(t, 0.8f);
    Glow(p, {0, HEIGHT * 0.55f}, 0.9f + 0.1f * heat, ink(Alpha(Hex("#FF7A2E"), 0.35f)));
    const auto column = RoundedBox({0, HEIGHT * 0.5f}, WIDTH, HEIGHT, 0.2f);
    Blob(p, column, ink(Fill::Vertical(Hex("#B21E16"), Mix(Hex("#FF7A2E"), Hex("#FFA048"), heat))), line, 0.06f);
    // Stone bands, darker, with glowing cracks between them.
    for (float y : {0.45f, 1.05f, 1.6f}) {
        // Each band is 0.12 high and centred on y, so y 0.45 covers 0.39 to 0.51. It is inset 0.05
        // on both sides to stay off the outline.
        p.FillRoundedRect({-WIDTH * 0.5f + 0.05f, y - 0.06f, WIDTH - 0.1f, 0.12f}, 0.05f, ink(Alpha(Hex("#5A1408"), 0.35f)));
    }
    const PointF crack[] = {{-0.2f, 0.2f}, {-0.05f, 0.55f}, {-0.15f, 0.85f}, {0.05f, 1.2f}, {-0.05f, 1.45f}, {0.15f, 1.8f}};
    const Color hot = Mix(Hex("#FFB347"), Hex("#FFF3A0"), heat);
    // The wide translucent stroke goes down first, so it shows as a glowing rim around the thin
    // hot one.
    p.StrokePolyline(crack, 0.09f, ink(Alpha(Hex("#FF5A1F"), 0.7f)), false);
    p.StrokePolyline(crack, 0.04f, ink(hot), false);
    const PointF crack2[] = {{0.22f, 0.35f}, {0.12f, 0.65f}, {0.25f, 0.95f}};
    p.StrokePolyline(crack2, 0.04f, ink(Alpha(hot, 0.8f)), false);
    // The molten top.
    Oval(p, {0, HEIGHT - 0.12f}, WIDTH * 0.4f, 0.12f, ink(Fill::Vertical(Hex("#FF9A2E"), Hex("#FFF0A0"))),
         ink(Alpha(Hex("#FF5A1F"), 0.8f)), 0.03f);
    p.FillRoundedRect({-WIDTH * 0.5f + 0.1f, 0.15f, 0.08f, HEIGHT - 0.45f}, 0.04f, ink(Alpha(Color::White(), 0.18f)));
    // Embers rising off the top, drifting and fading.
    for (int i = 0; i < 5; ++i) {
        // The remainder wraps at 1, which sends an ember back to the top of the pillar once its
        // climb ends; the hash staggers the starts.
        const float rise = std::fmod(t * 0.7f + Hash01(i), 1.0f);
        const float x = (Hash01(i + 3) - 0.5f) * 0.6f + 0.1f * Wave(t, 0.9f, Hash01(i + 7));
        const float fade = 1 - rise;
        // Height, size and opacity all follow rise: at 0.5 an ember sits 0.45 above the top, with
        // radius 0.04 and half opacity.
        p.FillCircle({x, HEIGHT + rise * 0.9f}, 0.05f * fade + 0.015f, ink(Alpha(Mix(Hex("#FFE36B"), Hex("#FF5A1F"), rise), fade)));
    }
}

}  // namespace velspan
