/*
 * Draws an interface image, whole or in part. Draw() flips the painter to y up and hands the
 * mirrored rectangle to DrawUp(), which chooses by fill amount and method: nothing, the whole
 * look, a wedge mask, a cropped texture or a clip rectangle. All but the cropped texture end in
 * DrawLook(), which paints the texture or shape and then its outline.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Painter.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
constexpr float DEGREES_PER_WEDGE_POINT = 5;

// Textures are stored top row first; the element's space is y up.
void DrawTextureUp(Painter& painter, const Texture& texture, const RectF& dest, const Color& tint, const RectF& uv) {
    // This second flip cancels the one in Draw(), so the texture stands upright. A dest with y 10
    // and h 30 spans 10 to 40 upwards, so its top edge is at -40 here.
    painter.PushTransform();
    painter.Scale(1, -1);
    painter.DrawTexture(texture, {dest.x, -(dest.y + dest.h), dest.w, dest.h}, tint, uv);
    painter.PopTransform();
}

// The filled part of rect for a linear fill, and the matching part of a texture.
void LinearPart(FillMethod method, int origin, float a, const RectF& r, RectF& part, RectF& uv) {
    if (method == FillMethod::Horizontal) {
        // From the right with a = 0.25, a rectangle at x 0 and 200 wide gives a part from 150 to
        // 200 and u from 0.75 to 1.
        part = origin == 1 ? RectF{r.x + r.w * (1 - a), r.y, r.w * a, r.h} : RectF{r.x, r.y, r.w * a, r.h};
        uv = origin == 1 ? RectF{1 - a, 0, a, 1} : RectF{0, 0, a, 1};
    } else {
        part = origin == 1 ? RectF{r.x, r.y + r.h * (1 - a), r.w, r.h * a} : RectF{r.x, r.y, r.w, r.h * a};
        // v runs down the texture while part runs up, so the offsets swap: a quarter filled from
        // the bottom takes v from 0.75 to 1.
        uv = origin == 1 ? RectF{0, 0, 1, a} : RectF{0, 1 - a, 1, a};
    }
}
}  // namespace

// Clamped again on reading, since m_fillAmount is a public field that can be set without the
// setter; NaN and infinity count as 0.
float Image::GetFillAmount() const { return math::Clamp01(std::isfinite(m_fillAmount) ? m_fillAmount : 0.0f); }

void Image::SetFillAmount(float amount) { m_fillAmount = math::Clamp01(std::isfinite(amount) ? amount : 0.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    if (m_sprite.texture)
        rt->SetSize({static_cast<float>(m_sprite.texture->Width()), static_cast<float>(m_sprite.texture->Height())});
    else
        rt->SetSize(m_sprite.nativeSize);
}

void Image::DrawLook(Painter& painter, const RectF& rect, const Color& tint) const {
    const UiSprite& s = m_sprite;
    // With a texture the outline follows a box, whatever shape the sprite names.
    const ShapeDesc desc{s.texture ? SpriteShape::Box : s.shape, rect, s.cornerRadius, s.sides, s.innerRatio};
    const Color first = Modulate(s.color, tint);
    if (s.texture) {
        DrawTextureUp(painter, *s.texture, rect, first, {0, 0, 1, 1});
    } else {
        const Color second = Modulate(s.gradientColor, tint);
        switch (s.gradient) {
            case UiGradient::None: ShapePainter::Fill(painter, desc, engine::Fill(first)); break;
            case UiGradient::Vertical: ShapePainter::Fill(painter, desc, engine::Fill::Vertical(second, first)); break;
            case UiGradient::Horizontal: ShapePainter::Fill(painter, desc, engine::Fill::Horizontal(first, second)); break;
            case UiGradient::Radial: ShapePainter::FillRadial(painter, desc, first, second); break;
        }
    }
    if (s.outlineWidth > 0) ShapePainter::Stroke(painter, desc, s.outlineWidth, Modulate(s.outlineColor, tint));
}

void Image::DrawRadial(Painter& painter, const RectF& rect, const Color& tint, float amount) const {
    static constexpr float START_DEGREES[] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The clamp keeps the index inside the table: an origin of -1 acts as 0, and 7 as 3.
    const float start = START_DEGREES[std::clamp(m_fillOrigin, 0, 3)] * DEG2RAD;
    // Angles grow anticlockwise with y up, so clockwise is negative: a quarter from the bottom
    // runs from -90 to -180 degrees, ending at the left.
    const float sweep = 2 * PI * amount * (m_fillClockwise ? -1.0f : 1.0f);
    const PointF centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const float reach = rect.w + rect.h;  // beyond every corner
    // An amount of 0.25 is 90 degrees and takes 18 steps; 0.01 would need only one and is raised
    // to two.
    const int steps = std::max(2, static_cast<int>(std::ceil(360 * amount / DEGREES_PER_WEDGE_POINT)));
    std::vector<PointF> wedge{centre};
    for (int k = 0; k <= steps; ++k) {
        const float angle = start + sweep * static_cast<float>(k) / static_cast<float>(steps);
        wedge.push_back({centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach});
    }
    painter.BeginMask();
    painter.FillPolygon(wedge, Color::White());
    painter.BeginMaskedContent(MaskMode::Inside);
    DrawLook(painter, rect, tint);
    painter.EndMask();
}

void Image::Draw(Painter& painter, const RectF& rect) {
    if (rect.IsEmpty()) return;
    // Shapes are drawn y up (a triangle points up, a heart stands), as in the world.
    painter.PushTransform();
    painter.Scale(1, -1);
    DrawUp(painter, {rect.x, -(rect.y + rect.h), rect.w, rect.h});
    painter.PopTransform();
}

void Image::DrawUp(Painter& painter, const RectF& rect) {
    const Color tint = DrawColor();
    if (tint.a <= 0) return;
    // Without a fill method the stored amount is ignored, so a leftover 0 does not hide the image.
    const float amount = m_fillMethod == FillMethod::None ? 1.0f : GetFillAmount();
    if (amount <= 0) return;
    if (amount >= 1) return DrawLook(painter, rect, tint);
    if (m_fillMethod == FillMethod::Radial) return DrawRadial(painter, rect, tint, amount);
    RectF part, uv;
    LinearPart(m_fillMethod, m_fillOrigin, amount, rect, part, uv);
    // Cropping suits only a texture without an outline; otherwise the full look is drawn under a
    // clip, so gradients and outlines keep their full-size layout.
    if (m_sprite.texture && m_sprite.outlineWidth <= 0) {
        DrawTextureUp(painter, *m_sprite.texture, part, Modulate(m_sprite.color, tint), uv);
        return;
    }
    painter.PushClipRect(part);
    DrawLook(painter, rect, tint);
    painter.PopClipRect();
}

}  // namespace engine
