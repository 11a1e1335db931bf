#pragma once
#include <memory>
#include <tuple>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSprite.hpp"

namespace engine {

class Texture;

// Partial drawing for bars, timers and the like.
//   Horizontal: m_fillOrigin 0 fills from the left, 1 from the right.
//   Vertical:   0 from the bottom, 1 from the top.
//   Radial:     a sweep around the centre starting at 0 bottom, 1 right, 2 top, 3 left,
//               clockwise unless m_fillClockwise is false.
enum class FillMethod { None = 0, Horizontal, Vertical, Radial };

// A look (shape and colours, or a texture) stretched over the element's rectangle, multiplied by
// m_color and the tint, shown in part by m_fillAmount when a fill method is set.
class Image : public Graphic {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::tuple{Field{"m_sprite", &Image::m_sprite},
                                         Field{"m_fillMethod", &Image::m_fillMethod},
                                         Field{"m_fillAmount", &Image::m_fillAmount},
                                         Field{"m_fillOrigin", &Image::m_fillOrigin},
                                         Field{"m_fillClockwise", &Image::m_fillClockwise}});
    }

    const UiSprite& GetSprite() const { return m_sprite; }
    void SetSprite(const UiSprite& sprite) { m_sprite = sprite; }
    // Keeps the rest of the look; a null texture goes back to the shape.
    void SetTexture(std::shared_ptr<const Texture> texture) { m_sprite.texture = std::move(texture); }
    const Texture* GetTexture() const { return m_sprite.texture.get(); }

    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float GetFillAmount() const;  // 0..1
    void SetFillAmount(float amount);
    int GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool IsFillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

    // Sizes the RectTransform to the texture's pixels (one canvas unit a pixel), or to the look's
    // nativeSize when it has no texture.
    void SetNativeSize();

    void Draw(Painter& painter, const RectF& rect) override;

    UiSprite m_sprite;
    FillMethod m_fillMethod = FillMethod::None;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;

private:
    void DrawUp(Painter& painter, const RectF& rect);  // in the element's space turned y up
    void DrawLook(Painter& painter, const RectF& rect, const Color& tint) const;
    void DrawRadial(Painter& painter, const RectF& rect, const Color& tint, float amount) const;
};

}  // namespace engine
