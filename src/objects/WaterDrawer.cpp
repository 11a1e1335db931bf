/*
 * Paints a pool's rippling crest from the pose: a translucent band, a bright line along its upper
 * edge, then glints riding the line. One height function of x and track time shapes all three, so
 * they move as one surface.
 */
#include "objects/WaterDrawer.hpp"

#include <cmath>
#include <vector>

#include "core/art/ArtKit.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {
constexpr float HALF = 1.5f;  // half the pool's width
// An unknown or empty skin name gets the reddish crest.
Color CrestColor(std::string_view skin) {
    if (skin == "blue") return Hex("#B8E8FF");
    if (skin == "black") return Hex("#A79FC0");
    return Hex("#FFC2B8");
}
}  // namespace

void WaterDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color crest = CrestColor(pose.skinName);
    const float t = pose.trackTime;
    // Two waves running against each other make the surface ripple rather than slide.
    auto height = [t](float x) { return 0.025f * std::sin(x * 5.0f - t * 3.2f) + 0.015f * std::sin(x * 9.0f + t * 2.1f); };
    std::vector<PointF> band;
    constexpr int STEPS = 30;
    for (int i = 0; i <= STEPS; ++i) {
        const float x = -HALF + 2 * HALF * static_cast<float>(i) / STEPS;
        // The two waves add up to at most 0.04, so the upper edge peaks at -0.01 and its centre
        // line stays below y 0.
        band.push_back({x, -0.05f + height(x)});
    }
    // The lower edge runs back from right to left, so the polygon closes without crossing itself.
    for (int i = STEPS; i >= 0; --i) {
        const float x = -HALF + 2 * HALF * static_cast<float>(i) / STEPS;
        band.push_back({x, -0.16f + 0.6f * height(x + 0.4f)});
    }
    p.FillPolygon(band, ink(Fill::Vertical(Alpha(crest, 0), Alpha(crest, 0.6f))));
    // Relies on the order above: the first 31 points of the band are its upper edge.
    std::vector<PointF> edge(band.begin(), band.begin() + STEPS + 1);
    p.StrokePolyline(edge, 0.05f, ink(Alpha(Lighten(crest, 0.5f), 0.95f)), false);
    // Glints drifting along the crest, each winking in turn.
    for (int i = 0; i < 4; ++i) {
        // The remainder keeps x between -1.3 and 1.3, 0.2 clear of both ends; a glint that reaches
        // the right end starts again at the left.
        const float x = -HALF + 0.2f + std::fmod(Hash01(i) * 2.6f + t * 0.25f, 2.6f);
        const float wink = Bump(std::fmod(t * 0.7f + Hash01(i + 9), 1.0f), 0, 0.5f);
        if (wink > 0) Sparkle(p, {x, -0.07f + height(x)}, 0.07f * wink, ink(Alpha(Color::White(), wink)));
    }
}

}  // namespace velspan
