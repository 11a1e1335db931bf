#include "objects/FanDrawer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

namespace {
constexpr int BLADES = 3;
constexpr float TURNS = 2.5f;   // a second
constexpr float HUB_Y = 0.56f;  // the blades' axle above the base
}  // namespace

void FanDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    const float t = pose.trackTime;
    // Gusts rising from the blades, fading as they climb.
    for (int i = 0; i < 7; ++i) {
        const float rise = std::fmod(t * 1.6f + Hash01(i), 1.0f);
        const float x = (Hash01(i + 17) - 0.5f) * 1.1f + 0.06f * Wave(t, 1.3f, Hash01(i + 5));
        const float y = HUB_Y + 0.2f + rise * 2.6f;
        p.StrokeLine({x, y}, {x, y + 0.35f}, 0.06f, ink(Alpha(Color::White(), 0.8f * Bump(rise, 0, 1))));
    }
    // Blades seen edge on as they turn about the upright axle: each is as wide as its cosine,
    // the ones in front lighter and drawn last.
    std::array<float, BLADES> angles{};
    for (int k = 0; k < BLADES; ++k) angles[k] = t * TURNS * TAU + TAU * static_cast<float>(k) / BLADES;
    std::sort(angles.begin(), angles.end(), [](float a, float b) { return std::sin(a) < std::sin(b); });
    for (float a : angles) {
        const float reach = std::cos(a) * 0.78f, depth = std::sin(a);
        const Color steel = Mix(Hex("#8D97A8"), Hex("#E4EAF2"), 0.5f + 0.5f * depth);
        const PointF blade[] = {{0, HUB_Y - 0.06f}, {reach * 0.6f, HUB_Y - 0.14f}, {reach, HUB_Y - 0.07f},
                                {reach, HUB_Y + 0.07f}, {reach * 0.6f, HUB_Y + 0.14f}, {0, HUB_Y + 0.06f}};
        if (std::abs(reach) > 0.03f) Blob(p, blade, ink(steel), ink(Hex("#3A4456")), 0.03f);
    }
    p.FillRect({-0.05f, 0.3f, 0.1f, HUB_Y - 0.3f}, ink(Hex("#2B3340")));
    Disc(p, {0, HUB_Y}, 0.12f, ink(Fill::Vertical(Hex("#3A4456"), Hex("#8A95A8"))), line, 0.03f);
    // Housing with its vents and feet.
    for (float side : {-1.0f, 1.0f}) {
        const auto foot = RoundedBox({side * 0.75f, 0.03f}, 0.3f, 0.08f, 0.03f);
        Blob(p, foot, ink(Hex("#2B3340")), line, 0.02f);
    }
    const auto body = RoundedBox({0, 0.19f}, 1.9f, 0.34f, 0.1f);
    Blob(p, body, ink(Fill::Vertical(Hex("#364152"), Hex("#6E7E96"))), line, 0.05f);
    for (int i = 0; i < 6; ++i) {
        const float x = -0.55f + 0.22f * static_cast<float>(i);
        p.StrokeLine({x, 0.11f}, {x, 0.26f}, 0.05f, ink(Hex("#252C38")));
    }
    p.StrokeLine({-0.8f, 0.31f}, {0.8f, 0.31f}, 0.03f, ink(Alpha(Color::White(), 0.45f)));
    // A small lamp that blinks while the fan runs.
    const float blink = 0.5f + 0.5f * Wave(t, 1.2f);
    p.FillCircle({0.8f, 0.19f}, 0.05f, ink(Mix(Hex("#2E8B3E"), Hex("#7CFF8A"), blink)));
}

}  // namespace velspan
