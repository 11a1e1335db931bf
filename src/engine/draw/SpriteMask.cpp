/*
 * Places a mask's shape around its pivot and paints it through ShapePainter.
 */
#include "engine/draw/SpriteMask.hpp"

#include <cmath>

#include "engine/render/Color.hpp"

namespace engine {

ShapeDesc SpriteMask::GetShape() const {
    ShapeDesc desc;
    desc.shape = m_shape;
    const bool usable = std::isfinite(m_size.x) && std::isfinite(m_size.y) && m_size.x > 0 && m_size.y > 0;
    // Size 2 by 1 with pivot (0.5, 0.5) starts at (-1, -0.5); an unusable size gives an empty
    // rectangle.
    desc.rect = usable ? RectF{-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y} : RectF{};
    desc.cornerRadius = m_cornerRadius;
    desc.sides = m_sides;
    desc.innerRatio = m_innerRatio;
    return desc;
}

void SpriteMask::DrawShape(Painter& painter) const { ShapePainter::Fill(painter, GetShape(), Color::White()); }

}  // namespace engine
