/*
 * Each effect is drawn from a single number, the animation's normalized time u, so nothing is kept
 * between frames and any moment can be redrawn on its own. EffectDrawer::Draw reads the effect and
 * colour names from the pose, then picks a recipe built from a few shared pieces: an expanding
 * ring, flying shards, turning rays and a glow. Scatter comes from hashes of the piece's index
 * rather than from random numbers, so a piece keeps its path from one frame to the next. All
 * shapes are placed around the origin, and colours pass through an Ink made from the pose's tint.
 */
#include "play/EffectDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/CritterParts.hpp"
#include "core/art/TeamColors.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {

const Color GOLD = Hex("#FFD23F");
const Color RAINBOW[] = {Hex("#FF5A7A"), Hex("#FFB02E"), Hex("#FFE14D"), Hex("#4CD97B"), Hex("#4AA8FF"), Hex("#B36BFF")};

void Ring(Painter& p, float u, float from, float to, float width, const Color& c, const Ink& ink) {
    const float fade = 1 - EaseIn(u);
    p.StrokeCircle({0, 0}, from + (to - from) * EaseOut(u), width * fade + 0.005f, ink(Alpha(c, fade)));
}

// Pieces start evenly spaced, each turned by up to 0.07 of a full turn. The second hash, offset by
// 11, varies the reach separately from the angle, between 0.75 and 1.10 times "reach". Fading is
// tied to u from 0.3 on, so the pieces are first seen at full strength.
void Shards(Painter& p, float u, int count, float reach, float size, const Color& c, const Ink& ink, bool stars) {
    const float fade = 1 - EaseIn(Window(u, 0.3f, 1));
    for (int i = 0; i < count; ++i) {
        const float a = TAU * (static_cast<float>(i) / static_cast<float>(count) + 0.07f * Hash01(i));
        const float d = reach * EaseOut(u) * (0.75f + 0.35f * Hash01(i + 11));
        const PointF at{std::cos(a) * d, std::sin(a) * d};
        if (stars) {
            const auto star = StarShape(at, size * fade, size * 0.45f * fade, 5, u * 180 + 40 * static_cast<float>(i));
            p.FillPolygon(star, ink(Alpha(c, fade)));
        } else {
            Sparkle(p, at, size * fade, ink(Alpha(c, fade)), u * 90);
        }
    }
}

// Each ray is a triangle with its base at radius 0.12 and its tip growing outwards until u is 0.4,
// after which the rays fade. Adding u to the angle turns the whole fan by one radian over the run.
void Rays(Painter& p, float u, int count, float length, const Color& c, const Ink& ink) {
    const float grow = EaseOut(Window(u, 0, 0.4f)), fade = 1 - Window(u, 0.4f, 1);
    for (int i = 0; i < count; ++i) {
        const float a = TAU * static_cast<float>(i) / static_cast<float>(count) + u;
        const PointF ray[] = {{std::cos(a - 0.06f) * 0.12f, std::sin(a - 0.06f) * 0.12f},
                              {std::cos(a) * length * grow, std::sin(a) * length * grow},
                              {std::cos(a + 0.06f) * 0.12f, std::sin(a + 0.06f) * 0.12f}};
        p.FillPolygon(ray, ink(Alpha(c, 0.8f * fade)));
    }
}

void BallPop(Painter& p, float u, const TeamColors& team, const Ink& ink) {
    Ring(p, Window(u, 0, 0.5f), 0.2f, 0.9f, 0.1f, Color::White(), ink);
    for (int i = 0; i < 9; ++i) {  // bits of the ball fly out and drop
        const float a = TAU * (static_cast<float>(i) / 9 + 0.03f);
        // The bits follow a throw: a straight path at their own speed minus 1.6 t squared. At u =
        // 1, t is 0.9 and the drop is about 1.3 units. Bits 0, 3 and 6 take the light team colour,
        // the other six the main one.
        const float speed = 1.1f + 0.6f * Hash01(i);
        const float t = u * 0.9f;
        const PointF at{std::cos(a) * speed * t, std::sin(a) * speed * t - 1.6f * t * t};
        const float r = (0.07f + 0.05f * Hash01(i + 5)) * (1 - EaseIn(u));
        Disc(p, at, r, ink(i % 3 ? team.main : team.light), ink(critter::LINE), r * 0.35f);
    }
    critter::Poof(p, {0, 0}, 0.55f, u, team.light, ink);
}

// Three puffs roll out to each side. The inner ones are larger and rise higher: at full spread
// puff 0 sits 0.57 from the middle and puff 2 at 0.345. The darker, slightly bigger circle goes
// first so that it shows as a rim.
void Dust(Painter& p, float u, const Ink& ink) {
    const float fade = 1 - EaseIn(u);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const float k = static_cast<float>(i);
            const PointF at{side * (0.12f + 0.45f * EaseOut(u) * (1 - 0.25f * k)), 0.06f + 0.05f * k * EaseOut(u)};
            const float r = (0.07f + 0.03f * k) * (0.6f + 0.8f * EaseOut(u));
            p.FillCircle(at, r + 0.015f, ink(Alpha(Hex("#B8A68E"), 0.6f * fade)));
            p.FillCircle(at, r, ink(Alpha(Hex("#F1E6D2"), 0.95f * fade)));
        }
    }
}

void TrySkin(Painter& p, float u, const Ink& ink) {
    const float fade = 1 - Window(u, 0.65f, 1);
    for (int i = 0; i < 12; ++i) {  // a rainbow of sparkles spirals up around the ball
        const float k = static_cast<float>(i);
        const float a = TAU * (k / 12 + u * 1.2f);
        const float r = 0.75f - 0.2f * u;
        const PointF at{std::cos(a) * r, -0.2f + 1.2f * u * (0.6f + 0.4f * Hash01(i)) + std::sin(a) * 0.15f};
        // Twelve sparkles over six colours show the rainbow twice around the ball.
        Sparkle(p, at, (0.07f + 0.05f * Hash01(i + 3)) * fade, ink(Alpha(RAINBOW[i % 6], fade)), a * 60);
    }
    Ring(p, u, 0.3f, 1.0f, 0.08f, Hex("#FFF3A0"), ink);
    const auto star = StarShape({0, 0.1f}, 0.3f * Bump(u, 0, 0.6f), 0.12f * Bump(u, 0, 0.6f), 5);
    p.FillPolygon(star, ink(Alpha(Color::White(), 0.9f)));
}

void Active(Painter& p, float u, const TeamColors& team, const Ink& ink) {
    Ring(p, u, 0.3f, 0.95f, 0.12f, team.light, ink);
    Ring(p, Window(u, 0.15f, 1), 0.2f, 0.7f, 0.07f, Color::White(), ink);
    const float fade = 1 - Window(u, 0.5f, 1);
    for (int i = 0; i < 2; ++i) {  // chevrons rising
        // The second chevron starts 0.1 later and 0.18 higher, so the pair rises one after the
        // other.
        const float y = 0.55f + 0.45f * EaseOut(Window(u, 0.1f * static_cast<float>(i), 1)) + 0.18f * static_cast<float>(i);
        const PointF chevron[] = {{-0.16f, y - 0.1f}, {0, y}, {0.16f, y - 0.1f}};
        p.StrokePolyline(chevron, 0.07f, ink(Alpha(team.main, fade)), false);
    }
    Shards(p, u, 6, 0.8f, 0.08f, Color::White(), ink, false);
}

void Burst(Painter& p, float u, const Color& c, bool stars, const Ink& ink) {
    Glow(p, {0, 0}, 0.5f * (1 - u), ink(Alpha(Lighten(c, 0.4f), 0.8f)));
    Ring(p, u, 0.1f, 0.7f, 0.08f, c, ink);
    // Stars are fewer and larger and keep the colour itself; sparkles are lightened by 0.3 to
    // stand out from the ring.
    Shards(p, u, stars ? 6 : 8, 0.75f, stars ? 0.12f : 0.09f, stars ? c : Lighten(c, 0.3f), ink, stars);
}

}  // namespace

void EffectDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    // With no animation u counts as finished, so a pose that does not loop draws nothing.
    const float u = pose.animation.empty() ? 1.0f : pose.normalizedTime;
    if (u >= 1 && !pose.loop) return;  // an effect that has run is gone
    const std::string_view effect = pose.Attachment("effect");
    const std::string_view colorName = pose.Attachment("color");
    const TeamColors team = TeamColors::For(colorName);
    // Names are tested in turn, and an unknown one ends in the plain team-coloured burst. Only
    // "star" looks at whether a colour was given: without one it is gold.
    if (effect == "dead") BallPop(p, u, team, ink);
    else if (effect == "jump") Dust(p, u, ink);
    else if (effect == "try-skin") TrySkin(p, u, ink);
    else if (effect == "active") Active(p, u, team, ink);
    else if (effect == "star") Burst(p, u, colorName.empty() ? GOLD : team.main, true, ink);
    else if (effect == "coin") Burst(p, u, GOLD, false, ink);
    else if (effect == "key") {
        Rays(p, u, 10, 0.8f, Hex("#FFF0A0"), ink);
        Burst(p, u, GOLD, false, ink);
    } else if (effect == "monster-dead") critter::Poof(p, {0, 0}, 0.6f, u, Hex("#B79CFF"), ink);
    else if (effect == "point") {
        Rays(p, u, 8, 0.7f, team.light, ink);
        Burst(p, u, team.main, true, ink);
    } else if (effect == "hud-key") {
        Rays(p, u, 12, 0.75f, Hex("#FFF0A0"), ink);
        Ring(p, u, 0.15f, 0.6f, 0.1f, GOLD, ink);
    } else if (effect == "treasure-key") {
        Burst(p, u, GOLD, false, ink);
    } else {
        Burst(p, u, team.main, false, ink);
    }
}

}  // namespace velspan
