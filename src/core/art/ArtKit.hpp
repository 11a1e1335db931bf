#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Color.hpp"
#include "engine/render/Fill.hpp"
#include "engine/render/PointF.hpp"

namespace engine {
class Painter;
}

// Small drawing helpers shared by the game's skeleton drawers. Coordinates are skeleton units
// with y up; angles are degrees, counter-clockwise.
namespace velspan::art {

using engine::Color;
using engine::Fill;
using engine::Painter;
using engine::PointF;

inline constexpr float TAU = 6.28318530718f;

// Colours.
Color Hex(std::string_view hex);  // "#RRGGBB"; bad text gives a visible grey, logged once by Color
Color Mix(const Color& a, const Color& b, float t);
Color Lighten(const Color& c, float t);  // toward white
Color Darken(const Color& c, float t);   // toward black
Color Alpha(const Color& c, float alpha);  // same colour, alpha multiplied

// Applies a skeleton's tint to every colour a drawer uses.
struct Ink {
    Color tint = Color::White();
    Color operator()(const Color& c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
    Fill operator()(const Fill& f) const;
};

// Outlines as polygons.
std::vector<PointF> Ellipse(PointF centre, float rx, float ry, int segments = 40, float rotation = 0);
std::vector<PointF> StarShape(PointF centre, float outer, float inner, int points, float rotation = 90);
std::vector<PointF> HeartShape(PointF centre, float size, float rotation = 0);
std::vector<PointF> RoundedBox(PointF centre, float w, float h, float radius, int cornerSegments = 6);
// A horseshoe magnet opening downward, its arcs centred at arc: outer arc, left leg down to
// legY, inner arc, right leg.
std::vector<PointF> HorseshoeShape(PointF arc, float outer, float inner, float legY, int segments = 16);
// Points turned about pivot.
std::vector<PointF> Rotated(std::span<const PointF> points, PointF pivot, float degrees);
// subject cut to the inside of a convex outline (either winding).
std::vector<PointF> ClipToConvex(std::span<const PointF> subject, std::span<const PointF> convex);

// Filled shapes with an outline stroked over the edge.
void Blob(Painter& p, std::span<const PointF> outline, const Fill& fill, const Color& line, float width);
void Disc(Painter& p, PointF centre, float radius, const Fill& fill, const Color& line, float width);
void Oval(Painter& p, PointF centre, float rx, float ry, const Fill& fill, const Color& line, float width,
          float rotation = 0);
// An open arc as a stroke, from a0 to a1 degrees.
void Arc(Painter& p, PointF centre, float radius, float a0, float a1, float width, const Color& color, int segments = 16);
// A four-pointed twinkle.
void Sparkle(Painter& p, PointF centre, float size, const Color& color, float rotation = 0);
// A soft glow: rings of falling alpha.
void Glow(Painter& p, PointF centre, float radius, const Color& color);

// Timing helpers on a 0..1 progress.
float Clamp01(float t);
float Smooth(float t);                         // smoothstep
float EaseOut(float t);                        // quadratic
float EaseIn(float t);
float EaseOutBack(float t);
float Window(float t, float start, float end);  // 0 before start, 1 after end, linear between
float Bump(float t, float start, float end);    // 0 -> 1 -> 0 over [start, end] (sine)
float Hop(float t);                             // parabola 0 -> 1 -> 0 over 0..1
float Wave(float t, float cycles = 1, float phase = 0);  // sin(2 pi (t * cycles + phase))
// A stable pseudo-random number in 0..1 for an index (particle layouts that must not flicker).
float Hash01(int n);

}  // namespace velspan::art
