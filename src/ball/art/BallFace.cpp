/*
 * Draws the ball's face: blush, then eyes, then mouth, all shifted by the frame's look offset. A
 * mood other than Normal decides the eyes; otherwise the look's own eye style is used. Shades are
 * the exception, staying on in every mood but Squint. The mouth depends on the frame alone.
 */
#include <cmath>

#include "ball/art/BallPainter.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {

const Color INK_DARK{0.15f, 0.11f, 0.22f, 1};
const Color MOUTH_INSIDE{0.48f, 0.11f, 0.2f, 1};
const Color TONGUE{1.0f, 0.5f, 0.58f, 1};
constexpr float EYE_Y = 0.07f;
// Distance of each eye from the middle, so the pair stands 0.31 apart when the ball looks straight
// ahead.
constexpr float EYE_GAP = 0.155f;

// A closed, smiling eye: an upturned arc.
void HappyEye(Painter& p, PointF at, const Ink& ink) { Arc(p, {at.x, at.y - 0.04f}, 0.06f, 25, 155, 0.032f, ink(INK_DARK), 10); }
// A shut eye: a flat stroke, slightly curved down.
void ShutEye(Painter& p, PointF at, const Ink& ink) { Arc(p, {at.x, at.y + 0.05f}, 0.065f, 235, 305, 0.03f, ink(INK_DARK), 8); }
// A squeezed eye: > or <.
void SqueezedEye(Painter& p, PointF at, float side, const Ink& ink) {
    // A side of 1 puts the tip on the right, giving >, and -1 gives <.
    const PointF pts[] = {{at.x - side * 0.055f, at.y + 0.045f}, {at.x + side * 0.04f, at.y}, {at.x - side * 0.055f, at.y - 0.045f}};
    p.StrokePolyline(pts, 0.03f, ink(INK_DARK), false);
}

void OpenEye(Painter& p, PointF at, PointF look, float size, float pupilSize, const Ink& ink) {
    Oval(p, at, 0.085f * size, 0.1f * size, ink(Color::White()), ink(INK_DARK), 0.022f);
    // The eye's centre already includes the look offset, so this moves the pupil further within
    // the white: a look of 0.1 adds 0.035.
    const PointF pupil{at.x + look.x * 0.35f, at.y + look.y * 0.35f - 0.005f};
    p.FillEllipse(pupil, 0.055f * pupilSize, 0.062f * pupilSize, ink(INK_DARK));
    p.FillCircle({pupil.x + 0.02f, pupil.y + 0.026f}, 0.02f * pupilSize, ink(Color::White()));
}

void CuteEye(Painter& p, PointF at, PointF look, const Ink& ink) {
    // There is no white for a pupil to move in, so the whole eye shifts by a small part of the
    // look.
    const PointF c{at.x + look.x * 0.15f, at.y + look.y * 0.15f};
    p.FillEllipse(c, 0.072f, 0.092f, ink(Fill::Vertical(Hex("#3A2B5C"), INK_DARK)));
    p.FillCircle({c.x - 0.02f, c.y + 0.032f}, 0.028f, ink(Color::White()));
    p.FillCircle({c.x + 0.026f, c.y - 0.03f}, 0.013f, ink(Color(1, 1, 1, 0.9f)));
}

}  // namespace

void BallPainter::Face(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    // Blush first, under the eyes.
    const Color blush = ink(Color(1.0f, 0.42f, 0.58f, 0.42f));
    // Cheeks move sideways at 0.7 of the look, the mouth at 0.9 and the eyes at 1 and 1.15. The
    // uneven rates make the flat face seem to turn. The frame's offset is not added here, so
    // coordinates are relative to the painter's current origin.
    p.FillEllipse({-0.26f + f.look.x * 0.7f, -0.06f + f.look.y}, 0.065f, 0.036f, blush);
    p.FillEllipse({0.28f + f.look.x * 0.7f, -0.06f + f.look.y}, 0.065f, 0.036f, blush);
    Eyes(p, look, f, ink);
    Mouth(p, look, f, ink);
}

void BallPainter::Eyes(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    const PointF back{-EYE_GAP + f.look.x, EYE_Y + f.look.y};
    // The front eye moves a little more than the back one: at a look of 0.1 the gap grows from
    // 0.31 to 0.325.
    const PointF front{EYE_GAP + f.look.x * 1.15f, EYE_Y + f.look.y};
    const Color dark = ink(INK_DARK);

    if (look.eyes == BallEyes::Cool && f.mood != BallMood::Squint) {
        // Shades stay on whatever the mood; only a hurt knocks them askew.
        for (PointF at : {back, front}) {
            const auto lens = RoundedBox({at.x, at.y + 0.005f}, 0.17f, 0.12f, 0.045f);
            p.FillPolygon(lens, ink(Fill::Vertical(Hex("#1B1530"), Hex("#4A3F7A"))));
            p.StrokePolyline(lens, 0.02f, dark, true);
            const PointF shine[] = {{at.x - 0.05f, at.y - 0.02f}, {at.x - 0.01f, at.y + 0.045f}};
            p.StrokePolyline(shine, 0.018f, ink(Color(1, 1, 1, 0.7f)), false);
        }
        // The bridge starts and ends 0.085 from the eye centres, half the lens width, so it meets
        // the inner edges of both lenses.
        p.StrokeLine({back.x + 0.085f, back.y + 0.03f}, {front.x - 0.085f, front.y + 0.03f}, 0.025f, dark);
        return;
    }
    // Every mood but Normal returns from this switch, so the look's own eye style never shows
    // through a blink or a squint.
    switch (f.mood) {
        case BallMood::Blink: ShutEye(p, back, ink); ShutEye(p, front, ink); return;
        case BallMood::Happy: HappyEye(p, back, ink); HappyEye(p, front, ink); return;
        case BallMood::Squint: SqueezedEye(p, back, -1, ink); SqueezedEye(p, front, 1, ink); return;
        case BallMood::Strain:
            SqueezedEye(p, back, -1, ink);
            SqueezedEye(p, front, 1, ink);
            // A single tilted brow over the front eye sets Strain apart from Squint.
            p.StrokeLine({front.x - 0.06f, front.y + 0.1f}, {front.x + 0.05f, front.y + 0.075f}, 0.025f, dark);
            return;
        case BallMood::Wide:
            // A larger white with a smaller pupil gives the startled stare.
            OpenEye(p, back, f.look, 1.12f, 0.7f, ink);
            OpenEye(p, front, f.look, 1.12f, 0.7f, ink);
            return;
        case BallMood::Normal: break;
    }
    switch (look.eyes) {
        case BallEyes::Round:
        case BallEyes::Cool:
            OpenEye(p, back, f.look, 1, 1, ink);
            OpenEye(p, front, f.look, 1, 1, ink);
            return;
        case BallEyes::Cute:
            CuteEye(p, back, f.look, ink);
            CuteEye(p, front, f.look, ink);
            return;
        case BallEyes::Angry:
            OpenEye(p, back, f.look, 0.95f, 1.05f, ink);
            OpenEye(p, front, f.look, 0.95f, 1.05f, ink);
            // The outer ends are 0.045 higher than the inner ones, so the two brows slope down to
            // the middle in a frown.
            p.StrokeLine({back.x - 0.08f, back.y + 0.13f}, {back.x + 0.07f, back.y + 0.085f}, 0.035f, dark);
            p.StrokeLine({front.x + 0.08f, front.y + 0.13f}, {front.x - 0.07f, front.y + 0.085f}, 0.035f, dark);
            return;
        case BallEyes::Sleepy:
            for (PointF at : {back, front}) {
                // The lowered look drops the pupil by 0.014, as OpenEye applies 0.35 of it.
                OpenEye(p, at, {f.look.x, f.look.y - 0.04f}, 1, 0.95f, ink);
                // Heavy lids: body-coloured caps over the upper half of each eye.
                std::vector<PointF> lid;
                for (int i = 0; i <= 12; ++i) {
                    const float a = TAU * 0.5f * static_cast<float>(i) / 12;
                    // The cap's radii, 0.1 and 0.115, exceed the eye's 0.085 and 0.1, so it also
                    // hides the outline around the upper half. It has to be drawn after the eye.
                    lid.push_back({at.x + std::cos(a) * 0.1f, at.y + 0.005f + std::sin(a) * 0.115f});
                }
                p.FillPolygon(lid, ink(Mix(look.body, look.bodyDark, 0.25f)));
                p.StrokeLine({at.x - 0.095f, at.y + 0.005f}, {at.x + 0.095f, at.y + 0.005f}, 0.026f, dark);
            }
            return;
        case BallEyes::Wink:
            OpenEye(p, back, f.look, 1, 1, ink);
            HappyEye(p, front, ink);
            return;
        case BallEyes::Happy:
            HappyEye(p, back, ink);
            HappyEye(p, front, ink);
            return;
    }
}

void BallPainter::Mouth(Painter& p, const BallLook&, const BallFrame& f, const Ink& ink) {
    const PointF m{0.02f + f.look.x * 0.9f, -0.14f + f.look.y};
    const Color dark = ink(INK_DARK);
    switch (f.mouth) {
        // The arc spans 55 degrees either side of 270, the bottom of the circle, so its ends turn
        // up.
        case BallMouth::Smile: Arc(p, {m.x, m.y + 0.045f}, 0.065f, 215, 325, 0.026f, dark, 12); return;
        case BallMouth::Flat: p.StrokeLine({m.x - 0.045f, m.y}, {m.x + 0.045f, m.y - 0.008f}, 0.026f, dark); return;
        case BallMouth::Oh:
            Oval(p, m, 0.036f, 0.046f, ink(MOUTH_INSIDE), dark, 0.022f);
            return;
        case BallMouth::Grit: {
            const auto teeth = RoundedBox(m, 0.15f, 0.06f, 0.025f);
            p.FillPolygon(teeth, ink(Color::White()));
            p.StrokePolyline(teeth, 0.02f, dark, true);
            p.StrokeLine({m.x - 0.065f, m.y}, {m.x + 0.065f, m.y}, 0.012f, dark);
            return;
        }
        case BallMouth::Grin:
        case BallMouth::Open: {
            // Open and Grin share one shape and differ only in size: Open is deeper and slightly
            // wider.
            const float depth = f.mouth == BallMouth::Open ? 0.095f : 0.07f;
            const float width = f.mouth == BallMouth::Open ? 0.085f : 0.08f;
            // The outline has to stay convex, because the tongue is clipped against it; half an
            // ellipse is.
            std::vector<PointF> shape;
            for (int i = 0; i <= 16; ++i) {
                const float a = TAU * 0.5f * static_cast<float>(i) / 16;  // the lower half of an ellipse
                shape.push_back({m.x + std::cos(a) * width, m.y + 0.025f - std::sin(a) * depth});
            }
            p.FillPolygon(shape, ink(MOUTH_INSIDE));
            // Tongue in the lower part, cut to the mouth.
            const auto tongue = ClipToConvex(Ellipse({m.x + 0.01f, m.y + 0.025f - depth * 0.85f}, width * 0.6f, depth * 0.45f, 20), shape);
            // Clipping can leave nothing, in which case there is no tongue to fill.
            if (!tongue.empty()) p.FillPolygon(tongue, ink(TONGUE));
            // The outline goes on last so that it covers the edges of both the mouth and the
            // tongue.
            p.StrokePolyline(shape, 0.024f, dark, true);
            return;
        }
    }
}

}  // namespace velspan
