#pragma once
#include <memory>
#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/draw/Renderer2D.hpp"
#include "engine/draw/SpriteShape.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

class Texture;

enum class SpriteGradient { None = 0, Vertical = 1, Horizontal = 2, Radial = 3 };
// Simple and Sliced draw the look once at m_size (a drawn shape keeps its corners at any size,
// which is what slicing is for); Tiled repeats it across m_size.
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// A sprite drawn by the program: a shape (or a texture, when one is set) of m_size world units
// around the pivot, tinted by m_color.
// - Gradient: Vertical runs from m_color at the top to m_gradientColor at the bottom,
//   Horizontal from m_color on the left, Radial from m_color in the middle to the rim.
// - The outline lies inside the edge. Flips mirror the look about the pivot.
// - Tiled: the look repeats every m_tileSize, the count rounded so that whole tiles fill the
//   size; m_textureOffset (in tiles) scrolls them, cut at the sprite's on-screen bounding box.
class SpriteRenderer : public Renderer2D {
public:
    static constexpr int MAX_TILES = 4096;

    static constexpr auto Fields() {
        return std::tuple_cat(
            Renderer2D::SortingFields(),
            std::tuple{Field{"m_shape", &SpriteRenderer::m_shape}, Field{"m_size", &SpriteRenderer::m_size},
                       Field{"m_color", &SpriteRenderer::m_color}, Field{"m_gradient", &SpriteRenderer::m_gradient},
                       Field{"m_gradientColor", &SpriteRenderer::m_gradientColor},
                       Field{"m_outlineColor", &SpriteRenderer::m_outlineColor},
                       Field{"m_outlineWidth", &SpriteRenderer::m_outlineWidth},
                       Field{"m_cornerRadius", &SpriteRenderer::m_cornerRadius},
                       Field{"m_sides", &SpriteRenderer::m_sides}, Field{"m_innerRatio", &SpriteRenderer::m_innerRatio},
                       Field{"m_flipX", &SpriteRenderer::m_flipX}, Field{"m_flipY", &SpriteRenderer::m_flipY},
                       Field{"m_pivot", &SpriteRenderer::m_pivot}, Field{"m_drawMode", &SpriteRenderer::m_drawMode},
                       Field{"m_tileSize", &SpriteRenderer::m_tileSize},
                       Field{"m_textureOffset", &SpriteRenderer::m_textureOffset},
                       Field{"m_maskInteraction", &SpriteRenderer::m_maskInteraction}});
    }

    void Draw(DrawContext& context) override;
    bool GetLocalBounds(RectF& bounds) const override;
    SpriteMaskInteraction GetMaskInteraction() const override { return m_maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_maskInteraction = interaction; }

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    Vector2 GetSize() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    float GetWidth() const { return m_size.x; }
    void SetWidth(float width) { m_size.x = width; }
    float GetHeight() const { return m_size.y; }
    void SetHeight(float height) { m_size.y = height; }
    Vector2 GetTextureOffset() const { return m_textureOffset; }
    void SetTextureOffset(Vector2 offset) { m_textureOffset = offset; }

    // A texture replaces the shape (tinted by m_color); null goes back to the shape.
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

    // The sprite's rectangle in local space, before flips.
    RectF LocalRect() const;

    SpriteShape m_shape = SpriteShape::Box;
    Vector2 m_size{1, 1};  // world units
    Color m_color = Color::White();
    SpriteGradient m_gradient = SpriteGradient::None;
    Color m_gradientColor = Color::White();
    Color m_outlineColor{0.1f, 0.12f, 0.2f, 1};
    float m_outlineWidth = 0;   // world units; 0 draws no outline
    float m_cornerRadius = 0.15f;  // world units, for roundedBox
    int m_sides = 5;            // polygon corners, star points
    float m_innerRatio = 0.5f;  // star inner corners, ring hole, as a fraction of the radius
    bool m_flipX = false;
    bool m_flipY = false;
    Vector2 m_pivot{0.5f, 0.5f};  // fraction of the size; (0.5, 1) hangs the sprite from its top
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    Vector2 m_tileSize{1, 1};    // world units
    Vector2 m_textureOffset{0, 0};
    SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::None;

private:
    void DrawLook(Painter& painter, const RectF& rect) const;
    void DrawTiled(Painter& painter, const RectF& rect) const;

    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
