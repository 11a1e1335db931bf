/*
 * Paints the frame in layers, back to front: panel, pale inner field, sparkles, then a pulsing
 * badge chosen by the animation name. Motion depends only on the pose's track time, so the drawer
 * keeps no state between calls.
 */
#include "rewards/TryFrameDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

void TryFrameDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    // Colours go through ink so that the pose's tint reaches them; a colour passed without it
    // would ignore the tint.
    const Color line = ink(LINE);
    const float clock = pose.trackTime;
    // Any other animation name gets the video badge.
    const bool free = pose.animation == "Free-form";
    const auto panel = RoundedBox({0, 0}, 2.2f, 1.5f, 0.22f);
    Blob(p, panel, ink(Fill::Vertical(Hex("#8F7BFF"), Hex("#D3C8FF"))), line, 0.05f);
    const auto inner = RoundedBox({0, 0.04f}, 1.96f, 1.2f, 0.16f);
    p.FillPolygon(inner, ink(Alpha(Color::White(), 0.35f)));
    for (int i = 0; i < 5; ++i) {
        // Hash01 of the index fixes each sparkle's phase and place, so they twinkle without
        // wandering.
        const float tw = 0.5f + 0.5f * Wave(clock * 0.8f, 1, Hash01(i));
        Sparkle(p, {-0.95f + 1.9f * Hash01(i + 2), -0.5f + 1.0f * Hash01(i + 8)}, 0.06f * tw, ink(Color::White()), tw * 40);
    }
    // The badge at the bottom.
    const float pulse = 1 + 0.07f * Wave(clock * 1.5f);
    p.PushTransform();
    // Moves to the middle of the panel's lower edge (half of its 1.5 height), so the badge
    // straddles that edge. Scaling after the move makes it pulse about its own centre.
    p.Translate(0, -0.75f);
    p.Scale(pulse, pulse);
    const auto badge = RoundedBox({0, 0}, 0.9f, 0.34f, 0.17f);
    Blob(p, badge, ink(free ? Fill::Vertical(Hex("#22A85A"), Hex("#5EE08C")) : Fill::Vertical(Hex("#E0452E"), Hex("#FF8A5C"))),
         line, 0.04f);
    if (free) {
        const PointF tick[] = {{-0.12f, 0.0f}, {-0.03f, -0.09f}, {0.14f, 0.09f}};
        p.StrokePolyline(tick, 0.07f, ink(Color::White()), false);
    } else {
        const auto screen = RoundedBox({0, 0}, 0.36f, 0.22f, 0.05f);
        p.FillPolygon(screen, ink(Color::White()));
        const PointF play[] = {{-0.05f, -0.07f}, {0.08f, 0.0f}, {-0.05f, 0.07f}};
        p.FillPolygon(play, ink(Hex("#E0452E")));
    }
    p.PopTransform();
}

}  // namespace velspan
