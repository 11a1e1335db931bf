/*
 * Draws a shot in flight or its burst, chosen by the animation name; a name other than "fx_enemi"
 * gives the fireball. The burst runs on normalizedTime and fades out, while the flight flickers on
 * trackTime.
 */
#include "objects/BulletDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

void BulletDrawer::Draw(engine::Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color hot = Hex("#FF7A2E"), core = Hex("#FFE066");
    p.PushTransform();
    if (pose.Attachment("dir") == "down") p.Rotate(-90);  // the tail points up, the shot falls
    if (pose.animation == "fx_enemi") {
        const float u = pose.normalizedTime, fade = 1 - EaseIn(u);
        const float r = 0.15f + 0.4f * EaseOut(u);
        p.StrokeCircle({0, 0}, r, 0.08f * fade, ink(Alpha(core, fade)));
        for (int i = 0; i < 8; ++i) {
            // Eight sparks stand 45 degrees apart, turned by 0.3 radians, and move out from 0.1 to
            // 0.55, where the ring's radius ends too.
            const float a = TAU * static_cast<float>(i) / 8 + 0.3f;
            const float d = 0.1f + 0.45f * EaseOut(u);
            const PointF at{std::cos(a) * d, std::sin(a) * d};
            p.FillCircle(at, 0.06f * fade, ink(Alpha(i % 2 ? hot : core, fade)));
        }
        p.FillCircle({0, 0}, 0.18f * (1 - u), ink(Alpha(Color::White(), fade)));
    } else {
        const float t = pose.trackTime;
        // Counting down paints the far end first, so nearer puffs lie on top. Puff 4 sits at x 0.5
        // with radius 0.038 and alpha 0.17; puff 1 at x 0.2 with 0.122 and 0.68.
        for (int i = 4; i >= 1; --i) {  // the trail, flickering
            const float k = static_cast<float>(i);
            const float wob = 0.03f * std::sin(t * 25 + k * 1.7f);
            p.FillCircle({0.1f + 0.1f * k, wob}, 0.15f - 0.028f * k, ink(Alpha(hot, 0.85f - 0.17f * k)));
        }
        Glow(p, {0, 0}, 0.35f, ink(Alpha(hot, 0.5f)));
        p.FillCircle({0, 0}, 0.16f, ink(hot));
        p.FillCircle({-0.02f, 0.02f}, 0.1f, ink(core));
        p.FillCircle({-0.05f, 0.05f}, 0.04f, ink(Color(1, 1, 1, 0.9f)));
    }
    p.PopTransform();
}

}  // namespace velspan
