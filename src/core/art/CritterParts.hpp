#pragma once
#include "core/art/ArtKit.hpp"

// Face parts shared by the level's creatures (monsters, the cloud, the trapped ball's cage
// friends): eyes that look, blink, glare or die, and simple mouths.
namespace velspan::critter {

using art::Ink;
using engine::Color;
using engine::Painter;
using engine::PointF;

enum class EyeMood { Open, Angry, Shut, Dead, Hurt };

inline const Color LINE{0.17f, 0.12f, 0.25f, 1};

// An eye of radius r at `at`, its pupil shifted toward look (-1..1 each way).
void Eye(Painter& p, PointF at, float r, PointF look, EyeMood mood, const Ink& ink, float browSide = 0);
// A mouth with two small fangs, opened 0..1.
void FangMouth(Painter& p, PointF at, float width, float open, const Ink& ink);
// A plain smile (or frown for negative bend).
void Smile(Painter& p, PointF at, float width, float bend, const Ink& ink);
// The poof a creature leaves when it dies: puffs that grow and fade, with stars.
void Poof(Painter& p, PointF at, float size, float progress, const Color& tint, const Ink& ink);

}  // namespace velspan::critter
