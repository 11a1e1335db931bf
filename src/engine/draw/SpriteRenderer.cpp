/*
 * Draws a sprite as a texture or a shape, once or as a grid of tiles. Draw rejects unusable sizes
 * and fully transparent colours, puts the flips into the painter's transform, then passes the
 * unflipped LocalRect to DrawLook, or to DrawTiled, which calls DrawLook for each cell.
 * GetLocalBounds works out the same flips by arithmetic, so the two must change together.
 */
#include "engine/draw/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

bool UsableSize(Vector2 size) { return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0; }

// Floor wraps negative offsets upwards: -0.25 becomes 0.75. Non-finite offsets count as no scroll.
float Fraction(float v) { return std::isfinite(v) ? v - std::floor(v) : 0.0f; }

int TileCount(float length, float tile) {
    if (!(tile > 0) || !std::isfinite(tile)) return 1;
    // Length 5 with tile 2 gives 2.5, rounded to 3 tiles of 5/3 each. Clamping while still a float
    // keeps a huge count from overflowing the cast.
    const float count = std::round(length / tile);
    return static_cast<int>(std::clamp(count, 1.0f, static_cast<float>(SpriteRenderer::MAX_TILES)));
}

}  // namespace

RectF SpriteRenderer::LocalRect() const {
    return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y};
}

bool SpriteRenderer::GetLocalBounds(RectF& bounds) const {
    bounds = UsableSize(m_size) ? LocalRect() : RectF{};
    // Mirroring turns the right edge into the left one: a span from 0 to 2 becomes -2 to 0, with
    // its width unchanged.
    if (m_flipX) bounds.x = -bounds.Right();
    if (m_flipY) bounds.y = -bounds.Bottom();
    return true;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!UsableSize(m_size) || !(m_color.a > 0)) return;
    Painter& painter = context.painter;
    painter.PushTransform();
    if (m_flipX || m_flipY) painter.Scale(m_flipX ? -1.0f : 1.0f, m_flipY ? -1.0f : 1.0f);
    if (m_drawMode == SpriteDrawMode::Tiled) {
        DrawTiled(painter, LocalRect());
    } else {
        DrawLook(painter, LocalRect());
    }
    painter.PopTransform();
}

void SpriteRenderer::DrawLook(Painter& painter, const RectF& rect) const {
    if (m_texture) {
        // Image rows run down and y runs up here: draw in y-down coordinates. (A flipped uv
        // rectangle is lost where SDL turns an upright quad into a plain copy.)
        painter.PushTransform();
        painter.Scale(1, -1);
        // A rectangle from y = 0 to 2 is given as -2 to 0, which the scale of -1 maps back to 0 to
        // 2.
        painter.DrawTexture(*m_texture, {rect.x, -rect.Bottom(), rect.w, rect.h}, m_color);
        painter.PopTransform();
        return;
    }
    const ShapeDesc desc{m_shape, rect, m_cornerRadius, m_sides, m_innerRatio};
    switch (m_gradient) {
        case SpriteGradient::None: ShapePainter::Fill(painter, desc, m_color); break;
        // The colours are swapped compared with Horizontal because the fill starts at low y, which
        // is the sprite's bottom here.
        case SpriteGradient::Vertical: ShapePainter::Fill(painter, desc, Fill::Vertical(m_gradientColor, m_color)); break;
        case SpriteGradient::Horizontal:
            ShapePainter::Fill(painter, desc, Fill::Horizontal(m_color, m_gradientColor));
            break;
        case SpriteGradient::Radial: ShapePainter::FillRadial(painter, desc, m_color, m_gradientColor); break;
    }
    if (m_outlineWidth > 0) {
        // The outline fades with the sprite.
        ShapePainter::Stroke(painter, desc, m_outlineWidth, m_outlineColor.WithAlpha(m_outlineColor.a * m_color.a));
    }
}

void SpriteRenderer::DrawTiled(Painter& painter, const RectF& rect) const {
    int columns = TileCount(rect.w, m_tileSize.x);
    int rows = TileCount(rect.h, m_tileSize.y);
    // Each axis may reach MAX_TILES alone, so the product is limited too. A 4096 by 4096 grid
    // halves to 64 by 64; the cells grow to match and still fill the rectangle.
    while (columns * rows > MAX_TILES) {
        columns = std::max(1, columns / 2);
        rows = std::max(1, rows / 2);
    }
    const float cellW = rect.w / static_cast<float>(columns), cellH = rect.h / static_cast<float>(rows);
    const float shiftX = Fraction(m_textureOffset.x), shiftY = Fraction(m_textureOffset.y);
    const bool scrolled = shiftX != 0 || shiftY != 0;
    // A scrolled pattern needs one more tile on the low side, cut off at the edges.
    if (scrolled) painter.PushClipRect(rect);
    // With a shift of 0.25, tile 0 starts a quarter cell in, and tile -1 covers -0.75 to 0.25 to
    // fill the gap.
    for (int row = shiftY != 0 ? -1 : 0; row < rows; ++row) {
        for (int column = shiftX != 0 ? -1 : 0; column < columns; ++column) {
            const RectF cell{rect.x + (static_cast<float>(column) + shiftX) * cellW,
                             rect.y + (static_cast<float>(row) + shiftY) * cellH, cellW, cellH};
            DrawLook(painter, cell);
        }
    }
    if (scrolled) painter.PopClipRect();
}

}  // namespace engine
