/*
 * Lays out, sizes and draws a block of text in a rectangle. Draw first breaks the text with
 * LaidOut, then passes the result to FittedSize, and last draws it at an anchor point chosen by
 * the alignment. Measuring and drawing share StyleAt, and both follow m_richText, so the measured
 * block matches the drawn one.
 */
#include "engine/ui/Label.hpp"

#include <algorithm>
#include <cmath>
#include <string>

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
    // The effect takes on the text's alpha, so an outline or shadow fades along with the text.
    style.effectColor = Modulate(m_effectColor, Color{1, 1, 1, style.color.a});
    style.effectSize = m_effectSize;
    return style;
}

SizeF Label::Measure(Painter& painter, const std::string& text, const TextStyle& style) const {
    return m_richText ? painter.MeasureRichText(text, style) : painter.MeasureText(text, style);
}

std::string Label::LaidOut(Painter& painter, float width) const {
    if (!m_wrap || m_text.empty() || !(width > 0)) return m_text;
    // Lines are broken at the full m_fontSize, before best fit. Shrinking later scales the
    // finished block and doesn't move the breaks. A size that isn't finite counts as 0.
    const float size = std::isfinite(m_fontSize) ? std::max(m_fontSize, 0.0f) : 0.0f;
    const TextStyle style = StyleAt(size);
    std::string out;
    size_t start = 0;
    while (start <= m_text.size()) {
        size_t end = m_text.find('\n', start);
        if (end == std::string::npos) end = m_text.size();
        // Greedy: each word joins the line while the line still fits.
        std::string line;
        size_t at = start;
        while (at < end) {
            size_t space = m_text.find(' ', at);
            // A space beyond this line's end belongs to a later line, so the word stops at the
            // line break.
            if (space == std::string::npos || space > end) space = end;
            const std::string word = m_text.substr(at, space - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            // An empty line takes its word however wide it is; otherwise an overlong word would
            // leave an empty line before it.
            if (!line.empty() && Measure(painter, longer, style).width > width) {
                out += line + "\n";
                line = word;
            } else {
                line = longer;
            }
            // Skips the space itself. With room for "aa bb", the text "aa bb cc" becomes "aa bb",
            // a break, then "cc".
            at = space + 1;
        }
        out += line;
        if (end >= m_text.size()) break;
        out += "\n";
        start = end + 1;
    }
    return out;
}

float Label::FittedSize(Painter& painter, const RectF& rect) const { return FittedSize(painter, rect, LaidOut(painter, rect.w)); }

// Takes text that is already laid out, so Draw doesn't wrap it a second time.
float Label::FittedSize(Painter& painter, const RectF& rect, const std::string& text) const {
    const float size = std::isfinite(m_fontSize) ? std::max(m_fontSize, 0.0f) : 0.0f;
    if (!m_bestFit || text.empty() || size <= 0) return size;
    const SizeF block = Measure(painter, text, StyleAt(size));
    float scale = 1;
    // The tighter side decides: a 200 x 50 block at size 32 in a 100 x 40 rectangle gives min(0.5,
    // 0.8), so size 16.
    if (block.width > rect.w && block.width > 0) scale = std::min(scale, rect.w / block.width);
    if (block.height > rect.h && block.height > 0) scale = std::min(scale, rect.h / block.height);
    // The lower bound is itself held to size, so a minimum of 10 doesn't enlarge text set at 8.
    return std::max(std::min(m_minFontSize, size), std::floor(size * scale));
}

void Label::Draw(Painter& painter, const RectF& rect) {
    if (m_text.empty()) return;
    const std::string text = LaidOut(painter, rect.w);
    const float size = FittedSize(painter, rect, text);
    if (size <= 0 || DrawColor().a <= 0) return;
    const TextStyle style = StyleAt(size);
    // The anchor is the point the text is aligned to, not its corner: with x 10 and width 100,
    // centred text gets x 60 and right-aligned text 110.
    PointF anchor{rect.x, rect.y};
    if (m_alignment == HAlign::Center) anchor.x += rect.w * 0.5f;
    if (m_alignment == HAlign::Right) anchor.x += rect.w;
    if (m_verticalAlignment == VAlign::Middle) anchor.y += rect.h * 0.5f;
    if (m_verticalAlignment == VAlign::Bottom) anchor.y += rect.h;
    if (m_richText) painter.DrawRichText(text, anchor, style);
    else painter.DrawText(text, anchor, style);
}

}  // namespace engine
