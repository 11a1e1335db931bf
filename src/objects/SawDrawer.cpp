#include "objects/SawDrawer.hpp"

#include <cmath>
#include <vector>

#include "core/art/ArtKit.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {
constexpr int TEETH = 16;
constexpr float SPIN = 540;  // degrees a second, clockwise
}  // namespace

void SawDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(Hex("#2E3644"));
    const float turn = -pose.trackTime * SPIN;
    // Hooked teeth: each rises slowly and drops sharply, leaning the way the blade turns.
    std::vector<PointF> teeth;
    for (int i = 0; i < TEETH; ++i) {
        const float a0 = TAU * static_cast<float>(i) / TEETH, a1 = TAU * (static_cast<float>(i) + 0.78f) / TEETH;
        teeth.push_back({std::cos(a0) * 0.6f, std::sin(a0) * 0.6f});
        teeth.push_back({std::cos(a1) * 0.8f, std::sin(a1) * 0.8f});
    }
    teeth = Rotated(teeth, {0, 0}, turn);
    // The light stays put while the steel turns: the gradients are not rotated.
    Blob(p, teeth, ink(Fill::Vertical(Hex("#7E8A9C"), Hex("#F1F4F9"))), line, 0.04f);
    Disc(p, {0, 0}, 0.58f, ink(Fill::Vertical(Hex("#9AA5B6"), Hex("#E3E8F0"))), ink(Alpha(Hex("#2E3644"), 0.5f)),
         0.025f);
    // Slots cut in the disc, turning with it.
    for (int k = 0; k < 4; ++k) {
        const float a = (turn + 90.0f * static_cast<float>(k) + 20) * TAU / 360;
        const PointF dir{std::cos(a), std::sin(a)};
        p.StrokeLine({dir.x * 0.25f, dir.y * 0.25f}, {dir.x * 0.46f, dir.y * 0.46f}, 0.07f,
                     ink(Alpha(Hex("#4A5466"), 0.55f)));
    }
    Arc(p, {0, 0}, 0.48f, 100, 165, 0.06f, ink(Alpha(Color::White(), 0.7f)));
    Arc(p, {0, 0}, 0.48f, 280, 330, 0.04f, ink(Alpha(Color::White(), 0.35f)));
    // Hub and its bolts.
    Disc(p, {0, 0}, 0.22f, ink(Fill::Vertical(Hex("#2C323E"), Hex("#5A6476"))), line, 0.03f);
    for (int k = 0; k < 3; ++k) {
        const float a = (turn + 120.0f * static_cast<float>(k)) * TAU / 360;
        p.FillCircle({std::cos(a) * 0.12f, std::sin(a) * 0.12f}, 0.035f, ink(Hex("#B8C1CF")));
    }
    p.FillCircle({0, 0}, 0.05f, ink(Hex("#1B1F27")));
}

}  // namespace velspan
