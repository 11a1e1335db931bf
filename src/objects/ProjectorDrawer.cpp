/*
 * Paints a projector from the pose, back to front: plate, fins, body, status strip, then the lens
 * as a stack of shrinking circles. The skin picks one beam colour, which tints the strip, the glow
 * and the glass, and a pulse from the track time brightens all three.
 */
#include "objects/ProjectorDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

namespace {
// An unknown or empty skin name falls through to red.
Color BeamColor(std::string_view skin) {
    if (skin == "blue") return Hex("#33C8FF");
    if (skin == "green") return Hex("#4DFF6A");
    return Hex("#FF3B30");
}
constexpr PointF LENS{0, 0.2f};
}  // namespace

void ProjectorDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    const Color beam = BeamColor(pose.skinName);
    // Maps a wave of -1 to 1 onto 0 to 1, so the sizes and opacities below grow from their base
    // values and do not dip under them.
    const float pulse = 0.5f + 0.5f * Wave(pose.trackTime, 1.5f);
    // Housing: a body on a base plate, cooling fins on the sides.
    const auto plate = RoundedBox({0, -0.44f}, 1.0f, 0.14f, 0.05f);
    Blob(p, plate, ink(Fill::Vertical(Hex("#262B36"), Hex("#4A5264"))), line, 0.035f);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const float y = -0.3f + 0.14f * static_cast<float>(i);
            // The fin's inner edge, 0.47 - 0.05 = 0.42, meets the side of the 0.84 wide body. The
            // body is drawn afterwards, so its outline covers the joint.
            const auto fin = RoundedBox({side * 0.47f, y}, 0.1f, 0.08f, 0.03f);
            Blob(p, fin, ink(Hex("#3C4352")), line, 0.02f);
        }
    }
    const auto body = RoundedBox({0, -0.12f}, 0.84f, 0.62f, 0.14f);
    Blob(p, body, ink(Fill::Vertical(Hex("#2F3544"), Hex("#6C768C"))), line, 0.05f);
    p.FillRoundedRect({-0.32f, 0.06f, 0.64f, 0.06f}, 0.03f, ink(Alpha(Color::White(), 0.22f)));
    // A status strip in the beam colour.
    p.FillRoundedRect({-0.22f, -0.34f, 0.44f, 0.07f}, 0.03f, ink(Alpha(Mix(beam, Color::White(), 0.2f), 0.6f + 0.4f * pulse)));
    // The lens in its barrel ring, glowing.
    Glow(p, LENS, 0.42f + 0.08f * pulse, ink(Alpha(beam, 0.55f)));
    Disc(p, LENS, 0.25f, ink(Fill::Vertical(Hex("#3E4656"), Hex("#9AA4B8"))), line, 0.04f);
    // The glass, radius 0.17, leaves a ring of the 0.25 barrel showing, so the barrel has to be
    // drawn first.
    Disc(p, LENS, 0.17f, ink(Fill::Vertical(Darken(beam, 0.35f), Lighten(beam, 0.45f + 0.25f * pulse))), ink(Darken(beam, 0.6f)),
         0.025f);
    p.FillCircle(LENS, 0.07f + 0.02f * pulse, ink(Alpha(Color::White(), 0.85f)));
    p.FillEllipse({LENS.x - 0.07f, LENS.y + 0.08f}, 0.05f, 0.03f, ink(Alpha(Color::White(), 0.8f)));
}

}  // namespace velspan
