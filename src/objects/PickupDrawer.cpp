/*
 * Paints one pickup icon from the pose alone: the attachment picks the shape, and the track time
 * drives the bob, the glow and each shape's own motion. The glow and the icon share one pushed
 * transform, so whatever a branch scales or rotates is undone by the single pop.
 */
#include "objects/PickupDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

void PickupDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    const float clock = pose.trackTime;
    const std::string_view icon = pose.Attachment("icon");
    p.PushTransform();
    p.Translate(0, 0.06f * Wave(clock / 1.5f));
    Glow(p, {0, 0}, 0.6f, ink(Alpha(Hex("#FFF6C0"), 0.5f + 0.2f * Wave(clock / 1.5f))));
    if (icon == "coin") {
        // The absolute cosine keeps the width between 0.15 and 1, so the coin neither mirrors nor
        // vanishes: edge on it gives 0.15, face on 0.85 + 0.15 = 1.
        p.Scale(std::fabs(std::cos(clock * 2.2f)) * 0.85f + 0.15f, 1);  // turning
        Disc(p, {0, 0}, 0.36f, ink(Fill::Vertical(Hex("#E09A12"), Hex("#FFE27A"))), line, 0.04f);
        p.StrokeCircle({0, 0}, 0.26f, 0.03f, ink(Hex("#D08A10")));
        p.FillPolygon(StarShape({0, 0}, 0.15f, 0.07f, 5), ink(Hex("#FFF3B0")));
    } else if (icon == "magnet") {
        p.Rotate(-20 + 8 * Wave(clock));
        const auto shoe = HorseshoeShape({0, 0.05f}, 0.34f, 0.15f, -0.3f);
        Blob(p, shoe, ink(Fill::Vertical(Hex("#C8202E"), Hex("#FF5A60"))), line, 0.04f);
        for (float x : {-0.245f, 0.245f}) {
            const auto tip = RoundedBox({x, -0.33f}, 0.2f, 0.14f, 0.03f);
            Blob(p, tip, ink(Hex("#E8EEF5")), line, 0.035f);
        }
    } else {
        // Negative waves clamp to zero, so the heart swells and then rests at its normal size
        // instead of shrinking.
        const float beat = 1 + 0.08f * std::max(0.0f, Wave(clock * 1.2f));
        p.Scale(beat, beat);
        const auto heart = HeartShape({0, -0.02f}, 0.72f);
        Blob(p, heart, ink(Fill::Vertical(Hex("#D81B45"), Hex("#FF5C7A"))), line, 0.04f);
        p.FillEllipse({-0.14f, 0.12f}, 0.08f, 0.05f, ink(Color(1, 1, 1, 0.6f)));
    }
    p.PopTransform();
    Sparkle(p, {0.34f, 0.32f}, 0.07f * (0.5f + 0.5f * Wave(clock * 1.3f)), ink(Color::White()), clock * 60);
}

}  // namespace velspan
