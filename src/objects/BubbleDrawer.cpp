/*
 * Draws a thought bubble as one timed sequence over normalizedTime: three dots, then the cloud,
 * then the symbol inside it. The stages overlap slightly, and each grows with EaseOutBack. The
 * whole drawing is recomputed from the pose at each call, with no state kept between frames.
 */
#include "objects/BubbleDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

void BubbleDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    if (pose.animation.empty()) return;
    const Ink ink{pose.tint};
    const Color line = ink(Hex("#7A86B0"));
    const float u = pose.normalizedTime;
    const float dots[][3] = {{-0.55f, -0.55f, 0.07f}, {-0.4f, -0.35f, 0.1f}, {-0.22f, -0.12f, 0.13f}};
    for (int i = 0; i < 3; ++i) {
        // Each dot starts 0.08 after the one before and takes 0.15: the windows are 0 to 0.15,
        // 0.08 to 0.23 and 0.16 to 0.31.
        const float s = EaseOutBack(Window(u, 0.08f * static_cast<float>(i), 0.08f * static_cast<float>(i) + 0.15f));
        if (s > 0) Disc(p, {dots[i][0], dots[i][1]}, dots[i][2] * s, ink(Color::White()), line, 0.03f);
    }
    const float grow = EaseOutBack(Window(u, 0.3f, 0.6f));
    // Leaving here, before PushTransform, keeps the push and pop paired.
    if (grow <= 0) return;
    p.PushTransform();
    p.Translate(0.15f, 0.35f);
    p.Scale(grow, grow);
    const float PUFFS[][3] = {{-0.3f, 0, 0.26f}, {0, 0.12f, 0.3f}, {0.3f, 0, 0.26f}, {0, -0.1f, 0.26f}};
    // The outlines of all puffs are laid down before any fill, so the fills cover the lines where
    // puffs overlap and only the outer rim remains.
    for (const auto& puff : PUFFS) p.FillCircle({puff[0], puff[1]}, puff[2] + 0.035f, line);
    for (const auto& puff : PUFFS) p.FillCircle({puff[0], puff[1]}, puff[2], ink(Color::White()));
    // The symbol starts at 0.55, shortly before the cloud is full at 0.6.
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
            // Any other value, including a missing attachment, ends up as the star.
            Blob(p, StarShape({0, 0}, 0.24f * pop, 0.11f * pop, 5), ink(Fill::Vertical(Hex("#F5A300"), Hex("#FFE066"))), ink(LINE), 0.03f);
        }
    }
    p.PopTransform();
}

}  // namespace velspan
