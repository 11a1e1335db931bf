#pragma once
#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/render/Color.hpp"
#include "engine/render/PointF.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

class Painter;
class RectTransform;

// Base of everything an interface element draws (images, labels, skeletons in a canvas). The
// UiSystem draws each enabled graphic of an active object inside a canvas, in canvas order then
// sibling order (depth first), and hit-tests raycast targets in the reverse order: a raycast
// target takes the pointer over its rectangle (whatever its alpha) and blocks what lies beneath.
class Graphic : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_color", &Graphic::m_color}, Field{"m_raycastTarget", &Graphic::m_raycastTarget}};
    }

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    // A colour multiplied into the drawing, set by a button's or toggle's colour transition and
    // kept apart from m_color so that fades and tints do not overwrite each other.
    const Color& GetTint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }
    // m_color times the tint.
    Color DrawColor() const { return Modulate(m_color, m_tint); }

    RectTransform* GetRectTransform() const;

    // Draws the element. The painter's transform maps the element's local space to the screen in
    // the painter's own way up: canvas units, y DOWN, origin at the pivot. rect is the element's
    // RectTransform rectangle in that space ((x, y) its top left corner), so text and textures
    // draw as they are; y-up art (shapes, skeletons) draws under Scale(1, -1).
    virtual void Draw(Painter& painter, const RectF& rect) = 0;

    static Color Modulate(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    Color m_color = Color::White();
    bool m_raycastTarget = true;

private:
    Color m_tint = Color::White();
};

}  // namespace engine
