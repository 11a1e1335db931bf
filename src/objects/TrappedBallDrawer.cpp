/*
 * Paints a small ball and its bubble from the pose, with "hit" choosing the freed state and
 * anything else the trapped one. That choice first fills the frame given to the shared ball
 * painter, then selects a whole or a bursting bubble. The bubble is painted last, so its
 * translucent film lies over the ball.
 */
#include "objects/TrappedBallDrawer.hpp"

#include <cmath>

#include "ball/art/BallFrame.hpp"
#include "ball/art/BallLook.hpp"
#include "ball/art/BallPainter.hpp"
#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "core/art/TeamColors.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

void TrappedBallDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const TeamColors team = TeamColors::For(pose.Attachment("color"));
    const float u = pose.normalizedTime, clock = pose.trackTime;
    const bool freed = pose.animation == "hit";
    // The fallback look knows two names here, so anything but blue starts from red; the team
    // colours then replace both body shades.
    BallLook look = BallLookBook::Fallback(pose.Attachment("color") == "blue" ? "blue" : "red");
    look.body = team.main;
    look.bodyDark = team.dark;

    BallFrame frame;
    frame.clock = clock;
    frame.shadow = false;
    if (freed) {
        frame.mood = BallMood::Happy;
        frame.mouth = BallMouth::Open;
        // The bounds overlap on purpose of timing: the hop spans 0.1 to 0.8 of the clip and the
        // fade starts at 0.7, before the hop is over.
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
    // The scale covers the ball alone; it is popped before the bubble, whose sizes are unscaled.
    p.Scale(0.7f, 0.7f);
    BallPainter::Paint(p, look, frame, ink);
    p.PopTransform();
    // The bubble it is caught in, then its burst.
    if (!freed) {
        const float wob = 0.03f * Wave(clock * 0.9f);
        // Opposite signs squash one axis as the other stretches: wob 0.03 gives radii of 0.58 and
        // 0.52.
        Oval(p, {0, 0}, 0.55f + wob, 0.55f - wob, ink(Color(0.75f, 0.9f, 1, 0.22f)), ink(Color(0.55f, 0.8f, 1, 0.9f)), 0.035f);
        p.FillEllipse({-0.22f, 0.28f}, 0.12f, 0.06f, ink(Color(1, 1, 1, 0.7f)));
        p.FillCircle({0.3f, -0.25f}, 0.04f, ink(Color(1, 1, 1, 0.6f)));
    } else {
        const float fade = 1 - Window(u, 0, 0.4f);
        p.StrokeCircle({0, 0}, 0.55f + 0.4f * EaseOut(u), 0.05f * fade, ink(Color(0.6f, 0.85f, 1, fade)));
        for (int i = 0; i < 8; ++i) {
            const float a = TAU * static_cast<float>(i) / 8;
            // Eight droplets start on the bubble's 0.55 edge and fly out towards 1.0, shrinking
            // and fading together.
            const float d = 0.55f + 0.45f * EaseOut(Window(u, 0, 0.5f));
            p.FillCircle({std::cos(a) * d, std::sin(a) * d}, 0.05f * fade, ink(Color(0.7f, 0.9f, 1, fade)));
        }
    }
}

}  // namespace velspan
