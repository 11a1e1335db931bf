/*
 * Draws the ball's headwear and the prop it holds or that floats beside it, as vector shapes in
 * body space, where the body is a circle of radius 0.5 and y points up. BallPainter::Hat picks one
 * helper by look.hat, while BallPainter::Prop works from the frame's prop. Colours come from the
 * look, movement from the frame's clock and propTurn. Later shapes cover earlier ones, so the
 * order of calls inside a helper is part of the picture. Helpers that move the origin pair
 * PushTransform with PopTransform, so the caller's transform is back in place when they return.
 */
#include <cmath>

#include "ball/art/BallPainter.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {

// Sum of the absolute red, green and blue differences, so 0 means equal and 3 is the most for
// channels in 0..1. Alpha plays no part.
float Distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// A ribbon colour that stands out from the body.
Color BowColor(const BallLook& look) {
    // Pink is swapped for violet when the body is too close to it. The default red body (0.94,
    // 0.27, 0.24) is about 0.06 + 0.04 + 0.34 = 0.44 away, under 0.55, so it gets violet; the
    // fallback blue is about 1.36 away and keeps pink.
    const Color pink = Hex("#FF4F93");
    return Distance(look.body, pink) < 0.55f ? Hex("#7C5CFF") : pink;
}

void Bow(Painter& p, const BallLook& look, const Ink& ink, const Color& line) {
    p.PushTransform();
    p.Translate(0.2f, 0.44f);
    // The bow is laid out around its knot at the origin, so this turn tilts both loops about the
    // knot. The knot disc is drawn last to hide the point where the loops meet.
    p.Rotate(-18);
    const Color c = BowColor(look);
    const Fill fill = Fill::Vertical(Darken(c, 0.2f), Lighten(c, 0.15f));
    const PointF left[] = {{0, 0}, {-0.17f, 0.1f}, {-0.2f, 0.02f}, {-0.18f, -0.09f}};
    const PointF right[] = {{0, 0}, {0.17f, 0.1f}, {0.2f, 0.02f}, {0.18f, -0.09f}};
    Blob(p, left, ink(fill), line, 0.026f);
    Blob(p, right, ink(fill), line, 0.026f);
    p.FillCircle({-0.12f, 0.02f}, 0.018f, ink(Color(1, 1, 1, 0.8f)));
    p.FillCircle({0.12f, 0.03f}, 0.018f, ink(Color(1, 1, 1, 0.8f)));
    Disc(p, {0, 0}, 0.05f, ink(c), line, 0.026f);
    p.PopTransform();
}

void Leaf(Painter& p, const BallFrame& f, const Ink& ink, const Color& line) {
    // Swings between -6 and 6 degrees, about once every two seconds. Since the translation to the
    // stem's foot comes first, the leaf turns about the foot and stays attached to the head.
    const float sway = 6 * std::sin(f.clock * 3.1f);
    p.PushTransform();
    p.Translate(0.02f, 0.47f);
    p.Rotate(sway);
    p.StrokeLine({0, 0}, {0.02f, 0.13f}, 0.035f, ink(Hex("#7A4B26")));
    const Color green = Hex("#6CCB3B");
    Oval(p, {0.13f, 0.17f}, 0.15f, 0.065f, ink(Fill::Vertical(Darken(green, 0.15f), Lighten(green, 0.2f))), line, 0.024f, 28);
    p.StrokeLine({0.02f, 0.13f}, {0.22f, 0.2f}, 0.014f, ink(Darken(green, 0.3f)));
    Oval(p, {-0.07f, 0.14f}, 0.08f, 0.035f, ink(green), line, 0.02f, -30);
    p.PopTransform();
}

void Antenna(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink, const Color& line) {
    // Runs between 0 and 1, so the glow's alpha below goes from 0 to 0.35 and never turns
    // negative.
    const float pulse = 0.5f + 0.5f * std::sin(f.clock * 5.0f);
    for (float side : {-1.0f, 1.0f}) {
        const PointF base{side * 0.14f, 0.45f}, tip{side * 0.25f, 0.74f};
        const PointF mid{side * 0.16f, 0.62f};
        const PointF stalk[] = {base, mid, tip};
        // The outline is a wider stroke under the coloured one: 0.045 against 0.022 leaves a rim
        // of about 0.011 on either side. Swapping the two strokes would hide the colour.
        p.StrokePolyline(stalk, 0.045f, line, false);
        p.StrokePolyline(stalk, 0.022f, ink(Hex("#5A5470")), false);
        Glow(p, tip, 0.11f, ink(Alpha(Lighten(look.patternColor, 0.3f), 0.35f * pulse)));
        Disc(p, tip, 0.055f, ink(Fill::Vertical(Darken(look.patternColor, 0.15f), Lighten(look.patternColor, 0.35f))), line, 0.024f);
        p.FillCircle({tip.x - 0.016f, tip.y + 0.018f}, 0.015f, ink(Color(1, 1, 1, 0.8f)));
    }
}

void Headband(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink, const Color& line) {
    const Color band = look.patternColor;
    const PointF strip[] = {{-0.6f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.33f}, {-0.6f, 0.33f}};
    // Built on the first call and shared by later ones, which works because the body circle has a
    // fixed size in these units. Anything that varies by ball must not go into it.
    static const std::vector<PointF> disc = Ellipse({0, 0}, 0.5f, 0.5f, 48);
    // The strip reaches x = ±0.6, past the body, and is cut to the circle so that the band's ends
    // follow its curve. The edge lines below approximate the chords: at y = 0.2 the half chord is
    // sqrt(0.25 - 0.04), about 0.46, and the line stops at 0.44.
    const auto cut = ClipToConvex(strip, disc);
    if (!cut.empty()) {
        p.FillPolygon(cut, ink(Fill::Vertical(Darken(band, 0.18f), band)));
        p.StrokeLine({-0.44f, 0.2f}, {0.44f, 0.2f}, 0.018f, line);
        p.StrokeLine({-0.38f, 0.33f}, {0.38f, 0.33f}, 0.018f, line);
    }
    // Knot and tails flutter behind.
    const float flap = std::sin(f.clock * 9.0f);
    // Only the two outer points of a tail use flap; the inner ones stay fixed at the knot. The
    // tails take opposite signs, so they spread and close instead of moving as one piece. The knot
    // disc comes last and covers their roots.
    const PointF tail1[] = {{-0.43f, 0.29f}, {-0.7f, 0.36f + 0.05f * flap}, {-0.68f, 0.27f + 0.05f * flap}, {-0.44f, 0.24f}};
    const PointF tail2[] = {{-0.43f, 0.26f}, {-0.66f, 0.16f - 0.04f * flap}, {-0.6f, 0.1f - 0.04f * flap}, {-0.42f, 0.21f}};
    Blob(p, tail1, ink(band), line, 0.02f);
    Blob(p, tail2, ink(Darken(band, 0.12f)), line, 0.02f);
    Disc(p, {-0.44f, 0.265f}, 0.045f, ink(band), line, 0.02f);
}

void Crown(Painter& p, const Ink& ink, const Color& line) {
    const Color gold = Hex("#FFCE3A");
    // Runs along the base from left to right, then back over the spikes and the notches between
    // them. The three spike points are repeated in the loop that draws the balls, so a change to
    // one needs the same change there.
    const PointF crown[] = {{-0.22f, 0.4f}, {0.22f, 0.4f}, {0.25f, 0.66f}, {0.12f, 0.53f}, {0.0f, 0.72f}, {-0.12f, 0.53f}, {-0.25f, 0.66f}};
    Blob(p, crown, ink(Fill::Vertical(Hex("#E09A12"), Lighten(gold, 0.3f))), line, 0.026f);
    p.FillCircle({0.0f, 0.47f}, 0.035f, ink(Hex("#E8334A")));
    p.FillCircle({-0.13f, 0.465f}, 0.025f, ink(Hex("#3FA9F5")));
    p.FillCircle({0.13f, 0.465f}, 0.025f, ink(Hex("#3FA9F5")));
    for (PointF tip : {PointF{-0.25f, 0.66f}, PointF{0.0f, 0.72f}, PointF{0.25f, 0.66f}})
        Disc(p, tip, 0.028f, ink(gold), line, 0.018f);
}

void TopHat(Painter& p, const BallLook& look, const Ink& ink, const Color& line) {
    p.PushTransform();
    p.Translate(0.02f, 0.42f);
    p.Rotate(-8);
    const Color black = Hex("#2A2636");
    const auto crown = RoundedBox({0, 0.2f}, 0.34f, 0.36f, 0.04f);
    Blob(p, crown, ink(Fill::Horizontal(black, Hex("#4A4560"))), line, 0.026f);
    // The half width of 0.17 matches the 0.34 given to the crown, so the ribbon ends flush with
    // its sides. The brim is drawn after both and overlaps the crown's lower edge.
    const PointF band[] = {{-0.17f, 0.06f}, {0.17f, 0.06f}, {0.17f, 0.13f}, {-0.17f, 0.13f}};
    p.FillPolygon(band, ink(look.body));
    Oval(p, {0, 0.03f}, 0.3f, 0.055f, ink(Fill::Vertical(black, Hex("#524C68"))), line, 0.026f);
    p.FillEllipse({-0.08f, 0.28f}, 0.03f, 0.08f, ink(Color(1, 1, 1, 0.18f)));
    p.PopTransform();
}

void Horns(Painter& p, const BallLook& look, const Ink& ink, const Color& line) {
    const Color horn = look.patternColor;
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying x by side mirrors one outline for both horns, which also reverses the
        // direction in which its points run.
        const PointF shape[] = {{side * 0.12f, 0.44f}, {side * 0.3f, 0.38f}, {side * 0.38f, 0.58f}, {side * 0.36f, 0.76f},
                                {side * 0.27f, 0.56f}};
        Blob(p, shape, ink(Fill::Vertical(Darken(horn, 0.2f), Lighten(horn, 0.25f))), line, 0.026f);
    }
}

void Cap(Painter& p, const BallLook& look, const Ink& ink, const Color& line) {
    const Color c = look.patternColor;
    std::vector<PointF> dome;
    // Twenty-one points over half a turn, from (0.4, 0.32) through the top at i = 10, (0, 0.57),
    // to (-0.4, 0.32). The straight edge between the ends is the cap's rim, and the button below
    // sits on that top point.
    for (int i = 0; i <= 20; ++i) {
        const float a = TAU * 0.5f * static_cast<float>(i) / 20;
        dome.push_back({std::cos(a) * 0.4f, 0.32f + std::sin(a) * 0.25f});
    }
    const PointF visor[] = {{0.28f, 0.36f}, {0.62f, 0.32f}, {0.6f, 0.27f}, {0.26f, 0.29f}};
    // The visor goes first so that the dome covers its inner end.
    Blob(p, visor, ink(Darken(c, 0.28f)), line, 0.024f);
    Blob(p, dome, ink(Fill::Vertical(Darken(c, 0.12f), Lighten(c, 0.2f))), line, 0.026f);
    p.FillCircle({0.0f, 0.57f}, 0.035f, ink(Darken(c, 0.3f)));
    Arc(p, {0, 0.32f}, 0.26f, 40, 140, 0.014f, ink(Alpha(Darken(c, 0.3f), 0.7f)), 10);
}

void Halo(Painter& p, const BallFrame& f, const Ink& ink) {
    const float bob = 0.02f * std::sin(f.clock * 2.6f);
    const Color gold = Hex("#FFE36E");
    Glow(p, {0, 0.68f + bob}, 0.3f, ink(Alpha(gold, 0.35f)));
    const auto ring = Ellipse({0, 0.68f + bob}, 0.24f, 0.07f, 40);
    // A dark gold stroke under a narrower light one gives the ring its own edge, which is why this
    // helper takes no outline colour.
    p.StrokePolyline(ring, 0.07f, ink(Hex("#E0A81E")), true);
    p.StrokePolyline(ring, 0.04f, ink(gold), true);
}

}  // namespace

void BallPainter::Hat(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    // The outline passes through ink once here, so helpers use line as it is and wrap only the
    // colours they make themselves. The switch has no default: a new BallHat value draws nothing
    // until it gets a case.
    const Color line = ink(OutlineColor(look));
    switch (look.hat) {
        case BallHat::None: return;
        case BallHat::Bow: Bow(p, look, ink, line); return;
        case BallHat::Leaf: Leaf(p, f, ink, line); return;
        case BallHat::Antenna: Antenna(p, look, f, ink, line); return;
        case BallHat::Headband: Headband(p, look, f, ink, line); return;
        case BallHat::Crown: Crown(p, ink, line); return;
        case BallHat::TopHat: TopHat(p, look, ink, line); return;
        case BallHat::Horns: Horns(p, look, ink, line); return;
        case BallHat::Cap: Cap(p, look, ink, line); return;
        case BallHat::Halo: Halo(p, f, ink); return;
    }
}

void BallPainter::Prop(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    const Color line = ink(OutlineColor(look));
    if (f.prop == BallProp::Key) {
        // Held out in the front hand; the bit turns in the lock.
        p.PushTransform();
        // The 0.04 shift cancels the -0.04 of the key's round end, which therefore lies exactly on
        // the hand's centre.
        p.Translate(f.handFront.x + 0.04f, f.handFront.y);
        const Color gold = Hex("#FFC83A");
        const PointF shaft[] = {{0.0f, -0.025f}, {0.3f, -0.025f}, {0.3f, 0.025f}, {0.0f, 0.025f}};
        Blob(p, shaft, ink(Fill::Vertical(Hex("#D99A14"), gold)), line, 0.02f);
        p.PushTransform();
        p.Translate(0.27f, 0);
        // Fakes a turn about the shaft by shrinking the bit's height by the cosine: full at 0
        // degrees, half at 60, flat at 90. The shaft lies on y = 0, so the bit stays attached to
        // it while it shrinks.
        p.Scale(1, std::cos(f.propTurn * TAU / 360));
        const PointF bit[] = {{-0.02f, -0.02f}, {0.03f, -0.02f}, {0.03f, -0.1f}, {-0.02f, -0.1f}};
        Blob(p, bit, ink(gold), line, 0.018f);
        p.PopTransform();
        const auto bow = Ellipse({-0.04f, 0}, 0.075f, 0.075f, 24);
        Blob(p, bow, ink(Fill::Vertical(Hex("#D99A14"), Lighten(gold, 0.3f))), line, 0.022f);
        p.FillCircle({-0.04f, 0}, 0.03f, ink(Mix(look.body, look.bodyDark, 0.3f)));
        p.PopTransform();
        // Drawn after the key so that the mitt covers its grip, and after the pop because
        // handFront is in body space.
        Hand(p, look, f.handFront, ink);
        return;
    }
    if (f.prop == BallProp::Magnet) {
        // The magnet power floats beside the head and pulses its field.
        const float bob = 0.03f * std::sin(f.clock * 3.4f);
        p.PushTransform();
        p.Translate(0.42f, 0.62f + bob);
        p.Rotate(-25);
        const float pulse = std::fmod(f.clock * 1.5f, 1.0f);
        for (int k = 0; k < 2; ++k) {
            // The two arcs run half a cycle apart, so one is always partway out. With pulse 0.7,
            // the first has s = 0.7, radius 0.238 and alpha 0.24, while the second wraps to s =
            // 0.2, radius 0.168 and alpha 0.64. Alpha falls to 0 as s nears 1, which hides the
            // jump back to the small radius.
            const float s = std::fmod(pulse + 0.5f * static_cast<float>(k), 1.0f);
            Arc(p, {0, 0.02f}, 0.14f + 0.14f * s, 200, 340, 0.02f, ink(Alpha(Hex("#7FE7FF"), 0.8f * (1 - s))), 12);
        }
        const auto shoe = HorseshoeShape({0, 0.05f}, 0.13f, 0.055f, -0.07f);
        Blob(p, shoe, ink(Fill::Vertical(Hex("#C8202E"), Hex("#FF4A55"))), line, 0.022f);
        // The tips repeat the numbers 0.13, 0.055 and -0.07 passed to HorseshoeShape, so they must
        // change together to stay on the ends of the arms.
        const PointF tipL[] = {{-0.13f, -0.07f}, {-0.055f, -0.07f}, {-0.055f, -0.13f}, {-0.13f, -0.13f}};
        const PointF tipR[] = {{0.055f, -0.07f}, {0.13f, -0.07f}, {0.13f, -0.13f}, {0.055f, -0.13f}};
        Blob(p, tipL, ink(Hex("#E8EEF5")), line, 0.02f);
        Blob(p, tipR, ink(Hex("#E8EEF5")), line, 0.02f);
        p.PopTransform();
    }
}

}  // namespace velspan
