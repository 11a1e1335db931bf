/*
 * Draws the monsters that stand, walk, roll, hang or grow in a pot, each around its own centre.
 * Parts that must stay put, such as ground shadows, the spider's thread and the plant's pot, are
 * painted with the base ink before the transform is pushed. After that the shared death pose moves
 * the painter and returns the ink for the body. Progress through the pass times attacks, steps and
 * dying, while the clock drives breathing, swaying and blinking.
 */
#include <cmath>

#include "core/art/CritterParts.hpp"
#include "objects/MonsterDrawer.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;
using critter::EyeMood;
using critter::LINE;

namespace {

// The dying pose every monster shares: a hop, a tip over, then flattening out of sight.
Ink Dying(Painter& p, const MonsterBeat& b, Ink ink) {
    // A living monster passes through untouched. For a dying one the painter is left moved, so the
    // caller needs a push before and a pop after, and has to paint with the returned ink.
    if (!b.dying) return ink;
    p.Translate(0, 0.25f * Hop(Window(b.u, 0, 0.45f)));
    p.Rotate(20 * Smooth(b.u));
    // The flattening starts as the hop ends, at 0.45 of the pass, and finishes at 1.25 times the
    // width and 0.4 of the height.
    p.Scale(1 + 0.25f * Window(b.u, 0.45f, 1), 1 - 0.6f * Window(b.u, 0.45f, 1));
    // The fade starts a little after the flattening, so the squash is seen before the body
    // vanishes.
    ink.tint.a *= 1 - Window(b.u, 0.55f, 1);
    return ink;
}

EyeMood Mood(const MonsterBeat& b, bool angry) {
    // Death outranks blinking and temper.
    if (b.dying) return EyeMood::Dead;
    // The eyes shut for the last 0.15 s of every 3.1 s.
    const float blink = std::fmod(b.clock, 3.1f);
    if (blink > 2.95f) return EyeMood::Shut;
    return angry ? EyeMood::Angry : EyeMood::Open;
}

}  // namespace

void MonsterDrawer::Fire(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    // Drawn outside the pushed transform, so the shadow neither hops nor tips nor fades with the
    // body.
    p.FillEllipse({0, -0.5f}, 0.45f, 0.07f, baseInk(Color(0.08f, 0.05f, 0.15f, 0.18f)));
    p.PushTransform();
    const Ink ink = Dying(p, b, baseInk);
    // An attack has two overlapping phases: the charge builds over the first half of the pass, and
    // the kick comes and goes between 0.48 and 0.75. Both are zero outside an attack.
    const float charge = b.attacking ? EaseIn(Window(b.u, 0, 0.5f)) : 0;
    const float kick = b.attacking ? Bump(b.u, 0.48f, 0.75f) : 0;
    const float breathe = 0.03f * Wave(b.clock / 1.3f);
    // The kick pushes the body towards +x, away from the shot, which leaves towards -x.
    p.Translate(0.1f * kick, breathe * 0.5f);
    p.Scale(1 + 0.1f * charge - 0.05f * kick, 1 + breathe + 0.06f * charge);
    const Color body = Hex("#8C5BE0"), dark = Hex("#5B34A8"), spike = Hex("#FF9A3C");
    const Color line = ink(LINE);

    // The spikes step down the back, and the body painted later hides their lower ends.
    for (int i = 0; i < 3; ++i) {  // back spikes
        const float x = 0.05f + 0.17f * static_cast<float>(i), y = 0.36f - 0.08f * static_cast<float>(i);
        const PointF s[] = {{x - 0.09f, y - 0.04f}, {x + 0.1f, y - 0.02f}, {x + 0.06f, y + 0.2f}};
        Blob(p, s, ink(Fill::Vertical(Darken(spike, 0.2f), Lighten(spike, 0.2f))), line, 0.03f);
    }
    for (float fx : {-0.2f, 0.22f}) Oval(p, {fx, -0.42f}, 0.13f, 0.07f, ink(dark), line, 0.03f);
    // The snout is the cannon; it narrows while charging and flashes on the shot.
    const float snoutLen = 0.3f - 0.06f * charge + 0.05f * kick;
    // The box and the muzzle both depend on snoutLen, so the muzzle stays on the snout's end. At
    // rest the length is 0.3, the box ends at -0.79 and the tip sits at -0.78; fully charged the
    // length is 0.24 and both lie near -0.74.
    const auto snout = RoundedBox({-0.45f - snoutLen * 0.3f, -0.04f}, snoutLen + 0.2f, 0.26f - 0.05f * charge, 0.1f);
    Blob(p, snout, ink(Fill::Vertical(dark, body)), line, 0.035f);
    const PointF tip{-0.6f - snoutLen * 0.6f, -0.04f};
    Oval(p, tip, 0.06f, 0.1f - 0.02f * charge, ink(Hex("#2A1845")), line, 0.03f);
    if (charge > 0) Glow(p, tip, 0.18f * charge, ink(Alpha(Hex("#FFB347"), 0.9f * charge)));
    // The body covers the snout's inner end and the tops of the feet.
    Oval(p, {0.05f, 0.0f}, 0.48f, 0.42f, ink(Fill::Vertical(dark, Lighten(body, 0.18f))), line, 0.045f);
    Oval(p, {0.08f, -0.17f}, 0.28f, 0.16f, ink(Alpha(Lighten(body, 0.45f), 0.8f)), line, 0);
    p.FillEllipse({-0.12f, 0.25f}, 0.12f, 0.06f, ink(Color(1, 1, 1, 0.4f)));
    critter::Eye(p, {-0.08f, 0.12f}, 0.17f, {-0.7f, 0}, Mood(b, true), ink, -1);
    // The flash comes last so that it lies over the snout, and its size and opacity both follow
    // the kick.
    if (kick > 0) {
        const auto flash = StarShape({tip.x - 0.12f, tip.y}, 0.28f * kick, 0.1f * kick, 7, b.u * 200);
        p.FillPolygon(flash, ink(Alpha(Hex("#FFD23F"), kick)));
        p.FillCircle({tip.x - 0.1f, tip.y}, 0.09f * kick, ink(Color(1, 1, 1, kick)));
    }
    p.PopTransform();
}

void MonsterDrawer::Walker(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    p.FillEllipse({0, -0.5f}, 0.46f, 0.07f, baseInk(Color(0.08f, 0.05f, 0.15f, 0.18f)));
    p.PushTransform();
    const Ink ink = Dying(p, b, baseInk);
    const Color line = ink(LINE);
    // While moving, the gait is tied to the pass, so the feet keep time with the animation's
    // length. At rest a two-second loop of the clock drives a gentle bob instead.
    const float step = b.moving ? b.u : std::fmod(b.clock / 2.0f, 1.0f);
    const float bob = b.moving ? 0.035f * std::fabs(Wave(step, 2)) : 0.015f * Wave(step);
    for (int i = 0; i < 4; ++i) {  // feet, lifting in turn
        const float x = -0.3f + 0.2f * static_cast<float>(i);
        // Odd and even feet are half a cycle apart, so they lift in turn. Cutting the wave off at
        // zero keeps a foot on the ground for the other half instead of pushing it below.
        const float lift = b.moving ? 0.05f * std::max(0.0f, Wave(step, 2, static_cast<float>(i % 2) * 0.5f)) : 0;
        Oval(p, {x, -0.43f + lift}, 0.085f, 0.055f, ink(Hex("#3B2A4A")), line, 0.025f);
    }
    // Applied after the feet are drawn, so the shell bobs and tilts above them while they stay on
    // the ground.
    p.Translate(0, bob);
    p.Rotate(b.moving ? 4 * Wave(step, 2) : 0);
    // Shell: a dome with spots; the face peeks out under its rim.
    const Color shell = Hex("#3FBF5F");
    // The upper half of an ellipse, from the right rim to the left at y = -0.12 with its top at
    // 0.38.
    std::vector<PointF> dome;
    for (int i = 0; i <= 24; ++i) {
        const float a = TAU * 0.5f * static_cast<float>(i) / 24;
        dome.push_back({std::cos(a) * 0.52f, -0.12f + std::sin(a) * 0.5f});
    }
    // The plate spans -0.39 to -0.05, and the dome drawn next covers all above -0.12. The strip
    // left below the rim holds the face.
    const auto plate = RoundedBox({0, -0.22f}, 0.82f, 0.34f, 0.16f);
    Blob(p, plate, ink(Fill::Vertical(Hex("#E9C99A"), Hex("#FFF1D2"))), line, 0.035f);
    Blob(p, dome, ink(Fill::Vertical(Darken(shell, 0.25f), Lighten(shell, 0.2f))), line, 0.045f);
    p.StrokeLine({0, -0.1f}, {0, 0.36f}, 0.025f, ink(Alpha(Darken(shell, 0.45f), 0.8f)));
    for (const PointF s : {PointF{-0.25f, 0.12f}, PointF{0.22f, 0.2f}, PointF{-0.1f, 0.27f}, PointF{0.3f, -0.02f}})
        p.FillCircle(s, 0.055f, ink(Darken(shell, 0.35f)));
    p.FillEllipse({-0.2f, 0.26f}, 0.1f, 0.05f, ink(Color(1, 1, 1, 0.45f)));
    const EyeMood mood = Mood(b, true);
    critter::Eye(p, {-0.15f, -0.2f}, 0.09f, {-0.5f, 0}, mood, ink, 1);
    critter::Eye(p, {0.15f, -0.2f}, 0.09f, {-0.5f, 0}, mood, ink, -1);
    // The mouth gapes wider in death.
    critter::FangMouth(p, {0, -0.31f}, 0.14f, b.dying ? 0.8f : 0.2f, ink);
    p.PopTransform();
}

void MonsterDrawer::Chaser(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    p.PushTransform();
    const Ink ink = Dying(p, b, baseInk);
    const Color line = ink(LINE), rock = Hex("#8F7E70");
    for (int i = 0; i < 9; ++i) {
        const float a = TAU * static_cast<float>(i) / 9 + 0.2f;
        // Both base corners sit at 0.44, inside the 0.46 disc painted afterwards, so just the
        // points show, reaching out to 0.66.
        const PointF base1{std::cos(a - 0.22f) * 0.44f, std::sin(a - 0.22f) * 0.44f};
        const PointF base2{std::cos(a + 0.22f) * 0.44f, std::sin(a + 0.22f) * 0.44f};
        const PointF tip{std::cos(a) * 0.66f, std::sin(a) * 0.66f};
        const PointF spike[] = {base1, tip, base2};
        Blob(p, spike, ink(Fill::Vertical(Hex("#B8AFA6"), Hex("#EDE7E0"))), line, 0.03f);
    }
    Disc(p, {0, 0}, 0.46f, ink(Fill::Vertical(Darken(rock, 0.3f), Lighten(rock, 0.2f))), line, 0.045f);
    const PointF crack[] = {{0.18f, 0.4f}, {0.12f, 0.28f}, {0.2f, 0.2f}, {0.14f, 0.1f}};
    p.StrokePolyline(crack, 0.02f, ink(Alpha(Darken(rock, 0.5f), 0.8f)), false);
    p.FillEllipse({-0.16f, 0.24f}, 0.11f, 0.06f, ink(Color(1, 1, 1, 0.35f)));
    // On the move the eyes stay fixed ahead, towards -x; at rest they sweep slowly from side to
    // side.
    const PointF look = b.moving ? PointF{-0.8f, -0.1f} : PointF{0.7f * Wave(b.clock / 3.0f), 0};
    const EyeMood mood = Mood(b, true);
    critter::Eye(p, {-0.15f, 0.05f}, 0.12f, look, mood, ink, 1);
    critter::Eye(p, {0.14f, 0.05f}, 0.12f, look, mood, ink, -1);
    critter::Smile(p, {0, -0.22f}, 0.2f, -1, ink);
    p.PopTransform();
}

void MonsterDrawer::Spider(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    // The thread is drawn before the transform, so it hangs still and keeps its opacity while the
    // spider sways or dies. Its lower end at 0.3 is hidden behind the body, whose radius is 0.36.
    p.StrokeLine({0, 0.3f}, {0, 1.0f}, 0.025f, baseInk(Color(1, 1, 1, 0.85f)));
    p.PushTransform();
    const Ink ink = Dying(p, b, baseInk);
    const Color line = ink(LINE), body = Hex("#5A3A99");
    p.Rotate(5 * Wave(b.clock / 2.2f));
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            // Each leg runs a quarter cycle off its neighbour, and the right side half a cycle off
            // the left, so the legs ripple instead of moving as one.
            const float wiggle = 0.05f * Wave(b.clock * 1.6f, 1, static_cast<float>(i) * 0.25f + (side > 0 ? 0.5f : 0));
            const float y0 = 0.1f - 0.1f * static_cast<float>(i);
            const float s = static_cast<float>(side);
            const PointF leg[] = {{s * 0.2f, y0}, {s * 0.5f, y0 + 0.16f + wiggle}, {s * 0.62f, y0 - 0.18f - wiggle}};
            // Two strokes make an outlined leg: the wide dark one first, then the coloured one at
            // half its width, leaving a rim on both sides.
            p.StrokePolyline(leg, 0.07f, line, false);
            p.StrokePolyline(leg, 0.035f, ink(Lighten(body, 0.1f)), false);
        }
    }
    Disc(p, {0, 0}, 0.36f, ink(Fill::Vertical(Darken(body, 0.3f), Lighten(body, 0.2f))), line, 0.04f);
    Oval(p, {0, -0.16f}, 0.18f, 0.1f, ink(Alpha(Lighten(body, 0.4f), 0.7f)), line, 0);
    p.FillEllipse({-0.14f, 0.18f}, 0.09f, 0.05f, ink(Color(1, 1, 1, 0.4f)));
    const EyeMood mood = Mood(b, false);
    critter::Eye(p, {-0.12f, 0.05f}, 0.1f, {0, -0.5f}, mood, ink);
    critter::Eye(p, {0.12f, 0.05f}, 0.1f, {0, -0.5f}, mood, ink);
    // The small upper pair of eyes has no dead look of its own, so it is left out when dying.
    if (!b.dying) {
        p.FillCircle({-0.07f, 0.2f}, 0.035f, line);
        p.FillCircle({0.07f, 0.2f}, 0.035f, line);
    }
    critter::FangMouth(p, {0, -0.12f}, 0.14f, 0.3f + 0.2f * std::fabs(Wave(b.clock)), ink);
    p.PopTransform();
}

void MonsterDrawer::Plant(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    const Color line = baseInk(LINE);
    // The pot stays put; the cactus sways in it.
    const PointF pot[] = {{-0.34f, -0.2f}, {0.34f, -0.2f}, {0.26f, -0.55f}, {-0.26f, -0.55f}};
    Blob(p, pot, baseInk(Fill::Vertical(Hex("#B5532E"), Hex("#E0804F"))), line, 0.04f);
    const auto rim = RoundedBox({0, -0.2f}, 0.78f, 0.12f, 0.05f);
    Blob(p, rim, baseInk(Hex("#E8895A")), line, 0.035f);
    p.PushTransform();
    // Moving to y = -0.2, turning and moving back makes the rim of the pot the pivot, so the
    // cactus sways from its foot. Turning alone would swing it about the origin and slide the foot
    // along the rim.
    p.Translate(0, -0.2f);
    p.Rotate(5 * Wave(b.clock / 2.4f));
    p.Translate(0, 0.2f);
    // The death pose comes after the sway, so the hop and squash happen within the swayed frame.
    const Ink ink = Dying(p, b, baseInk);
    const Color green = Hex("#4FBF56");
    const auto body = RoundedBox({0, 0.18f}, 0.6f, 0.78f, 0.29f);
    Blob(p, body, ink(Fill::Horizontal(Darken(green, 0.2f), Lighten(green, 0.15f))), line, 0.045f);
    for (int i = 0; i < 10; ++i) {  // spines
        // Odd and even indices pick the side, and i / 2 picks the row. For i = 5 that is the right
        // side in row 2, at y = -0.08 + 0.22 = 0.14.
        const float side = i % 2 ? 1.0f : -1.0f;
        const float y = -0.08f + 0.11f * static_cast<float>(i / 2);
        const PointF a{side * 0.28f, y}, c{side * 0.4f, y + 0.04f};
        p.StrokeLine(a, c, 0.022f, ink(Hex("#FFF6D8")));
    }
    p.StrokeLine({0, -0.1f}, {0, 0.12f}, 0.02f, ink(Alpha(Darken(green, 0.35f), 0.6f)));
    // A flower on top, and an angry little face.
    for (int i = 0; i < 5; ++i) {
        // The clock turns the ring of petals by half a radian a second, about 12.6 s for a full
        // turn.
        const float a = TAU * static_cast<float>(i) / 5 + b.clock * 0.5f;
        p.FillCircle({std::cos(a) * 0.08f, 0.6f + std::sin(a) * 0.08f}, 0.065f, ink(Hex("#FF6FA5")));
    }
    p.FillCircle({0, 0.6f}, 0.05f, ink(Hex("#FFD23F")));
    const EyeMood mood = Mood(b, true);
    critter::Eye(p, {-0.12f, 0.3f}, 0.085f, {-0.4f, 0}, mood, ink, 1);
    critter::Eye(p, {0.12f, 0.3f}, 0.085f, {-0.4f, 0}, mood, ink, -1);
    critter::FangMouth(p, {0, 0.15f}, 0.16f, 0.25f + 0.25f * std::fabs(Wave(b.clock / 1.5f)), ink);
    p.PopTransform();
}

}  // namespace velspan
