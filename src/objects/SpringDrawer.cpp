/*
 * Works out one coil height from the bounce's progress, then stacks foot, coil and pad on it so
 * that the parts stay joined.
 */
#include "objects/SpringDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

void SpringDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    float stretch = 1;
    if (pose.animation == "animation") {
        const float u = pose.normalizedTime;
        // Squeezed by the ball, then flung out, ringing down to rest.
        const float t = u - 0.12f;
        // Given that EaseOut ends at 1, both halves give 1 - 0.45 = 0.55 at u 0.12, so the motion
        // does not jump there. By u 1 the ringing has decayed to under 0.003.
        stretch = u < 0.12f ? 1 - 0.45f * EaseOut(u / 0.12f) : 1 - 0.45f * std::exp(-6 * t) * std::cos(t * 24);
    }
    const float height = 0.5f * std::max(0.3f, stretch);
    const auto foot = RoundedBox({0, 0.06f}, 0.8f, 0.12f, 0.05f);
    Blob(p, foot, ink(Fill::Vertical(Hex("#4A5268"), Hex("#7A84A0"))), line, 0.035f);
    std::vector<PointF> coil;
    constexpr int TURNS = 4;
    // Nine points alternate sides, from the foot's top at 0.12 up to 0.12 + height. The pad's
    // underside lies at 0.08 + height, so it hides the last point.
    for (int i = 0; i <= TURNS * 2; ++i) coil.push_back({(i % 2 ? 0.26f : -0.26f), 0.12f + height * static_cast<float>(i) / (TURNS * 2)});
    p.StrokePolyline(coil, 0.09f, line, false);
    p.StrokePolyline(coil, 0.05f, ink(Hex("#D5DCE8")), false);
    const auto pad = RoundedBox({0, 0.16f + height}, 0.86f, 0.16f, 0.07f);
    Blob(p, pad, ink(Fill::Vertical(Hex("#D6293A"), Hex("#FF6A6A"))), line, 0.04f);
    p.FillEllipse({-0.2f, 0.2f + height}, 0.14f, 0.03f, ink(Color(1, 1, 1, 0.5f)));
}

}  // namespace velspan
