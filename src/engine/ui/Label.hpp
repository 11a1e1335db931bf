#pragma once
#include <string>
#include <tuple>

#include "engine/render/TextStyle.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

// Text in the element's rectangle, aligned inside it (centred by default); \n breaks lines and
// longer lines run past the edges, unless m_wrap breaks them at spaces to the rectangle's width. With m_richText, colour tags colour parts of the text:
// <color="red">, <color=#FF0000>, <#00FFFF> ... </color>, nested or left open (see RichText).
// With m_bestFit the size shrinks, down to m_minFontSize, until the text fits the rectangle.
class Label : public Graphic {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::tuple{Field{"m_text", &Label::m_text},
                                         Field{"m_fontSize", &Label::m_fontSize},
                                         Field{"m_bold", &Label::m_bold},
                                         Field{"m_alignment", &Label::m_alignment},
                                         Field{"m_verticalAlignment", &Label::m_verticalAlignment},
                                         Field{"m_richText", &Label::m_richText},
                                         Field{"m_effect", &Label::m_effect},
                                         Field{"m_effectColor", &Label::m_effectColor},
                                         Field{"m_effectSize", &Label::m_effectSize},
                                         Field{"m_bestFit", &Label::m_bestFit},
                                         Field{"m_minFontSize", &Label::m_minFontSize},
                                         Field{"m_wrap", &Label::m_wrap}});
    }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    bool IsBold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }
    HAlign GetAlignment() const { return m_alignment; }
    void SetAlignment(HAlign align) { m_alignment = align; }
    VAlign GetVerticalAlignment() const { return m_verticalAlignment; }
    void SetVerticalAlignment(VAlign align) { m_verticalAlignment = align; }
    void SetEffect(TextEffect effect, const Color& color, float size);

    // The style the text is drawn with at a given size (canvas units).
    TextStyle StyleAt(float size) const;
    // The size best fit arrives at for this rectangle (m_fontSize without best fit).
    float FittedSize(Painter& painter, const RectF& rect) const;
    // The text as drawn in a rectangle this wide: with m_wrap, each line broken at spaces so that it
    // fits (a single word wider than the rectangle keeps its own line); else the text unchanged.
    std::string LaidOut(Painter& painter, float width) const;

    void Draw(Painter& painter, const RectF& rect) override;

    std::string m_text;
    float m_fontSize = 32;  // canvas units
    bool m_bold = false;
    HAlign m_alignment = HAlign::Center;          // 0 left, 1 centre, 2 right
    VAlign m_verticalAlignment = VAlign::Middle;  // 0 top, 1 middle, 2 bottom
    bool m_richText = true;
    TextEffect m_effect = TextEffect::None;  // 0 none, 1 outline, 2 shadow
    Color m_effectColor{0, 0, 0, 0.6f};
    float m_effectSize = 2;
    bool m_bestFit = false;
    float m_minFontSize = 10;
    bool m_wrap = false;

private:
    float FittedSize(Painter& painter, const RectF& rect, const std::string& text) const;
    SizeF Measure(Painter& painter, const std::string& text, const TextStyle& style) const;
};

}  // namespace engine
