/*
 * Draws a cottage from flat shapes laid back to front, in the colours of the owning team. The
 * animation name and its normalised time first become two numbers: how far the door stands open
 * and how much the house stretches. The portal, the door leaves and the window light follow the
 * first, the scale of the whole building the second. The running clock turns the swirl and lifts
 * the sparkles, so the portal keeps moving while the door holds still.
 */
#include "objects/HomeDrawer.hpp"

#include <cmath>

#include "core/art/ArtKit.hpp"
#include "core/art/TeamColors.hpp"
#include "engine/render/Painter.hpp"

namespace velspan {

using namespace art;

namespace {

const Color LINE = Hex("#2B2140");
constexpr float DOOR_HALF = 0.58f;   // half the door's width
constexpr float DOOR_SPRING = 1.15f; // height where the arch begins

// Traces the doorway from the right foot over a half circle to the left foot. With the door's own
// sizes the top lies at 1.15 + 0.58 = 1.73. The outline stays convex, which ClipToConvex needs of
// the shape it cuts to.
std::vector<PointF> Arch(float half, float spring, int segments = 20) {
    std::vector<PointF> out{{half, 0}};
    for (int i = 0; i <= segments; ++i) {
        const float a = TAU * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({std::cos(a) * half, spring + std::sin(a) * half});
    }
    out.push_back({-half, 0});
    return out;
}

// How far the door stands open, 0..1, and how much the house bounces.
void DoorState(const engine::SkeletonPose& pose, float& open, float& bounce) {
    const float u = pose.normalizedTime;
    // Both results start at zero, so an animation name not listed below gives a shut, still house.
    open = 0;
    bounce = 0;
    if (pose.animation == "open") {
        // EaseOutBack swings past its end value before it settles, so open can go above 1 for a
        // moment; Leaves clamps it before sizing the door.
        open = EaseOutBack(Window(u, 0.1f, 0.85f));
        bounce = 0.06f * Bump(u, 0, 0.35f);
    } else if (pose.animation == "open2") {
        open = 1;
    } else if (pose.animation == "close2") {
        open = 1 - EaseOut(u);
        bounce = -0.04f * Bump(u, 0.6f, 1);
    } else if (pose.animation == "close") {
        bounce = -0.03f * Bump(u, 0, 1);
    }
}

void Portal(Painter& p, const TeamColors& team, float open, float clock, const Ink& ink) {
    const auto arch = Arch(DOOR_HALF, DOOR_SPRING);
    p.FillPolygon(arch, ink(Fill::Vertical(Darken(team.dark, 0.55f), Darken(team.main, 0.35f))));
    // Behind a shut door the dark backing is enough, so the swirl, glow and sparkles are skipped.
    if (open <= 0.01f) return;
    const PointF centre{0, 0.95f};
    // Swirl arms turning, cut to the doorway.
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<PointF> ribbon, back;
        for (int i = 0; i <= 24; ++i) {
            const float s = static_cast<float>(i) / 24;
            const float a = clock * 2.4f + TAU * static_cast<float>(arm) / 3 + s * 3.2f;
            // At s = 1 the arm has r = 0.8 and w = 0.13, so it reaches 0.93 from the centre, well
            // past the door's half width of 0.58. The cut below trims it to the doorway.
            const float r = 0.05f + 0.75f * s, w = 0.03f + 0.1f * s;
            ribbon.push_back({centre.x + std::cos(a) * (r + w), centre.y + std::sin(a) * (r + w)});
            back.push_back({centre.x + std::cos(a) * (r - w), centre.y + std::sin(a) * (r - w)});
        }
        // The inner edge is appended backwards so that both edges join into one closed band; in
        // forward order the outline would cross itself.
        ribbon.insert(ribbon.end(), back.rbegin(), back.rend());
        const auto cut = ClipToConvex(ribbon, arch);
        if (!cut.empty()) p.FillPolygon(cut, ink(Alpha(Mix(team.main, team.light, 0.5f), 0.75f * open)));
    }
    Glow(p, centre, 0.55f * open, ink(Alpha(team.light, 0.9f)));
    p.FillCircle(centre, 0.12f * open, ink(Alpha(Color::White(), 0.85f)));
    for (int i = 0; i < 5; ++i) {
        const float rise = std::fmod(clock * 0.45f + Hash01(i), 1.0f);
        const PointF at{(Hash01(i + 9) - 0.5f) * 0.8f, 0.15f + 1.5f * rise};
        Sparkle(p, at, 0.06f * Bump(rise, 0, 1) * open, ink(Color(1, 1, 1, 0.9f)), rise * 90);
    }
}

void Leaves(Painter& p, const TeamColors& team, float open, const Ink& ink) {
    if (open >= 0.995f) return;
    const auto arch = Arch(DOOR_HALF, DOOR_SPRING);
    // Each leaf keeps its outer edge at the frame and narrows towards it. At open = 0.5 the width
    // is 0.29 and the right leaf spans 0.29 to 0.58; at 0 the two leaves meet in the middle.
    const float width = DOOR_HALF * (1 - Clamp01(open));
    const Color wood = Mix(team.dark, Hex("#8A5A3C"), 0.35f);
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * (DOOR_HALF - width), outer = side * DOOR_HALF;
        const float x0 = std::min(inner, outer), x1 = std::max(inner, outer);
        // The box is 2.0 high, above the arch's top at 1.73, so the clip gives the leaf its
        // rounded head.
        const PointF leaf[] = {{x0, 0}, {x1, 0}, {x1, 2.0f}, {x0, 2.0f}};
        const auto cut = ClipToConvex(leaf, arch);
        if (cut.empty()) continue;
        p.FillPolygon(cut, ink(Fill::Horizontal(side < 0 ? Lighten(wood, 0.1f) : wood, side < 0 ? wood : Lighten(wood, 0.1f))));
        p.StrokePolyline(cut, 0.035f, ink(LINE), true);
        for (int plank = 1; plank < 3; ++plank) {
            const float x = x0 + (x1 - x0) * static_cast<float>(plank) / 3;
            if (x1 - x0 > 0.08f) p.StrokeLine({x, 0.08f}, {x, 1.3f}, 0.015f, ink(Alpha(LINE, 0.35f)));
        }
        if (x1 - x0 > 0.12f) Disc(p, {inner - side * 0.09f, 0.75f}, 0.045f, ink(Hex("#FFD23F")), ink(LINE), 0.02f);
    }
}

}  // namespace

void HomeDrawer::Draw(Painter& p, const engine::SkeletonPose& pose) {
    const Ink ink{pose.tint};
    const TeamColors team = TeamColors::For(pose.Attachment("color"));
    float open = 0, bounce = 0;
    DoorState(pose, open, bounce);
    const float clock = pose.trackTime;

    // The shadow is drawn before the transform, so it keeps its size while the house bounces.
    p.FillEllipse({0, 0}, 1.45f, 0.13f, ink(Color(0.08f, 0.05f, 0.15f, 0.2f)));
    p.PushTransform();
    // The origin is the doorstep, so scaling leaves the base on the ground. Width gives way by
    // half of what height gains: a bounce of 0.06 makes the house 0.97 wide and 1.06 high.
    p.Scale(1 - bounce * 0.5f, 1 + bounce);

    // Walls, roof and chimney.
    const auto walls = RoundedBox({0, 1.05f}, 2.3f, 2.1f, 0.18f);
    Blob(p, walls, ink(Fill::Vertical(Hex("#EBD3AE"), Hex("#FFF6E4"))), ink(LINE), 0.05f);
    // Drawn before the roof, whose slope then hides the chimney's foot.
    const PointF chimney[] = {{0.55f, 2.3f}, {0.85f, 2.3f}, {0.85f, 2.95f}, {0.55f, 2.95f}};
    Blob(p, chimney, ink(Fill::Vertical(Hex("#B98C6A"), Hex("#D9AE8A"))), ink(LINE), 0.04f);
    const PointF roof[] = {{-1.5f, 2.0f}, {1.5f, 2.0f}, {1.32f, 2.22f}, {0.1f, 3.12f}, {-0.1f, 3.12f}, {-1.32f, 2.22f}};
    Blob(p, roof, ink(Fill::Vertical(team.dark, Lighten(team.main, 0.15f))), ink(LINE), 0.05f);
    for (int row = 1; row < 3; ++row) {
        // The lines shorten with the roof: half is 0.82 at y = 2.36 and 0.32 at y = 2.72, both
        // inside the slopes.
        const float y = 2.0f + 0.36f * static_cast<float>(row), half = 1.32f - 0.5f * static_cast<float>(row);
        p.StrokeLine({-half, y}, {half, y}, 0.025f, ink(Alpha(team.dark, 0.7f)));
    }
    // The owner's emblem: a little ball on the gable.
    Disc(p, {0, 2.42f}, 0.2f, ink(Fill::Vertical(team.dark, Lighten(team.main, 0.25f))), ink(LINE), 0.035f);
    p.FillCircle({-0.06f, 2.48f}, 0.05f, ink(Color(1, 1, 1, 0.6f)));
    p.FillCircle({-0.06f, 2.4f}, 0.025f, ink(LINE));
    p.FillCircle({0.06f, 2.4f}, 0.025f, ink(LINE));

    // Windows light up while the door stands open.
    for (float side : {-1.0f, 1.0f}) {
        const PointF at{side * 0.88f, 1.3f};
        Disc(p, at, 0.2f, ink(Mix(Hex("#5C6F9A"), Hex("#FFE38A"), open)), ink(LINE), 0.04f);
        if (open > 0) Glow(p, at, 0.35f, ink(Alpha(Hex("#FFE38A"), 0.45f * open)));
        p.StrokeLine({at.x - 0.2f, at.y}, {at.x + 0.2f, at.y}, 0.03f, ink(LINE));
        p.StrokeLine({at.x, at.y - 0.2f}, {at.x, at.y + 0.2f}, 0.03f, ink(LINE));
    }

    // Doorway.
    Portal(p, team, open, clock, ink);
    // The leaves must follow the portal to cover it, and the frame must follow the leaves to hide
    // their outer edges.
    Leaves(p, team, open, ink);
    const auto frame = Arch(DOOR_HALF + 0.06f, DOOR_SPRING);
    // Left unclosed, so no line runs across the threshold.
    p.StrokePolyline(frame, 0.14f, ink(Hex("#C7A985")), false);
    p.StrokePolyline(frame, 0.03f, ink(LINE), false);
    const auto step = RoundedBox({0, 0.04f}, 1.5f, 0.12f, 0.05f);
    Blob(p, step, ink(Hex("#B9A58C")), ink(LINE), 0.03f);
    p.PopTransform();
}

}  // namespace velspan
