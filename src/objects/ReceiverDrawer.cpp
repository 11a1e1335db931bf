/*
 * Paints a bracket and its crystal, with one value, lit, carrying the whole state from the pose's
 * animation to the picture. It sets the glow, the rays, the gem's colours and the strength of the
 * facet. The glow and rays come before the gem, which therefore covers their centre.
 */
#include "objects/ReceiverDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

void ReceiverDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    // Stays 0 for any animation other than the two tested below, which leaves the crystal dark.
    float lit = 0;
    if (pose.animation == "open") lit = EaseOut(pose.normalizedTime);
    else if (pose.animation == "close") lit = 1 - EaseOut(pose.normalizedTime);
    const float clock = pose.trackTime;
    // Bracket, then the crystal it holds.
    const auto base = RoundedBox({0, -0.38f}, 0.7f, 0.22f, 0.07f);
    Blob(p, base, ink(Fill::Vertical(Hex("#5A6378"), Hex("#8E97AE"))), line, 0.04f);
    for (float side : {-1.0f, 1.0f}) {
        const PointF arm[] = {{side * 0.2f, -0.3f}, {side * 0.33f, -0.3f}, {side * 0.36f, 0.1f}, {side * 0.26f, 0.12f}};
        Blob(p, arm, ink(Hex("#7C859C")), line, 0.035f);
    }
    if (lit > 0) {
        Glow(p, {0, 0.05f}, 0.75f * lit, ink(Alpha(Hex("#9CF6FF"), 0.9f)));
        for (int i = 0; i < 8; ++i) {
            // Eight rays stand 45 degrees apart, and adding the clock turns them all together.
            const float a = TAU * static_cast<float>(i) / 8 + clock;
            // The inner ends stay at radius 0.32 while the outer ends move with lit: half lit they
            // reach 0.42, fully lit 0.52.
            p.StrokeLine({std::cos(a) * 0.32f, 0.05f + std::sin(a) * 0.32f},
                         {std::cos(a) * (0.32f + 0.2f * lit), 0.05f + std::sin(a) * (0.32f + 0.2f * lit)}, 0.04f,
                         ink(Alpha(Hex("#E8FDFF"), lit)));
        }
    }
    const PointF gem[] = {{0, 0.36f}, {0.2f, 0.1f}, {0.14f, -0.2f}, {-0.14f, -0.2f}, {-0.2f, 0.1f}};
    const Color dim = Hex("#4C6C8C"), glow = Hex("#7FF2FF");
    // Both ends of the gradient blend from the dim shade to the bright one, so the gem keeps its
    // shading at every stage.
    Blob(p, gem, ink(Fill::Vertical(Mix(Darken(dim, 0.3f), glow, lit), Mix(dim, Lighten(glow, 0.6f), lit))), line, 0.035f);
    const PointF facet[] = {{0, 0.36f}, {0.06f, 0.08f}, {0, -0.2f}, {-0.06f, 0.08f}};
    p.FillPolygon(facet, ink(Color(1, 1, 1, 0.25f + 0.4f * lit)));
}

}  // namespace velspan
