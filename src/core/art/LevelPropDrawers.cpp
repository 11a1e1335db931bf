/*
 * Paints five level props from the pose alone, afresh on each call. The animation's name selects
 * the state, normalizedTime drives one-off motion such as opening or bursting, and trackTime
 * drives idle motion such as bobbing. Later shapes cover earlier ones, so the order of the calls
 * is the depth order. A pushed transform is popped before its Draw ends, and the early returns
 * come before the push, so the painter's transform stays balanced.
 */
#include "core/art/LevelPropDrawers.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/BallFrame.hpp"
#include "core/art/BallPainter.hpp"
#include "core/art/CritterParts.hpp"
#include "core/art/TeamColors.hpp"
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
    // The resting face: "on" and names not tested below keep the eyes shut.
    EyeMood mood = EyeMood::Shut;
    if (pose.animation == "hit") {
        // Squash swings between 0.07 and 0.17. The scale below widens the cloud as it flattens it:
        // at 0.12 it is 1.072 wide and 0.88 high.
        squish = 0.12f + 0.05f * Wave(clock * 2.5f);
        mood = EyeMood::Open;
    } else if (pose.animation == "off") {
        gather = 1 - EaseIn(u);
        mood = EyeMood::Hurt;
    } else if (pose.animation == "on") {
        // The overshoot swells the cloud to about 1.1 before it settles.
        gather = EaseOutBack(u);
    }
    if (gather <= 0.01f) return;
    // Clamped so that this overshoot doesn't pull the puffs closer than their resting places.
    // Scatter goes from 1.6 at gather 0 to 1 at gather 1; at 0.5 it is 1.3.
    const float scatter = 1 + 0.6f * (1 - Clamp01(gather));
    p.PushTransform();
    p.Translate(0, 0.04f * Wave(clock / 2.6f));
    p.Scale(1 + squish * 0.6f, 1 - squish);
    const Color line = ink(Hex("#5B6C9A"));
    // Puffs: one outline pass under all of them, then the fills, so the inside has no seams.
    const float PUFFS[][3] = {{-0.72f, -0.05f, 0.32f}, {-0.32f, 0.16f, 0.42f}, {0.18f, 0.2f, 0.46f},
                              {0.64f, 0.0f, 0.34f},   {-0.1f, -0.12f, 0.4f},  {0.4f, -0.12f, 0.3f}};
    const float size = std::max(0.0f, gather);
    for (const auto& puff : PUFFS) p.FillCircle({puff[0] * scatter, puff[1] * scatter}, puff[2] * size + 0.04f, line);
    for (const auto& puff : PUFFS)
        p.FillCircle({puff[0] * scatter, puff[1] * scatter}, puff[2] * size, ink(Fill::Vertical(Hex("#DCE6FF"), Hex("#FFFFFF"))));
    // Scaled only now, for the face. The puffs took size into their radii themselves, because
    // their centres must move outward while they shrink.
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

void ReceiverDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    // Brightness of the crystal, 0 to 1. It stays 0 for names other than "open" and "close", and
    // "close" mirrors "open": halfway through, opening has reached 0.75 and closing 0.25.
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
        // Glow and rays go down before the gem, so the crystal covers their middle.
        Glow(p, {0, 0.05f}, 0.75f * lit, ink(Alpha(Hex("#9CF6FF"), 0.9f)));
        for (int i = 0; i < 8; ++i) {
            // Adding the clock turns the rays slowly, one round per TAU of track time; their
            // length grows from 0 to 0.2 with lit.
            const float a = TAU * static_cast<float>(i) / 8 + clock;
            p.StrokeLine({std::cos(a) * 0.32f, 0.05f + std::sin(a) * 0.32f},
                         {std::cos(a) * (0.32f + 0.2f * lit), 0.05f + std::sin(a) * (0.32f + 0.2f * lit)}, 0.04f,
                         ink(Alpha(Hex("#E8FDFF"), lit)));
        }
    }
    const PointF gem[] = {{0, 0.36f}, {0.2f, 0.1f}, {0.14f, -0.2f}, {-0.14f, -0.2f}, {-0.2f, 0.1f}};
    const Color dim = Hex("#4C6C8C"), glow = Hex("#7FF2FF");
    // Both gradient ends move from dim to glowing by the same lit, so the gem brightens as a
    // whole.
    Blob(p, gem, ink(Fill::Vertical(Mix(Darken(dim, 0.3f), glow, lit), Mix(dim, Lighten(glow, 0.6f), lit))), line, 0.035f);
    const PointF facet[] = {{0, 0.36f}, {0.06f, 0.08f}, {0, -0.2f}, {-0.06f, 0.08f}};
    p.FillPolygon(facet, ink(Color(1, 1, 1, 0.25f + 0.4f * lit)));
}

void SpringDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    float stretch = 1;
    if (pose.animation == "animation") {
        const float u = pose.normalizedTime;
        // Squeezed by the ball, then flung out, ringing down to rest.
        const float t = u - 0.12f;
        // The two halves meet at 0.55 when u = 0.12, so the pad doesn't jump. The cosine then
        // carries it past rest, to about 1.2 near u = 0.25, and the exponential brings it within
        // 0.003 of 1 by the end.
        stretch = u < 0.12f ? 1 - 0.45f * EaseOut(u / 0.12f) : 1 - 0.45f * std::exp(-6 * t) * std::cos(t * 24);
    }
    const float height = 0.5f * std::max(0.3f, stretch);
    const auto foot = RoundedBox({0, 0.06f}, 0.8f, 0.12f, 0.05f);
    Blob(p, foot, ink(Fill::Vertical(Hex("#4A5268"), Hex("#7A84A0"))), line, 0.035f);
    std::vector<PointF> coil;
    constexpr int TURNS = 4;
    // Nine points zigzag upward from 0.12, the top of the foot. The last one sits at 0.12 +
    // height, inside the pad, which hides the coil's end.
    for (int i = 0; i <= TURNS * 2; ++i) coil.push_back({(i % 2 ? 0.26f : -0.26f), 0.12f + height * static_cast<float>(i) / (TURNS * 2)});
    // A wide dark stroke under a narrower light one makes an outlined wire.
    p.StrokePolyline(coil, 0.09f, line, false);
    p.StrokePolyline(coil, 0.05f, ink(Hex("#D5DCE8")), false);
    const auto pad = RoundedBox({0, 0.16f + height}, 0.86f, 0.16f, 0.07f);
    Blob(p, pad, ink(Fill::Vertical(Hex("#D6293A"), Hex("#FF6A6A"))), line, 0.04f);
    p.FillEllipse({-0.2f, 0.2f + height}, 0.14f, 0.03f, ink(Color(1, 1, 1, 0.5f)));
}

void BubbleDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    // With no animation playing there is no bubble at all.
    if (pose.animation.empty()) return;
    const Ink ink{pose.tint};
    const Color line = ink(Hex("#7A86B0"));
    const float u = pose.normalizedTime;
    const float dots[][3] = {{-0.55f, -0.55f, 0.07f}, {-0.4f, -0.35f, 0.1f}, {-0.22f, -0.12f, 0.13f}};
    for (int i = 0; i < 3; ++i) {
        // Each dot starts 0.08 after the one before and takes 0.15: 0 to 0.15, 0.08 to 0.23, 0.16
        // to 0.31. The trail thus grows toward the cloud, which starts at 0.3.
        const float s = EaseOutBack(Window(u, 0.08f * static_cast<float>(i), 0.08f * static_cast<float>(i) + 0.15f));
        if (s > 0) Disc(p, {dots[i][0], dots[i][1]}, dots[i][2] * s, ink(Color::White()), line, 0.03f);
    }
    const float grow = EaseOutBack(Window(u, 0.3f, 0.6f));
    if (grow <= 0) return;
    p.PushTransform();
    // From here on, coordinates are relative to the cloud's centre, so it grows from its middle
    // and carries the picture with it.
    p.Translate(0.15f, 0.35f);
    p.Scale(grow, grow);
    const float PUFFS[][3] = {{-0.3f, 0, 0.26f}, {0, 0.12f, 0.3f}, {0.3f, 0, 0.26f}, {0, -0.1f, 0.26f}};
    for (const auto& puff : PUFFS) p.FillCircle({puff[0], puff[1]}, puff[2] + 0.035f, line);
    for (const auto& puff : PUFFS) p.FillCircle({puff[0], puff[1]}, puff[2], ink(Color::White()));
    // Starts at 0.55, shortly before the cloud is done at 0.6, so the two motions overlap.
    const float pop = EaseOutBack(Window(u, 0.55f, 0.85f));
    const std::string_view think = pose.Attachment("think");
    if (pop > 0) {
        if (think == "heart") {
            Blob(p, HeartShape({0, 0}, 0.36f * pop), ink(Fill::Vertical(Hex("#D81B45"), Hex("#FF5C7A"))), ink(LINE), 0.03f);
        } else if (think == "home") {
            const PointF house[] = {{-0.16f, -0.15f}, {0.16f, -0.15f}, {0.16f, 0.05f}, {0, 0.2f}, {-0.16f, 0.05f}};
            Blob(p, house, ink(Hex("#FFB347")), ink(LINE), 0.03f);
            p.FillRect({-0.04f, -0.15f, 0.08f, 0.12f}, ink(Hex("#7A4B26")));
        } else {
            // Any attachment other than "heart" and "home", an empty one included, shows the star.
            Blob(p, StarShape({0, 0}, 0.24f * pop, 0.11f * pop, 5), ink(Fill::Vertical(Hex("#F5A300"), Hex("#FFE066"))), ink(LINE), 0.03f);
        }
    }
    p.PopTransform();
}

void TrappedBallDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const TeamColors team = TeamColors::For(pose.Attachment("color"));
    const float u = pose.normalizedTime, clock = pose.trackTime;
    const bool freed = pose.animation == "hit";
    // Only "blue" takes the blue look and any other colour the red one; the team's colours then
    // replace the body's.
    BallLook look = BallLookBook::Fallback(pose.Attachment("color") == "blue" ? "blue" : "red");
    look.body = team.main;
    look.bodyDark = team.dark;

    BallFrame frame;
    frame.clock = clock;
    frame.shadow = false;
    if (freed) {
        frame.mood = BallMood::Happy;
        frame.mouth = BallMouth::Open;
        // The hop peaks at 0.35 when u = 0.45 and lands at 0.8. The fade below starts at 0.7, so
        // the ball is already vanishing as it comes down.
        frame.offset.y = 0.35f * Hop(Window(u, 0.1f, 0.8f));
        frame.alpha = 1 - Window(u, 0.7f, 1);
        frame.sparkle = Bump(u, 0.1f, 1);
    } else {
        frame.mood = BallMood::Wide;
        frame.mouth = BallMouth::Oh;
        frame.hands = true;
        const float wave = Wave(clock * 2.2f);
        frame.handFront = {0.45f + 0.06f * wave, 0.3f};
        frame.handBack = {-0.5f, -0.1f};
        frame.sweat = 1;
        frame.offset.y = 0.03f * Wave(clock * 1.1f);
    }
    p.PushTransform();
    // The smaller scale is for the ball alone; the bubble below is drawn in the prop's own units.
    p.Scale(0.7f, 0.7f);
    BallPainter::Paint(p, look, frame, ink);
    p.PopTransform();
    // The bubble it is caught in, then its burst.
    if (!freed) {
        // Added to one radius and taken from the other, so the bubble wobbles between 0.52 and
        // 0.58 without seeming to grow. It is painted after the ball, so its pale film lies over
        // it.
        const float wob = 0.03f * Wave(clock * 0.9f);
        Oval(p, {0, 0}, 0.55f + wob, 0.55f - wob, ink(Color(0.75f, 0.9f, 1, 0.22f)), ink(Color(0.55f, 0.8f, 1, 0.9f)), 0.035f);
        p.FillEllipse({-0.22f, 0.28f}, 0.12f, 0.06f, ink(Color(1, 1, 1, 0.7f)));
        p.FillCircle({0.3f, -0.25f}, 0.04f, ink(Color(1, 1, 1, 0.6f)));
    } else {
        // Ring and drops start at the bubble's 0.55 radius, so the burst carries on from the
        // intact bubble. Their width and alpha reach 0 at u = 0.4, well before the ball has faded.
        const float fade = 1 - Window(u, 0, 0.4f);
        p.StrokeCircle({0, 0}, 0.55f + 0.4f * EaseOut(u), 0.05f * fade, ink(Color(0.6f, 0.85f, 1, fade)));
        for (int i = 0; i < 8; ++i) {
            const float a = TAU * static_cast<float>(i) / 8;
            const float d = 0.55f + 0.45f * EaseOut(Window(u, 0, 0.5f));
            p.FillCircle({std::cos(a) * d, std::sin(a) * d}, 0.05f * fade, ink(Color(0.7f, 0.9f, 1, fade)));
        }
    }
}

}  // namespace velspan
