/*
 * Turns a label's fields into a text style and draws the text at the local origin, under a flipped
 * transform that lasts only for that draw.
 */
#include "engine/draw/WorldLabel.hpp"

#include <cmath>

#include "engine/render/Painter.hpp"

namespace engine {

TextStyle WorldLabel::Style() const {
    TextStyle style;
    style.size = m_size;
    style.bold = m_bold;
    style.color = m_color;
    style.align = m_alignment;
    style.valign = m_verticalAlignment;
    // An outline needs both a width and a visible colour; otherwise the style's effect fields keep
    // their defaults.
    if (m_outlineWidth > 0 && m_outlineColor.a > 0) {
        style.effect = TextEffect::Outline;
        style.effectColor = m_outlineColor;
        style.effectSize = m_outlineWidth;
    }
    return style;
}

void WorldLabel::Draw(DrawContext& context) {
    // Written as !(x > 0) so that NaN is turned away too.
    if (m_text.empty() || !(m_size > 0) || !std::isfinite(m_size) || !(m_color.a > 0)) return;
    Painter& painter = context.painter;
    painter.PushTransform();
    painter.Scale(1, -1);  // text lines run down the screen
    if (m_richText) {
        painter.DrawRichText(m_text, {0, 0}, Style());
    } else {
        painter.DrawText(m_text, {0, 0}, Style());
    }
    painter.PopTransform();
}

}  // namespace engine
