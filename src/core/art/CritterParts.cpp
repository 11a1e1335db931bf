/*
 * Draws creature faces and the puff of their death out of ArtKit's shapes, at the point the caller
 * gives. Measures are fractions of the radius, width or size passed in, so a part keeps its
 * proportions when scaled. Colours pass through the caller's Ink to pick up the skeleton's tint,
 * and progress comes in as an argument, so no state is held here.
 */
#include "core/art/CritterParts.hpp"

#include <cmath>

#include "engine/render/Painter.hpp"

namespace velspan::critter {

using namespace art;

// Shut, Dead and Hurt are line drawings that return from the switch; Open and Angry go on to the
// round eyeball, and Angry adds a brow.
void Eye(Painter& p, PointF at, float r, PointF look, EyeMood mood, const Ink& ink, float browSide) {
    const Color line = ink(LINE);
    switch (mood) {
        case EyeMood::Shut:
            // 220 to 320 degrees passes the circle's lowest point, so the closed lid sags in the
            // middle.
            Arc(p, {at.x, at.y + r * 0.4f}, r * 0.8f, 220, 320, r * 0.35f, line, 8);
            return;
        case EyeMood::Dead: {
            const float s = r * 0.7f;
            p.StrokeLine({at.x - s, at.y - s}, {at.x + s, at.y + s}, r * 0.32f, line);
            p.StrokeLine({at.x - s, at.y + s}, {at.x + s, at.y - s}, r * 0.32f, line);
            return;
        }
        case EyeMood::Hurt: {
            const PointF v[] = {{at.x - r * 0.7f, at.y + r * 0.6f}, {at.x + r * 0.5f, at.y}, {at.x - r * 0.7f, at.y - r * 0.6f}};
            p.StrokePolyline(v, r * 0.3f, line, false);
            return;
        }
        case EyeMood::Open:
        case EyeMood::Angry: break;
    }
    Disc(p, at, r, ink(Color::White()), line, r * 0.22f);
    // At full look along one axis the pupil reaches 0.38 + 0.55 = 0.93 of r, still inside the
    // white.
    const PointF pupil{at.x + look.x * r * 0.38f, at.y + look.y * r * 0.38f};
    p.FillCircle(pupil, r * 0.55f, line);
    p.FillCircle({pupil.x + r * 0.2f, pupil.y + r * 0.22f}, r * 0.2f, ink(Color::White()));
    if (mood == EyeMood::Angry) {
        // A lid over the inner top corner makes the glare.
        const float side = browSide == 0 ? 1.0f : browSide;
        // The brow falls toward side: +1 lowers its right end, for an eye left of the nose, and -1
        // its left end. 0 counts as +1.
        const PointF brow[] = {{at.x - side * r * 1.2f, at.y + r * 1.25f}, {at.x + side * r * 1.15f, at.y + r * 0.45f}};
        p.StrokePolyline(brow, r * 0.38f, line, false);
    }
}

void FangMouth(Painter& p, PointF at, float width, float open, const Ink& ink) {
    const Color line = ink(LINE);
    // The mouth never closes fully: its depth goes from 0.15 of the width to 0.6.
    const float depth = width * (0.15f + 0.45f * Clamp01(open));
    std::vector<PointF> mouth;
    for (int i = 0; i <= 12; ++i) {
        const float a = TAU * 0.5f * static_cast<float>(i) / 12;
        mouth.push_back({at.x + std::cos(a) * width * 0.5f, at.y - std::sin(a) * depth});
    }
    p.FillPolygon(mouth, ink(Hex("#6E1836")));
    // The fangs come between the fill and the outline, so the lip line covers their roots.
    const float fw = width * 0.13f;
    for (float side : {-1.0f, 1.0f}) {
        const PointF fang[] = {{at.x + side * width * 0.28f - fw, at.y}, {at.x + side * width * 0.28f + fw, at.y},
                               {at.x + side * width * 0.28f, at.y - fw * 2.2f}};
        p.FillPolygon(fang, ink(Color::White()));
    }
    p.StrokePolyline(mouth, width * 0.09f, line, true);
}

// Only the sign of bend counts; its size doesn't change the curve.
void Smile(Painter& p, PointF at, float width, float bend, const Ink& ink) {
    if (bend >= 0)
        Arc(p, {at.x, at.y + width * 0.55f}, width * 0.6f, 235, 305, width * 0.16f, ink(LINE), 10);
    else
        Arc(p, {at.x, at.y - width * 0.55f}, width * 0.6f, 55, 125, width * 0.16f, ink(LINE), 10);
}

void Poof(Painter& p, PointF at, float size, float progress, const Color& tint, const Ink& ink) {
    const float t = Clamp01(progress);
    const float fade = 1 - EaseIn(t);
    for (int i = 0; i < 7; ++i) {
        const float a = TAU * (static_cast<float>(i) / 7 + 0.05f);
        // Hash01 of the index gives each puff the same place in every frame. The + 20 below draws
        // the radius from other numbers than the distance.
        const float d = size * (0.2f + 0.75f * EaseOut(t)) * (0.8f + 0.4f * Hash01(i));
        const float r = size * (0.22f + 0.2f * Hash01(i + 20)) * (0.6f + 0.6f * EaseOut(t));
        const PointF c{at.x + std::cos(a) * d, at.y + std::sin(a) * d};
        p.FillCircle(c, r, ink(Alpha(Mix(Color::White(), tint, 0.25f), 0.9f * fade)));
    }
    p.FillCircle(at, size * 0.35f * (1 - t), ink(Alpha(Color::White(), fade)));
    for (int i = 0; i < 4; ++i) {
        const float a = TAU * (static_cast<float>(i) / 4 + 0.125f + t * 0.3f);
        const float d = size * (0.3f + 0.9f * EaseOut(t));
        Sparkle(p, {at.x + std::cos(a) * d, at.y + std::sin(a) * d}, size * 0.16f * fade, ink(Hex("#FFE066")), t * 120);
    }
}

}  // namespace velspan::critter
