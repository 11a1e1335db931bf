/*
 * Draws one ball from back to front: shadow and rear extras first, then body, face, outline, hat,
 * hands and prop, and last the front extras. Paint works out one faded ink and hands it to the
 * steps, so the whole ball fades together. Shadow and extras are drawn outside the pushed
 * transform, while the rest shares its offset, scale, squash and tilt.
 */
#include "ball/art/BallPainter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

Color BallPainter::OutlineColor(const BallLook& look) {
    return Mix(Darken(look.bodyDark, 0.55f), Hex("#261B3A"), 0.35f);
}

void BallPainter::Paint(Painter& p, const BallLook& look, const BallFrame& f, const Ink& baseInk) {
    Ink ink = baseInk;
    ink.tint.a *= Clamp01(f.alpha);
    if (ink.tint.a <= 0.003f) return;
    constexpr float R = RADIUS;

    if (f.shadow) {
        const float lift = std::max(0.0f, f.offset.y);
        // The shadow shrinks as the ball rises: a lift of 0.5 gives 1 - 0.275 = 0.725 of its
        // width, and from 0.9 up it stays at 0.505.
        const float spread = (1 - std::min(lift, 0.9f) * 0.55f) * f.scale * f.squashX;
        p.FillEllipse({f.offset.x * 0.6f, -R - 0.01f}, 0.36f * spread, 0.065f * spread, ink(Color(0.08f, 0.05f, 0.15f, 0.18f)));
    }
    ExtrasBehind(p, look, f, ink);

    p.PushTransform();
    p.Translate(f.offset.x, f.offset.y);
    p.Scale(f.scale, f.scale);
    // Squash works about the lowest point (0, -R), which stays put. With squashY 0.8 the top moves
    // from 0.5 to (0.5 + 0.5) * 0.8 - 0.5 = 0.3.
    p.Translate(0, -R);
    p.Scale(f.squashX, f.squashY);
    p.Translate(0, R);
    p.Rotate(f.tilt);
    // Drawn before the body, which covers part of it, and slightly darker so it reads as further
    // away.
    if (f.hands) Hand(p, look, f.handBack, Ink{{ink.tint.r * 0.9f, ink.tint.g * 0.9f, ink.tint.b * 0.9f, ink.tint.a}});
    Body(p, look, f, ink);
    Face(p, look, f, ink);
    p.StrokeCircle({0, 0}, R, 0.038f, ink(OutlineColor(look)));
    Hat(p, look, f, ink);
    if (f.hands) Hand(p, look, f.handFront, ink);
    Prop(p, look, f, ink);
    p.PopTransform();

    ExtrasFront(p, look, f, ink);
}

void BallPainter::FillInsideBody(Painter& p, std::span<const PointF> shape, const Fill& fill) {
    // Built on the first call and reused by later ones.
    static const std::vector<PointF> disc = Ellipse({0, 0}, RADIUS - 0.006f, RADIUS - 0.006f, 48);
    const auto cut = ClipToConvex(shape, disc);
    if (!cut.empty()) p.FillPolygon(cut, fill);
}

void BallPainter::Body(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    constexpr float R = RADIUS;
    // Shade first, then the lit part a little up and to the left: a soft rim of shadow remains.
    p.FillCircle({0, 0}, R, ink(Mix(look.bodyDark, look.body, 0.15f)));
    const auto lit = Ellipse({-0.035f, 0.05f}, R * 0.93f, R * 0.93f, 48);
    FillInsideBody(p, lit, ink(Fill::Vertical(Mix(look.body, look.bodyDark, 0.22f), Lighten(look.body, 0.2f))));

    p.PushTransform();
    // Only the pattern turns with the roll; the face and highlights stay upright.
    p.Rotate(-f.roll);
    Pattern(p, look, ink);
    p.PopTransform();

    // Bounce light along the bottom and the gloss at the top left.
    const auto bounce = Ellipse({0.05f, -0.43f}, 0.26f, 0.05f, 32);
    FillInsideBody(p, bounce, ink(Alpha(Lighten(look.body, 0.35f), 0.35f)));
    p.FillEllipse({-0.2f, 0.26f}, 0.13f, 0.07f, ink(Color(1, 1, 1, 0.5f)));
    p.FillCircle({-0.32f, 0.11f}, 0.03f, ink(Color(1, 1, 1, 0.45f)));

    if (f.flash > 0) p.FillCircle({0, 0}, R, ink(Color(1, 1, 1, 0.85f * Clamp01(f.flash))));
}

void BallPainter::Hand(Painter& p, const BallLook& look, PointF at, const Ink& ink) {
    // Mitts sit on the body's edge, never floating free of it.
    const float reach = std::sqrt(at.x * at.x + at.y * at.y);
    constexpr float MAX_REACH = RADIUS + 0.12f;
    // A hand at (0.93, 0) is pulled in to (0.62, 0), keeping its direction.
    if (reach > MAX_REACH) at = at * (MAX_REACH / reach);
    Disc(p, at, 0.078f, ink(Fill::Vertical(Mix(look.body, look.bodyDark, 0.35f), Lighten(look.body, 0.22f))),
         ink(OutlineColor(look)), 0.028f);
    p.FillCircle({at.x - 0.022f, at.y + 0.026f}, 0.02f, ink(Color(1, 1, 1, 0.55f)));
}

}  // namespace velspan
