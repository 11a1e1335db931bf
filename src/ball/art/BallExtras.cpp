/*
 * Draws the effects around the ball: speed lines and dust behind it, and sparkles, confetti,
 * notes, sweat and dizzy stars in front. Each has its own strength in the frame and is skipped at
 * zero, or near it for dust. Moving pieces are placed from the frame's clock, with the index
 * spreading repeated ones apart, so no particle state is kept between calls.
 */
#include <cmath>

#include "ball/art/BallPainter.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {

const Color CONFETTI[] = {Hex("#FF5A7A"), Hex("#FFD23F"), Hex("#3FD3A0"), Hex("#4AA8FF"), Hex("#B36BFF")};

void Note(Painter& p, PointF at, float size, const Color& color) {
    p.FillEllipse(at, size * 0.55f, size * 0.4f, color);
    p.StrokeLine({at.x + size * 0.48f, at.y}, {at.x + size * 0.48f, at.y + size * 1.6f}, size * 0.18f, color);
    const PointF flag[] = {{at.x + size * 0.48f, at.y + size * 1.6f}, {at.x + size * 1.1f, at.y + size * 1.25f},
                           {at.x + size * 0.48f, at.y + size * 1.25f}};
    p.FillPolygon(flag, color);
}

}  // namespace

void BallPainter::ExtrasBehind(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    const PointF c = f.offset;
    if (f.speed > 0) {
        for (int i = 0; i < 3; ++i) {
            // The three lines run a third of a cycle apart: at clock 0.5 the phases are 0.1, 0.43
            // and 0.76. Each slides back, shortens and fades to nothing before it wraps.
            const float phase = std::fmod(f.clock * 2.2f + 0.33f * static_cast<float>(i), 1.0f);
            const float y = c.y + 0.2f - 0.2f * static_cast<float>(i);
            const float x0 = c.x - 0.62f - 0.3f * phase, len = 0.22f * (1 - phase);
            p.StrokeLine({x0, y}, {x0 - len, y}, 0.035f, ink(Color(1, 1, 1, 0.65f * (1 - phase) * f.speed)));
        }
    }
    if (f.dust > 0.02f) {
        // Only the opacity is clamped; a dust value above 1 still makes the puffs larger.
        const Color puff = ink(Alpha(Mix(Hex("#F4EDE0"), look.bodyDark, 0.1f), 0.75f * Clamp01(f.dust)));
        for (int i = 0; i < 3; ++i) {
            const float s = 0.05f + 0.03f * static_cast<float>(i);
            // The height ignores the ball's offset, so the puffs stay low when the ball hops; only
            // x follows it.
            p.FillCircle({c.x - 0.35f - 0.12f * static_cast<float>(i), -0.47f + 0.04f * static_cast<float>(i)}, s * (0.6f + f.dust), puff);
        }
    }
}

void BallPainter::ExtrasFront(Painter& p, const BallLook& look, const BallFrame& f, const Ink& ink) {
    const PointF c{f.offset.x, f.offset.y};
    if (f.sparkle > 0) {
        for (int i = 0; i < 7; ++i) {
            // Angle and radius use different hash seeds, so the two don't vary together. The ring
            // turns once in 20 clock units.
            const float a = TAU * (Hash01(i * 3 + 1) + 0.05f * f.clock);
            const float r = 0.62f + 0.28f * Hash01(i * 3 + 2);
            const float twinkle = 0.5f + 0.5f * std::sin(f.clock * 9 + static_cast<float>(i) * 1.7f);
            const Color col = i % 2 ? Hex("#FFE66B") : Hex("#FFFFFF");
            Sparkle(p, {c.x + std::cos(a) * r, c.y + 0.05f + std::sin(a) * r}, (0.05f + 0.05f * twinkle) * f.sparkle,
                    ink(Alpha(col, f.sparkle)), 20 * twinkle);
        }
    }
    if (f.confetti > 0) {
        for (int i = 0; i < 14; ++i) {
            const float fall = std::fmod(f.clock * (0.5f + 0.4f * Hash01(i)) + Hash01(i + 40), 1.0f);
            const float x = c.x - 0.9f + 1.8f * Hash01(i + 7) + 0.08f * std::sin(f.clock * 4 + static_cast<float>(i));
            // Falls from 1.25 to -0.45, then wraps to the top; halfway down it is at 0.4.
            const float y = 1.25f - 1.7f * fall;
            // Each piece gets its own transform, or the shifts and turns would add up from piece
            // to piece.
            p.PushTransform();
            p.Translate(x, y);
            p.Rotate(f.clock * 300 * (Hash01(i + 3) - 0.5f) + static_cast<float>(i) * 40);
            const PointF piece[] = {{-0.035f, -0.018f}, {0.035f, -0.018f}, {0.035f, 0.018f}, {-0.035f, 0.018f}};
            p.FillPolygon(piece, ink(Alpha(CONFETTI[i % 5], f.confetti * (1 - fall * 0.5f))));
            p.PopTransform();
        }
    }
    if (f.notes > 0) {
        for (int i = 0; i < 3; ++i) {
            const float rise = std::fmod(f.clock * 0.6f + 0.33f * static_cast<float>(i), 1.0f);
            // The middle note rises on the right, the other two on the left.
            const float side = i % 2 ? 1.0f : -1.0f;
            const PointF at{c.x + side * (0.55f + 0.15f * rise) + 0.05f * std::sin(rise * TAU), c.y + 0.25f + 0.75f * rise};
            Note(p, at, 0.07f, ink(Alpha(i == 1 ? Hex("#FF5A9A") : Hex("#5A4BD6"), f.notes * Bump(rise, 0, 1) * 1.2f)));
        }
    }
    if (f.sweat > 0) {
        // Each cycle the drop slides down 0.12 and fades towards 40 percent of its strength, then
        // starts again.
        const float drip = std::fmod(f.clock * 1.4f, 1.0f);
        const PointF at{c.x - 0.38f, c.y + 0.42f - 0.12f * drip};
        const PointF drop[] = {{at.x, at.y + 0.09f}, {at.x + 0.045f, at.y}, {at.x, at.y - 0.04f}, {at.x - 0.045f, at.y}};
        p.FillPolygon(drop, ink(Alpha(Hex("#8FD8FF"), f.sweat * (1 - drip * 0.6f))));
        p.FillCircle({at.x, at.y - 0.005f}, 0.04f, ink(Alpha(Hex("#8FD8FF"), f.sweat * (1 - drip * 0.6f))));
        p.FillCircle({at.x - 0.012f, at.y + 0.01f}, 0.012f, ink(Color(1, 1, 1, 0.8f * f.sweat)));
    }
    if (f.dizzy > 0) {
        for (int i = 0; i < 3; ++i) {
            const float a = TAU * (f.clock * 0.9f + static_cast<float>(i) / 3.0f);
            // The stars sit a third of a turn apart on an ellipse 0.32 by 0.08, which reads as a
            // tilted ring above the ball.
            const PointF at{c.x + std::cos(a) * 0.32f, c.y + 0.66f + std::sin(a) * 0.08f};
            const auto star = StarShape(at, 0.07f, 0.03f, 5, 90 + f.clock * 200);
            p.FillPolygon(star, ink(Alpha(Hex("#FFD23F"), f.dizzy)));
            p.StrokePolyline(star, 0.015f, ink(Alpha(OutlineColor(look), f.dizzy)), true);
        }
    }
}

}  // namespace velspan
