/*
 * Draws the three flying monsters around their own centre. Each method saves the transform, lets
 * the shared death pose move the painter and fade the ink, adds its own bobbing, paints back to
 * front and restores the transform. The beat's clock drives the idle motion, and its 0..1 progress
 * drives dying and the saucer's attack.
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

// Flyers die spinning and shrinking.
Ink Falling(Painter& p, const MonsterBeat& b, Ink ink) {
    // The moves below stay on the painter, so the caller must push a transform first and pop it
    // afterwards. It must also paint with the returned ink, as the fade is applied to a copy.
    if (!b.dying) return ink;
    // Over the pass the body sinks by 0.3, spins a little more than one full turn and shrinks to
    // 0.4 of its size.
    p.Translate(0, -0.3f * EaseIn(b.u));
    p.Rotate(-400 * EaseIn(b.u));
    const float s = 1 - 0.6f * EaseIn(b.u);
    p.Scale(s, s);
    // Multiplying keeps whatever transparency the pose's tint already had.
    ink.tint.a *= 1 - Window(b.u, 0.6f, 1);
    return ink;
}

void Wing(Painter& p, float side, float flap, const Color& skin, const Ink& ink) {
    // The lift is weighted along the wing: none at the two root points, most at the tip, so the
    // wing bends while staying attached. A flap of 1 puts the tip at 0.22 + 0.35 = 0.57, a flap of
    // -1 at -0.13.
    const float lift = 0.25f * flap;
    const float s = side;
    const PointF wing[] = {{s * 0.25f, 0.1f},          {s * 0.55f, 0.28f + lift}, {s * 0.86f, 0.22f + lift * 1.4f},
                           {s * 0.74f, 0.02f + lift},  {s * 0.62f, 0.06f + lift * 0.6f}, {s * 0.5f, -0.08f + lift * 0.5f},
                           {s * 0.38f, -0.02f}};
    Blob(p, wing, ink(Fill::Vertical(Darken(skin, 0.25f), Lighten(skin, 0.1f))), ink(LINE), 0.035f);
}

EyeMood AirMood(const MonsterBeat& b, bool angry) {
    // Death is tested first, so a dying flyer never blinks.
    if (b.dying) return EyeMood::Dead;
    // Shuts the eyes for the last 0.14 s of every 2.7 s.
    if (std::fmod(b.clock, 2.7f) > 2.56f) return EyeMood::Shut;
    return angry ? EyeMood::Angry : EyeMood::Open;
}

}  // namespace

void MonsterDrawer::Bat(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    p.PushTransform();
    const Ink ink = Falling(p, b, baseInk);
    // The wings stop beating in death and are carried round by the spin alone.
    const float flap = b.dying ? 0 : Wave(b.clock * 3.2f);
    p.Translate(0, 0.05f * Wave(b.clock * 1.6f, 1, 0.25f));
    const Color fur = Hex("#4E4A9E"), line = ink(LINE);
    // Wings and ears come before the body so that the disc covers where they join.
    Wing(p, -1, flap, fur, ink);
    Wing(p, 1, flap, fur, ink);
    for (float side : {-1.0f, 1.0f}) {  // ears
        const PointF ear[] = {{side * 0.12f, 0.28f}, {side * 0.3f, 0.5f}, {side * 0.32f, 0.2f}};
        Blob(p, ear, ink(fur), line, 0.03f);
    }
    Disc(p, {0, 0}, 0.34f, ink(Fill::Vertical(Darken(fur, 0.3f), Lighten(fur, 0.25f))), line, 0.04f);
    Oval(p, {0, -0.12f}, 0.18f, 0.12f, ink(Alpha(Lighten(fur, 0.45f), 0.75f)), line, 0);
    p.FillEllipse({-0.13f, 0.18f}, 0.08f, 0.045f, ink(Color(1, 1, 1, 0.4f)));
    const EyeMood mood = AirMood(b, true);
    critter::Eye(p, {-0.12f, 0.05f}, 0.1f, {-0.6f, -0.2f}, mood, ink, 1);
    critter::Eye(p, {0.12f, 0.05f}, 0.1f, {-0.6f, -0.2f}, mood, ink, -1);
    critter::FangMouth(p, {0, -0.12f}, 0.15f, 0.3f, ink);
    p.PopTransform();
}

void MonsterDrawer::Mine(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    p.PushTransform();
    const Ink ink = Falling(p, b, baseInk);
    const float flap = Wave(b.clock * 4.0f);
    p.Translate(0, 0.05f * Wave(b.clock * 1.3f));
    const Color shell = Hex("#FF6B3D"), line = ink(LINE);
    Wing(p, -1, flap * 0.8f, Hex("#F2F0FF"), ink);
    Wing(p, 1, flap * 0.8f, Hex("#F2F0FF"), ink);
    // This inner transform turns the spikes alone; it is popped before the shell and face are
    // drawn, so those stay upright. At 40 degrees a second a full turn takes 9 s.
    p.PushTransform();
    p.Rotate(b.clock * 40);
    for (int i = 0; i < 10; ++i) {
        const float a = TAU * static_cast<float>(i) / 10;
        // The spike bases lie at 0.3, just under the 0.33 shell drawn over them.
        const PointF spike[] = {{std::cos(a - 0.2f) * 0.3f, std::sin(a - 0.2f) * 0.3f},
                                {std::cos(a) * 0.5f, std::sin(a) * 0.5f},
                                {std::cos(a + 0.2f) * 0.3f, std::sin(a + 0.2f) * 0.3f}};
        Blob(p, spike, ink(Hex("#FFD23F")), line, 0.028f);
    }
    p.PopTransform();
    Disc(p, {0, 0}, 0.33f, ink(Fill::Vertical(Darken(shell, 0.3f), Lighten(shell, 0.2f))), line, 0.04f);
    p.FillEllipse({-0.12f, 0.17f}, 0.08f, 0.045f, ink(Color(1, 1, 1, 0.45f)));
    const EyeMood mood = AirMood(b, true);
    critter::Eye(p, {-0.11f, 0.04f}, 0.095f, {-0.5f, 0}, mood, ink, 1);
    critter::Eye(p, {0.11f, 0.04f}, 0.095f, {-0.5f, 0}, mood, ink, -1);
    critter::Smile(p, {0, -0.15f}, 0.16f, -1, ink);
    p.PopTransform();
}

void MonsterDrawer::Saucer(Painter& p, const MonsterBeat& b, const Ink& baseInk) {
    p.PushTransform();
    const Ink ink = Falling(p, b, baseInk);
    const Color line = ink(LINE), hull = Hex("#B9C3D6");
    // Rises and falls once within an attack and is zero otherwise. The beam's strength, the
    // hatch's thickness and the hatch's colour all follow it.
    const float hatch = b.attacking ? Bump(b.u, 0.25f, 0.85f) : 0;
    p.Translate(0, 0.05f * Wave(b.clock * 0.9f));
    // The rocking stops in death, leaving the spin to Falling.
    p.Rotate(b.dying ? 0 : 6 * Wave(b.clock * 0.6f));
    if (hatch > 0) {  // the drop beam under the open hatch
        const PointF beam[] = {{-0.12f, -0.18f}, {0.12f, -0.18f}, {0.26f, -0.75f}, {-0.26f, -0.75f}};
        p.FillPolygon(beam, ink(Fill::Vertical(Alpha(Hex("#9CFF6E"), 0), Alpha(Hex("#9CFF6E"), 0.55f * hatch))));
    }
    // Dome with its pilot, then the hull and its lights.
    Oval(p, {0, 0.14f}, 0.3f, 0.28f, ink(Alpha(Hex("#BDEBFF"), 0.9f)), line, 0.035f);
    Disc(p, {0, 0.1f}, 0.16f, ink(Fill::Vertical(Hex("#3FAE49"), Hex("#7FE07A"))), line, 0.03f);
    const EyeMood mood = AirMood(b, true);
    critter::Eye(p, {-0.06f, 0.13f}, 0.06f, {-0.6f, -0.3f}, mood, ink, 1);
    critter::Eye(p, {0.06f, 0.13f}, 0.06f, {-0.6f, -0.3f}, mood, ink, -1);
    p.FillEllipse({-0.12f, 0.3f}, 0.08f, 0.04f, ink(Color(1, 1, 1, 0.6f)));
    // The hull goes over the dome and pilot, so the pilot seems to sit inside it.
    Oval(p, {0, -0.02f}, 0.62f, 0.17f, ink(Fill::Vertical(Darken(hull, 0.3f), Lighten(hull, 0.3f))), line, 0.04f);
    for (int i = 0; i < 5; ++i) {
        const float x = -0.44f + 0.22f * static_cast<float>(i);
        // Adding the index makes neighbouring lamps differ, and they swap six times a second. At
        // 0.5 s the sums are 3, 4, 5, 6, 7, so the second and fourth are lit.
        const bool lit = static_cast<int>(b.clock * 6 + static_cast<float>(i)) % 2 == 0;
        p.FillCircle({x, -0.04f}, 0.045f, ink(lit ? Hex("#FFE066") : Hex("#FF6B8A")));
    }
    // The hatch plate thins from 0.08 to 0.04 as it opens.
    const auto hatchShape = RoundedBox({0, -0.17f}, 0.26f, 0.08f - 0.04f * hatch, 0.03f);
    Blob(p, hatchShape, ink(hatch > 0 ? Hex("#2C2F44") : Darken(hull, 0.35f)), line, 0.025f);
    p.PopTransform();
}

}  // namespace velspan
