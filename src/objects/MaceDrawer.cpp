/*
 * Draws the mace head around the origin, back to front: a ring of spikes, the ball over their
 * bases, then the shine, rivets and face. The pose supplies just a tint and a clock, and the clock
 * moves nothing but the eyes.
 */
#include "objects/MaceDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::EyeMood;
using critter::LINE;

namespace {
constexpr int SPIKES = 10;
}  // namespace

void MaceDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    const float t = pose.trackTime;
    for (int i = 0; i < SPIKES; ++i) {
        // The half step turns the ring so that no spike points straight sideways: the first stands
        // at 18 degrees and the rest follow 36 apart. Their bases at 0.42 lie under the ball's
        // 0.52 radius.
        const float a = TAU * (static_cast<float>(i) + 0.5f) / SPIKES;
        const PointF dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        const PointF spike[] = {{dir.x * 0.42f + side.x * 0.13f, dir.y * 0.42f + side.y * 0.13f},
                                {dir.x * 0.76f, dir.y * 0.76f},
                                {dir.x * 0.42f - side.x * 0.13f, dir.y * 0.42f - side.y * 0.13f}};
        Blob(p, spike, ink(Fill::Vertical(Hex("#6E778A"), Hex("#D2D8E2"))), line, 0.035f);
    }
    Disc(p, {0, 0}, 0.52f, ink(Fill::Vertical(Hex("#2F3442"), Hex("#6E778A"))), line, 0.05f);
    p.FillEllipse({-0.18f, 0.22f}, 0.16f, 0.09f, ink(Alpha(Color::White(), 0.35f)));
    // Rivets round the rim.
    for (int i = 0; i < 6; ++i) {
        const float a = TAU * static_cast<float>(i) / 6 + 0.3f;
        p.FillCircle({std::cos(a) * 0.42f, std::sin(a) * 0.42f}, 0.035f, ink(Hex("#9AA3B4")));
    }
    // The scowl: eyes darting side to side, a grim mouth.
    const float look = std::sin(t * 1.7f) > 0 ? 0.6f : -0.6f;
    // Both eyes share one look, which jumps from side to side about every 1.85 s (pi / 1.7)
    // without a glide.
    critter::Eye(p, {-0.17f, 0.06f}, 0.12f, {look, -0.2f}, EyeMood::Angry, ink, 1);
    critter::Eye(p, {0.17f, 0.06f}, 0.12f, {look, -0.2f}, EyeMood::Angry, ink, -1);
    critter::Smile(p, {0, -0.22f}, 0.26f, -0.06f, ink);
}

}  // namespace velspan
