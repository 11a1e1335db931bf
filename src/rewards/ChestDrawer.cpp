/*
 * Paints a chest from plain shapes, with nothing kept between frames: the pose alone decides the
 * picture. Draw first turns the animation name into four numbers (open, shake, hop, rays), then
 * paints from back to front using them. Shadow and rays stay outside the moving transform, so they
 * neither shake nor hop; box, lid and lock share it, and the lid adds a nested one of its own.
 * Colours pass through the pose's tint.
 */
#include "rewards/ChestDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::LINE;

namespace {

struct ChestLook {
    Color wood, band, gem;
};

// An empty or unknown metal falls through to the bronze colours, so a skin name that isn't matched
// still draws.
ChestLook ChestLookFor(std::string_view metal) {
    if (metal == "silver") return {Hex("#5E7BB5"), Hex("#DDE6F0"), Hex("#6FD6FF")};
    if (metal == "gold") return {Hex("#C0392B"), Hex("#FFCE3A"), Hex("#3FE0A0")};
    if (metal == "special") return {Hex("#7A4BD6"), Hex("#FFCE3A"), Hex("#FF5FC8")};
    return {Hex("#A0623A"), Hex("#D58A45"), Hex("#FFE066")};
}

// Ten thin triangles fan out from one point, 36 degrees apart and 0.24 radians wide; turn rotates
// the whole fan.
void LightRays(Painter& p, PointF at, float length, float turn, float strength, const Ink& ink) {
    for (int i = 0; i < 10; ++i) {
        const float a = TAU * static_cast<float>(i) / 10 + turn;
        const PointF ray[] = {at, {at.x + std::cos(a - 0.12f) * length, at.y + std::sin(a - 0.12f) * length},
                              {at.x + std::cos(a + 0.12f) * length, at.y + std::sin(a + 0.12f) * length}};
        p.FillPolygon(ray, ink(Alpha(Hex("#FFF3B0"), 0.45f * strength)));
    }
}

}  // namespace

void ChestDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const ChestLook look = ChestLookFor(pose.Attachment("metal"));
    const Color line = ink(LINE);
    const float u = pose.normalizedTime, clock = pose.trackTime;
    float open = 0, shake = 0, hop = 0, rays = 0;
    if (pose.animation == "ready") {
        // Shakes in bursts: on for the first 0.5 of every 1.2 on the track clock, then still. At
        // clock 1.5 the remainder is 0.3, so it shakes; at 2.0 it is 0.8, so it rests.
        shake = 4 * Wave(clock * 3) * (std::fmod(clock, 1.2f) < 0.5f ? 1.0f : 0.0f);
        hop = 0.06f * std::fabs(Wave(clock * 1.6f));
        rays = 0.6f;
    } else if (pose.animation == "open") {
        shake = 7 * Wave(u * 6) * (1 - Window(u, 0.3f, 0.4f));
        // The back ease overshoots, so the lid swings a little past open before it settles at 1,
        // the value "open_loop" holds.
        open = EaseOutBack(Window(u, 0.35f, 0.65f));
        rays = Window(u, 0.4f, 0.8f);
        hop = 0.12f * Bump(u, 0.32f, 0.6f);
    } else if (pose.animation == "open_loop") {
        open = 1;
        rays = 1;
    } else {
        hop = 0.02f * Wave(clock / 1.8f);
    }

    p.FillEllipse({0, -0.5f}, 0.62f, 0.08f, ink(Color(0.08f, 0.05f, 0.15f, 0.2f)));
    if (rays > 0) LightRays(p, {0, 0.15f}, 1.1f, clock * 0.6f, rays, ink);
    p.PushTransform();
    p.Translate(0, hop);
    p.Rotate(shake);
    // Box.
    const auto box = RoundedBox({0, -0.2f}, 1.1f, 0.56f, 0.08f);
    Blob(p, box, ink(Fill::Vertical(Darken(look.wood, 0.25f), look.wood)), line, 0.045f);
    for (float x : {-0.36f, 0.36f}) {
        const PointF band[] = {{x - 0.07f, -0.48f}, {x + 0.07f, -0.48f}, {x + 0.07f, 0.08f}, {x - 0.07f, 0.08f}};
        Blob(p, band, ink(Fill::Vertical(Darken(look.band, 0.2f), Lighten(look.band, 0.25f))), line, 0.03f);
    }
    if (open > 0) {  // what pours out of the open box
        Glow(p, {0, 0.1f}, 0.7f * open, ink(Alpha(Hex("#FFF0A0"), 0.95f)));
        for (int i = 0; i < 6; ++i) {
            // The hash gives each sparkle its own phase, so the six rise out of step; each starts
            // again at the bottom when the remainder wraps.
            const float rise = std::fmod(clock * 0.7f + Hash01(i), 1.0f);
            const PointF at{(Hash01(i + 4) - 0.5f) * 0.8f, 0.1f + 0.9f * rise};
            Sparkle(p, at, 0.07f * Bump(rise, 0, 1) * open, ink(Alpha(Hex("#FFE066"), 1)), rise * 180);
        }
        // Painted after the glow and sparkles, so the dark mouth covers the spot they rise from.
        const PointF inside[] = {{-0.5f, 0.06f}, {0.5f, 0.06f}, {0.45f, 0.14f}, {-0.45f, 0.14f}};
        p.FillPolygon(inside, ink(Darken(look.wood, 0.55f)));
    }
    // Lid: lifts and tips back as it opens.
    p.PushTransform();
    p.Translate(0, 0.05f + 0.35f * open);
    p.Rotate(14 * open);
    p.Scale(1, 1 - 0.45f * open);
    std::vector<PointF> lid{{0.56f, 0}, {-0.56f, 0}};
    // Traces the domed top from left to right: i = 0 gives (-0.56, 0.1), i = 8 the peak (0, 0.4),
    // i = 16 (0.56, 0.1).
    for (int i = 0; i <= 16; ++i) {
        const float a = TAU * 0.5f * static_cast<float>(16 - i) / 16;
        lid.push_back({std::cos(a) * 0.56f, 0.1f + std::sin(a) * 0.3f});
    }
    Blob(p, lid, ink(Fill::Vertical(look.wood, Lighten(look.wood, 0.2f))), line, 0.045f);
    for (float x : {-0.36f, 0.36f}) {
        const PointF band[] = {{x - 0.07f, 0.0f}, {x + 0.07f, 0.0f}, {x + 0.07f, 0.36f}, {x - 0.07f, 0.36f}};
        // The straight bands are taller than the dome at their outer edge (0.36 against about 0.29
        // at x = 0.43), so they are cut to the lid's outline.
        const auto cut = ClipToConvex(band, lid);
        if (!cut.empty()) p.FillPolygon(cut, ink(Fill::Vertical(Darken(look.band, 0.15f), Lighten(look.band, 0.3f))));
    }
    p.FillEllipse({-0.25f, 0.3f}, 0.15f, 0.05f, ink(Color(1, 1, 1, 0.35f)));
    p.PopTransform();
    // The lock plate and its gem.
    const auto plate = RoundedBox({0, 0.0f}, 0.24f, 0.26f, 0.06f);
    Blob(p, plate, ink(Fill::Vertical(Darken(look.band, 0.2f), Lighten(look.band, 0.3f))), line, 0.03f);
    Disc(p, {0, 0.02f}, 0.06f, ink(look.gem), line, 0.02f);
    p.FillCircle({-0.015f, 0.04f}, 0.018f, ink(Color(1, 1, 1, 0.8f)));
    // A shine crossing the front now and then.
    const float sweep = std::fmod(clock / 2.5f, 1.0f);
    if (sweep < 0.25f) {
        // Runs from -0.7 to 0.7 during the first quarter of each 2.5 cycle; clipping to the box
        // hides what sticks out at the sides.
        const float x = -0.7f + 5.6f * sweep;
        const PointF shine[] = {{x, -0.46f}, {x + 0.12f, -0.46f}, {x + 0.3f, 0.05f}, {x + 0.18f, 0.05f}};
        const auto cut = ClipToConvex(shine, box);
        if (!cut.empty()) p.FillPolygon(cut, ink(Color(1, 1, 1, 0.35f)));
    }
    p.PopTransform();
}

}  // namespace velspan
