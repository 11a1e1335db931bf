/*
 * Paints a wrapped gift that either wobbles on the running clock or, for "open", bursts once along
 * the animation's normalized time. Two values steer the unwrapping: pop throws the lid and bow
 * away and spreads the light, while fade makes the gift vanish. Any animation name other than
 * "open" gets the idle look.
 */
#include "rewards/CoverDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

void CoverDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color paper = Hex("#8B5CF6"), ribbon = Hex("#FFD23F");
    const float u = pose.normalizedTime, clock = pose.trackTime;
    const bool opening = pose.animation == "open";
    const float pop = opening ? EaseOut(Window(u, 0.25f, 0.7f)) : 0;
    const float fade = opening ? 1 - Window(u, 0.55f, 1) : 1;
    // The opening shake dies out by u = 0.3, just as pop starts to lift the lid at 0.25.
    const float wobble = opening ? 9 * Wave(u * 5) * (1 - Window(u, 0.2f, 0.3f)) : 3 * Wave(clock / 1.4f);
    // A second ink whose alpha also carries the fade, so box, ribbon and lid vanish together; glow
    // and sparkles use the plain ink and fade or shrink by themselves.
    const Ink faded{{ink.tint.r, ink.tint.g, ink.tint.b, ink.tint.a * fade}};

    p.PushTransform();
    p.Rotate(wobble);
    p.Translate(0, opening ? 0 : 0.03f * std::fabs(Wave(clock / 1.4f)));
    const auto box = RoundedBox({0, -0.18f}, 0.9f, 0.66f, 0.08f);
    Blob(p, box, faded(Fill::Vertical(Darken(paper, 0.2f), Lighten(paper, 0.15f))), faded(LINE), 0.045f);
    const PointF down[] = {{-0.08f, -0.5f}, {0.08f, -0.5f}, {0.08f, 0.14f}, {-0.08f, 0.14f}};
    Blob(p, down, faded(ribbon), faded(LINE), 0.025f);
    for (const PointF dot : {PointF{-0.3f, -0.3f}, PointF{-0.22f, -0.05f}, PointF{0.25f, -0.32f}, PointF{0.3f, -0.06f}})
        p.FillCircle(dot, 0.035f, faded(Color(1, 1, 1, 0.5f)));
    if (opening) Glow(p, {0, 0.15f}, 0.8f * pop, ink(Alpha(Hex("#FFF3B0"), fade)));
    // Lid and bow fly off.
    p.PushTransform();
    // At rest the lid is centred on the box's top edge (-0.18 + 0.33 = 0.15); at pop = 1 it has
    // moved 0.5 sideways and 0.8 up.
    p.Translate(0.5f * pop, 0.15f + 0.8f * pop);
    p.Rotate(-35 * pop);
    const auto lid = RoundedBox({0, 0}, 1.0f, 0.2f, 0.06f);
    Blob(p, lid, faded(Fill::Vertical(paper, Lighten(paper, 0.25f))), faded(LINE), 0.045f);
    const PointF band[] = {{-0.08f, -0.1f}, {0.08f, -0.1f}, {0.08f, 0.1f}, {-0.08f, 0.1f}};
    Blob(p, band, faded(ribbon), faded(LINE), 0.025f);
    for (float side : {-1.0f, 1.0f}) {
        const PointF loop[] = {{0, 0.1f}, {side * 0.22f, 0.3f}, {side * 0.26f, 0.16f}, {side * 0.12f, 0.08f}};
        Blob(p, loop, faded(Fill::Vertical(Darken(ribbon, 0.15f), Lighten(ribbon, 0.2f))), faded(LINE), 0.028f);
    }
    Disc(p, {0, 0.12f}, 0.05f, faded(ribbon), faded(LINE), 0.025f);
    p.PopTransform();
    p.PopTransform();
    if (opening) {
        // Drawn after both transforms are popped, so the ring doesn't wobble. Its radius grows
        // from 0.2 to 0.8 with pop.
        for (int i = 0; i < 8; ++i) {
            const float a = TAU * static_cast<float>(i) / 8;
            const float d = 0.2f + 0.6f * pop;
            Sparkle(p, {std::cos(a) * d, 0.1f + std::sin(a) * d}, 0.09f * Bump(u, 0.3f, 1), ink(Hex("#FFE066")), u * 120);
        }
    }
}

}  // namespace velspan
