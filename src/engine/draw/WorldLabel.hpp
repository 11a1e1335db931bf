#pragma once
#include <string>
#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/draw/Renderer2D.hpp"
#include "engine/render/TextStyle.hpp"

namespace engine {

// Text standing in the world at its object's position, m_size world units high (the em size),
// read upright whatever the camera's y flip. Colour tags (<color="red">, <#00FFFF>, </color>)
// colour parts of it unless m_richText is off; fading m_color's alpha fades all of it.
// Alignment places the text block's edge or middle on the object's position.
class WorldLabel : public Renderer2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(
            Renderer2D::SortingFields(),
            std::tuple{Field{"m_text", &WorldLabel::m_text}, Field{"m_size", &WorldLabel::m_size},
                       Field{"m_color", &WorldLabel::m_color}, Field{"m_alignment", &WorldLabel::m_alignment},
                       Field{"m_verticalAlignment", &WorldLabel::m_verticalAlignment},
                       Field{"m_bold", &WorldLabel::m_bold}, Field{"m_outlineColor", &WorldLabel::m_outlineColor},
                       Field{"m_outlineWidth", &WorldLabel::m_outlineWidth},
                       Field{"m_richText", &WorldLabel::m_richText}});
    }

    void Draw(DrawContext& context) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    // The style the label draws with, in world units.
    TextStyle Style() const;

    std::string m_text;
    float m_size = 0.5f;  // world units
    Color m_color = Color::White();
    HAlign m_alignment = HAlign::Center;        // 0 left, 1 centre, 2 right
    VAlign m_verticalAlignment = VAlign::Middle;  // 0 top, 1 middle, 2 bottom
    bool m_bold = true;
    Color m_outlineColor{0.1f, 0.12f, 0.2f, 0.85f};
    float m_outlineWidth = 0.04f;  // world units; 0 draws no outline
    bool m_richText = true;
};

}  // namespace engine
