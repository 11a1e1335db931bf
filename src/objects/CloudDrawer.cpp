/*
 * Draws the cloud with its face, in a pose picked by the animation name: squashed for "hit",
 * scattering for "off", gathering for "on", and calm with shut eyes for other names. Two values
 * steer it, gather for size and spread and squish for the flattening. The puffs come first and the
 * face last, on top.
 */
#include "objects/CloudDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::EyeMood;
using critter::LINE;

void CloudDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const float u = pose.normalizedTime, clock = pose.trackTime;
    // Puffs scatter and shrink as the cloud goes ("off") and gather back ("on"); no fading,
    // so the overlapping puffs never show through each other.
    float gather = 1, squish = 0;
    EyeMood mood = EyeMood::Shut;
    if (pose.animation == "hit") {
        squish = 0.12f + 0.05f * Wave(clock * 2.5f);
        mood = EyeMood::Open;
    } else if (pose.animation == "off") {
        gather = 1 - EaseIn(u);
        mood = EyeMood::Hurt;
    } else if (pose.animation == "on") {
        gather = EaseOutBack(u);
    }
    // At the end of "off" gather reaches 0 and nothing is drawn. The return stands before
    // PushTransform, so the stack stays balanced.
    if (gather <= 0.01f) return;
    // A gather of 0.5 puts the puffs at 1.3 times their distance. EaseOutBack runs past 1, and the
    // clamp stops that overshoot from pulling the puffs closer than their normal places.
    const float scatter = 1 + 0.6f * (1 - Clamp01(gather));
    p.PushTransform();
    p.Translate(0, 0.04f * Wave(clock / 2.6f));
    // Widening by part of the squash suggests volume: a squish of 0.12 gives about 1.07 in width
    // and 0.88 in height.
    p.Scale(1 + squish * 0.6f, 1 - squish);
    const Color line = ink(Hex("#5B6C9A"));
    // Puffs: one outline pass under all of them, then the fills, so the inside has no seams.
    const float PUFFS[][3] = {{-0.72f, -0.05f, 0.32f}, {-0.32f, 0.16f, 0.42f}, {0.18f, 0.2f, 0.46f},
                              {0.64f, 0.0f, 0.34f},   {-0.1f, -0.12f, 0.4f},  {0.4f, -0.12f, 0.3f}};
    const float size = std::max(0.0f, gather);
    for (const auto& puff : PUFFS) p.FillCircle({puff[0] * scatter, puff[1] * scatter}, puff[2] * size + 0.04f, line);
    for (const auto& puff : PUFFS)
        p.FillCircle({puff[0] * scatter, puff[1] * scatter}, puff[2] * size, ink(Fill::Vertical(Hex("#DCE6FF"), Hex("#FFFFFF"))));
    // The face shrinks with the puffs through the transform. It is applied only now because the
    // puffs already scale their own radii, and their centres must spread, not shrink.
    p.Scale(size, size);
    p.FillEllipse({-0.35f, 0.38f}, 0.16f, 0.07f, ink(Color(1, 1, 1, 0.9f)));
    critter::Eye(p, {-0.18f, 0.02f}, 0.075f, {0, 0.3f}, mood, ink);
    critter::Eye(p, {0.18f, 0.02f}, 0.075f, {0, 0.3f}, mood, ink);
    p.FillEllipse({-0.34f, -0.1f}, 0.07f, 0.04f, ink(Color(1.0f, 0.55f, 0.68f, 0.5f)));
    p.FillEllipse({0.34f, -0.1f}, 0.07f, 0.04f, ink(Color(1.0f, 0.55f, 0.68f, 0.5f)));
    if (pose.animation == "hit")
        Oval(p, {0, -0.14f}, 0.04f, 0.05f, ink(Hex("#6E1836")), ink(LINE), 0.018f);
    else
        critter::Smile(p, {0, -0.12f}, 0.12f, 1, ink);
    p.PopTransform();
}

}  // namespace velspan
