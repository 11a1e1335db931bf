/*
 * Draws the chest, gift cover, pickup icon and try-on frame as vector shapes worked out afresh
 * from the pose on each call; the drawers keep no state. Colours pass through an ink built from
 * the pose's tint, and attachments and animation names choose look and motion. Looping motion
 * reads trackTime, one-shot phases read normalizedTime. Shapes go down from back to front, so
 * statement order decides what covers what, and each PushTransform needs its PopTransform before
 * the method returns.
 */
#include "core/art/RewardDrawers.hpp"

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

ChestLook ChestLookFor(std::string_view metal) {
    if (metal == "silver") return {Hex("#5E7BB5"), Hex("#DDE6F0"), Hex("#6FD6FF")};
    if (metal == "gold") return {Hex("#C0392B"), Hex("#FFCE3A"), Hex("#3FE0A0")};
    if (metal == "special") return {Hex("#7A4BD6"), Hex("#FFCE3A"), Hex("#FF5FC8")};
    return {Hex("#A0623A"), Hex("#D58A45"), Hex("#FFE066")};
}

// Draws ten thin triangles that share their tip. Their centre lines lie 36 degrees apart and each
// spans 0.24 radians, about 14 degrees, which leaves gaps of about 22. Strength scales only the
// opacity: 0.6 gives 0.45 * 0.6 = 0.27.
void LightRays(Painter& p, PointF at, float length, float turn, float strength, const Ink& ink) {
    for (int i = 0; i < 10; ++i) {
        const float a = TAU * static_cast<float>(i) / 10 + turn;
        const PointF ray[] = {at, {at.x + std::cos(a - 0.12f) * length, at.y + std::sin(a - 0.12f) * length},
                              {at.x + std::cos(a + 0.12f) * length, at.y + std::sin(a + 0.12f) * length}};
        p.FillPolygon(ray, ink(Alpha(Hex("#FFF3B0"), 0.45f * strength)));
    }
}

}  // namespace

// Turns the animation into four numbers, open, shake, hop and rays, then runs one drawing path for
// all states. The last branch also takes names it doesn't know, which leaves the chest shut with a
// faint bob.
void ChestDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const ChestLook look = ChestLookFor(pose.Attachment("metal"));
    const Color line = ink(LINE);
    const float u = pose.normalizedTime, clock = pose.trackTime;
    float open = 0, shake = 0, hop = 0, rays = 0;
    if (pose.animation == "ready") {
        // Shakes only in the first 0.5 of every 1.2 of track time: at 1.5 the remainder is 0.3 and
        // it shakes, at 2.0 it is 0.8 and it holds still.
        shake = 4 * Wave(clock * 3) * (std::fmod(clock, 1.2f) < 0.5f ? 1.0f : 0.0f);
        hop = 0.06f * std::fabs(Wave(clock * 1.6f));
        rays = 0.6f;
    } else if (pose.animation == "open") {
        shake = 7 * Wave(u * 6) * (1 - Window(u, 0.3f, 0.4f));
        open = EaseOutBack(Window(u, 0.35f, 0.65f));
        rays = Window(u, 0.4f, 0.8f);
        hop = 0.12f * Bump(u, 0.32f, 0.6f);
    } else if (pose.animation == "open_loop") {
        open = 1;
        rays = 1;
    } else {
        hop = 0.02f * Wave(clock / 1.8f);
    }

    // Shadow and rays come before the push, so they stay put while the box hops and shakes.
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
            // The hash gives each sparkle its own offset, so they don't rise in step. With an
            // offset of 0.25 at clock 1.5, 1.05 + 0.25 wraps to 0.3 and the height is 0.1 + 0.27 =
            // 0.37.
            const float rise = std::fmod(clock * 0.7f + Hash01(i), 1.0f);
            const PointF at{(Hash01(i + 4) - 0.5f) * 0.8f, 0.1f + 0.9f * rise};
            Sparkle(p, at, 0.07f * Bump(rise, 0, 1) * open, ink(Alpha(Hex("#FFE066"), 1)), rise * 180);
        }
        const PointF inside[] = {{-0.5f, 0.06f}, {0.5f, 0.06f}, {0.45f, 0.14f}, {-0.45f, 0.14f}};
        p.FillPolygon(inside, ink(Darken(look.wood, 0.55f)));
    }
    // Lid: lifts and tips back as it opens.
    p.PushTransform();
    // Shut, the lid's lower edge sits at 0.05 and overlaps the box top at 0.08; fully open it is
    // at 0.4. Scaling comes last, so the squash acts along the lid's own axis.
    p.Translate(0, 0.05f + 0.35f * open);
    p.Rotate(14 * open);
    p.Scale(1, 1 - 0.45f * open);
    // Lower corners first, right then left, then the arc from left to right, so the outline goes
    // round once without crossing itself: i = 0 gives (-0.56, 0.1), i = 8 the top (0, 0.4), i = 16
    // (0.56, 0.1). It has to stay convex, because the bands are clipped against it.
    std::vector<PointF> lid{{0.56f, 0}, {-0.56f, 0}};
    for (int i = 0; i <= 16; ++i) {
        const float a = TAU * 0.5f * static_cast<float>(16 - i) / 16;
        lid.push_back({std::cos(a) * 0.56f, 0.1f + std::sin(a) * 0.3f});
    }
    Blob(p, lid, ink(Fill::Vertical(look.wood, Lighten(look.wood, 0.2f))), line, 0.045f);
    for (float x : {-0.36f, 0.36f}) {
        const PointF band[] = {{x - 0.07f, 0.0f}, {x + 0.07f, 0.0f}, {x + 0.07f, 0.36f}, {x - 0.07f, 0.36f}};
        // The band's flat top at 0.36 would stick out past the curve, which is only about 0.29
        // high at x = 0.43.
        const auto cut = ClipToConvex(band, lid);
        if (!cut.empty()) p.FillPolygon(cut, ink(Fill::Vertical(Darken(look.band, 0.15f), Lighten(look.band, 0.3f))));
    }
    p.FillEllipse({-0.25f, 0.3f}, 0.15f, 0.05f, ink(Color(1, 1, 1, 0.35f)));
    // Back in the box's frame, so the lock and the shine stay with the box when the lid rises.
    p.PopTransform();
    // The lock plate and its gem.
    const auto plate = RoundedBox({0, 0.0f}, 0.24f, 0.26f, 0.06f);
    Blob(p, plate, ink(Fill::Vertical(Darken(look.band, 0.2f), Lighten(look.band, 0.3f))), line, 0.03f);
    Disc(p, {0, 0.02f}, 0.06f, ink(look.gem), line, 0.02f);
    p.FillCircle({-0.015f, 0.04f}, 0.018f, ink(Color(1, 1, 1, 0.8f)));
    // A shine crossing the front now and then.
    const float sweep = std::fmod(clock / 2.5f, 1.0f);
    // The stripe shows for the first quarter of each 2.5 cycle, while x runs from -0.7 to 0.7.
    // Clipping keeps it on the box front.
    if (sweep < 0.25f) {
        const float x = -0.7f + 5.6f * sweep;
        const PointF shine[] = {{x, -0.46f}, {x + 0.12f, -0.46f}, {x + 0.3f, 0.05f}, {x + 0.18f, 0.05f}};
        const auto cut = ClipToConvex(shine, box);
        if (!cut.empty()) p.FillPolygon(cut, ink(Color(1, 1, 1, 0.35f)));
    }
    p.PopTransform();
}

void CoverDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color paper = Hex("#8B5CF6"), ribbon = Hex("#FFD23F");
    const float u = pose.normalizedTime, clock = pose.trackTime;
    const bool opening = pose.animation == "open";
    // When not opening, pop is 0 and fade is 1, which gives the closed parcel, so one drawing path
    // serves both states.
    const float pop = opening ? EaseOut(Window(u, 0.25f, 0.7f)) : 0;
    const float fade = opening ? 1 - Window(u, 0.55f, 1) : 1;
    const float wobble = opening ? 9 * Wave(u * 5) * (1 - Window(u, 0.2f, 0.3f)) : 3 * Wave(clock / 1.4f);
    // Fade multiplies the tint's own alpha, so a cover that is already half clear fades from
    // there. The sparkles keep the plain ink.
    const Ink faded{{ink.tint.r, ink.tint.g, ink.tint.b, ink.tint.a * fade}};

    p.PushTransform();
    p.Rotate(wobble);
    p.Translate(0, opening ? 0 : 0.03f * std::fabs(Wave(clock / 1.4f)));
    const auto box = RoundedBox({0, -0.18f}, 0.9f, 0.66f, 0.08f);
    Blob(p, box, faded(Fill::Vertical(Darken(paper, 0.2f), Lighten(paper, 0.15f))), faded(LINE), 0.045f);
    const PointF down[] = {{-0.08f, -0.5f}, {0.08f, -0.5f}, {0.08f, 0.14f}, {-0.08f, 0.14f}};
    Blob(p, down, faded(ribbon), faded(LINE), 0.025f);
    for (const PointF dot : {PointF{-0.3f, -0.3f}, PointF{-0.22f, -0.05f}, PointF{0.25f, -0.32f}, PointF{0.3f, -0.06f}})
        p.FillCircle(dot, 0.035f, faded(Color(1, 1, 1, 0.5f)));
    if (opening) Glow(p, {0, 0.15f}, 0.8f * pop, ink(Alpha(Hex("#FFF3B0"), fade)));
    // Lid and bow fly off.
    p.PushTransform();
    // At rest the lid's centre is on the box's top edge at 0.15; at pop 1 it has moved to (0.5,
    // 0.95). It is nested in the wobble's transform, so it swings with the box.
    p.Translate(0.5f * pop, 0.15f + 0.8f * pop);
    p.Rotate(-35 * pop);
    const auto lid = RoundedBox({0, 0}, 1.0f, 0.2f, 0.06f);
    Blob(p, lid, faded(Fill::Vertical(paper, Lighten(paper, 0.25f))), faded(LINE), 0.045f);
    const PointF band[] = {{-0.08f, -0.1f}, {0.08f, -0.1f}, {0.08f, 0.1f}, {-0.08f, 0.1f}};
    Blob(p, band, faded(ribbon), faded(LINE), 0.025f);
    for (float side : {-1.0f, 1.0f}) {
        const PointF loop[] = {{0, 0.1f}, {side * 0.22f, 0.3f}, {side * 0.26f, 0.16f}, {side * 0.12f, 0.08f}};
        Blob(p, loop, faded(Fill::Vertical(Darken(ribbon, 0.15f), Lighten(ribbon, 0.2f))), faded(LINE), 0.028f);
    }
    Disc(p, {0, 0.12f}, 0.05f, faded(ribbon), faded(LINE), 0.025f);
    p.PopTransform();
    p.PopTransform();
    if (opening) {
        for (int i = 0; i < 8; ++i) {
            const float a = TAU * static_cast<float>(i) / 8;
            // Both transforms are popped by now, so the ring doesn't wobble. At pop 0.5 the radius
            // is 0.5, which puts the sparkle for i = 2 at (0, 0.6).
            const float d = 0.2f + 0.6f * pop;
            Sparkle(p, {std::cos(a) * d, 0.1f + std::sin(a) * d}, 0.09f * Bump(u, 0.3f, 1), ink(Hex("#FFE066")), u * 120);
        }
    }
}

void PickupDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    const float clock = pose.trackTime;
    const std::string_view icon = pose.Attachment("icon");
    p.PushTransform();
    p.Translate(0, 0.06f * Wave(clock / 1.5f));
    Glow(p, {0, 0}, 0.6f, ink(Alpha(Hex("#FFF6C0"), 0.5f + 0.2f * Wave(clock / 1.5f))));
    if (icon == "coin") {
        // The floor of 0.15 keeps the coin from thinning to nothing edge-on, and the absolute
        // value keeps the scale from going negative and mirroring it.
        p.Scale(std::fabs(std::cos(clock * 2.2f)) * 0.85f + 0.15f, 1);  // turning
        Disc(p, {0, 0}, 0.36f, ink(Fill::Vertical(Hex("#E09A12"), Hex("#FFE27A"))), line, 0.04f);
        p.StrokeCircle({0, 0}, 0.26f, 0.03f, ink(Hex("#D08A10")));
        p.FillPolygon(StarShape({0, 0}, 0.15f, 0.07f, 5), ink(Hex("#FFF3B0")));
    } else if (icon == "magnet") {
        p.Rotate(-20 + 8 * Wave(clock));
        // One closed outline: the outer arc from right to left, the left leg, the inner arc back
        // from left to right, then the right leg. If both arcs ran the same way, the outline would
        // cross itself.
        std::vector<PointF> shoe;
        for (int i = 0; i <= 16; ++i) {
            const float a = TAU * 0.5f * static_cast<float>(i) / 16;
            shoe.push_back({std::cos(a) * 0.34f, 0.05f + std::sin(a) * 0.34f});
        }
        shoe.push_back({-0.34f, -0.3f});
        shoe.push_back({-0.15f, -0.3f});
        for (int i = 16; i >= 0; --i) {
            const float a = TAU * 0.5f * static_cast<float>(i) / 16;
            shoe.push_back({std::cos(a) * 0.15f, 0.05f + std::sin(a) * 0.15f});
        }
        shoe.push_back({0.15f, -0.3f});
        shoe.push_back({0.34f, -0.3f});
        Blob(p, shoe, ink(Fill::Vertical(Hex("#C8202E"), Hex("#FF5A60"))), line, 0.04f);
        for (float x : {-0.245f, 0.245f}) {
            const auto tip = RoundedBox({x, -0.33f}, 0.2f, 0.14f, 0.03f);
            Blob(p, tip, ink(Hex("#E8EEF5")), line, 0.035f);
        }
    } else {
        // Any icon other than coin or magnet draws the heart. Cutting off the wave's negative half
        // makes it swell and then rest at normal size, rather than shrink.
        const float beat = 1 + 0.08f * std::max(0.0f, Wave(clock * 1.2f));
        p.Scale(beat, beat);
        const auto heart = HeartShape({0, -0.02f}, 0.72f);
        Blob(p, heart, ink(Fill::Vertical(Hex("#D81B45"), Hex("#FF5C7A"))), line, 0.04f);
        p.FillEllipse({-0.14f, 0.12f}, 0.08f, 0.05f, ink(Color(1, 1, 1, 0.6f)));
    }
    p.PopTransform();
    // Drawn after the pop, so it neither bobs nor scales with the icon.
    Sparkle(p, {0.34f, 0.32f}, 0.07f * (0.5f + 0.5f * Wave(clock * 1.3f)), ink(Color::White()), clock * 60);
}

void TryFrameDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const Color line = ink(LINE);
    const float clock = pose.trackTime;
    // Only this exact name shows the tick; any other animation gets the play screen.
    const bool free = pose.animation == "Free-form";
    const auto panel = RoundedBox({0, 0}, 2.2f, 1.5f, 0.22f);
    Blob(p, panel, ink(Fill::Vertical(Hex("#8F7BFF"), Hex("#D3C8FF"))), line, 0.05f);
    const auto inner = RoundedBox({0, 0.04f}, 1.96f, 1.2f, 0.16f);
    p.FillPolygon(inner, ink(Alpha(Color::White(), 0.35f)));
    for (int i = 0; i < 5; ++i) {
        // One value drives both size and turn, and each sparkle passes its own hash so they don't
        // twinkle together.
        const float tw = 0.5f + 0.5f * Wave(clock * 0.8f, 1, Hash01(i));
        Sparkle(p, {-0.95f + 1.9f * Hash01(i + 2), -0.5f + 1.0f * Hash01(i + 8)}, 0.06f * tw, ink(Color::White()), tw * 40);
    }
    // The badge at the bottom.
    const float pulse = 1 + 0.07f * Wave(clock * 1.5f);
    p.PushTransform();
    // The badge's centre lies on the panel's lower edge, 1.5 / 2 below its middle, so half of it
    // hangs out. Moving before scaling makes it pulse about its own centre.
    p.Translate(0, -0.75f);
    p.Scale(pulse, pulse);
    const auto badge = RoundedBox({0, 0}, 0.9f, 0.34f, 0.17f);
    Blob(p, badge, ink(free ? Fill::Vertical(Hex("#22A85A"), Hex("#5EE08C")) : Fill::Vertical(Hex("#E0452E"), Hex("#FF8A5C"))),
         line, 0.04f);
    if (free) {
        const PointF tick[] = {{-0.12f, 0.0f}, {-0.03f, -0.09f}, {0.14f, 0.09f}};
        p.StrokePolyline(tick, 0.07f, ink(Color::White()), false);
    } else {
        const auto screen = RoundedBox({0, 0}, 0.36f, 0.22f, 0.05f);
        p.FillPolygon(screen, ink(Color::White()));
        const PointF play[] = {{-0.05f, -0.07f}, {0.08f, 0.0f}, {-0.05f, 0.07f}};
        p.FillPolygon(play, ink(Hex("#E0452E")));
    }
    p.PopTransform();
}

}  // namespace velspan
