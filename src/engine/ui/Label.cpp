#include "engine/ui/Label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.hpp"

namespace engine {

void Label::SetEffect(TextEffect effect, const Color& color, float size) {
    m_effect = effect;
    m_effectColor = color;
    m_effectSize = size;
}

TextStyle Label::StyleAt(float size) const {
    TextStyle style;
    style.size = size;
    style.bold = m_bold;
    style.color = DrawColor();
    style.align = m_alignment;
    style.valign = m_verticalAlignment;
    style.effect = m_effect;
    style.effectColor = Modulate(m_effectColor, Color{1, 1, 1, style.color.a});
    style.effectSize = m_effectSize;
    return style;
}

float Label::FittedSize(Painter& painter, const RectF& rect) const {
    const float size = std::isfinite(m_fontSize) ? std::max(m_fontSize, 0.0f) : 0.0f;
    if (!m_bestFit || m_text.empty() || size <= 0) return size;
    const TextStyle style = StyleAt(size);
    const SizeF block = m_richText ? painter.MeasureRichText(m_text, style) : painter.MeasureText(m_text, style);
    float scale = 1;
    if (block.width > rect.w && block.width > 0) scale = std::min(scale, rect.w / block.width);
    if (block.height > rect.h && block.height > 0) scale = std::min(scale, rect.h / block.height);
    return std::max(std::min(m_minFontSize, size), std::floor(size * scale));
}

void Label::Draw(Painter& painter, const RectF& rect) {
    if (m_text.empty()) return;
    const float size = FittedSize(painter, rect);
    if (size <= 0 || DrawColor().a <= 0) return;
    const TextStyle style = StyleAt(size);
    PointF anchor{rect.x, rect.y};
    if (m_alignment == HAlign::Center) anchor.x += rect.w * 0.5f;
    if (m_alignment == HAlign::Right) anchor.x += rect.w;
    if (m_verticalAlignment == VAlign::Middle) anchor.y += rect.h * 0.5f;
    if (m_verticalAlignment == VAlign::Bottom) anchor.y += rect.h;
    if (m_richText) painter.DrawRichText(m_text, anchor, style);
    else painter.DrawText(m_text, anchor, style);
}

}  // namespace engine
