#pragma once
#include <span>
#include <vector>

#include "core/art/ArtKit.hpp"
#include "ball/art/BallFrame.hpp"
#include "ball/art/BallLook.hpp"

namespace velspan {

// Paints the ball: a round body with soft shading, its pattern, its face, its hat, little
// hands and props, and the extras around it (sparkles, notes, dust...). Everything is in
// skeleton units around the current painter transform (radius 0.5, y up, facing +x).
class BallPainter {
public:
    static constexpr float RADIUS = 0.5f;

    static void Paint(engine::Painter& p, const BallLook& look, const BallFrame& frame, const art::Ink& ink);

    // The colour of the ball's outline for a look.
    static engine::Color OutlineColor(const BallLook& look);

private:
    static void Body(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void Pattern(engine::Painter& p, const BallLook& look, const art::Ink& ink);
    static void Face(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void Eyes(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void Mouth(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void Hat(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void Hand(engine::Painter& p, const BallLook& look, engine::PointF at, const art::Ink& ink);
    static void Prop(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void ExtrasBehind(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    static void ExtrasFront(engine::Painter& p, const BallLook& look, const BallFrame& f, const art::Ink& ink);
    // Fills shapes cut to the body's disc.
    static void FillInsideBody(engine::Painter& p, std::span<const engine::PointF> shape, const engine::Fill& fill);
};

}  // namespace velspan
