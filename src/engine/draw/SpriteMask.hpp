#pragma once
#include <tuple>

#include "engine/draw/SpriteShape.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

class Painter;

// A shape that masks sprites whose mask interaction is not None. Every active and enabled mask
// of the drawn scenes whose bounds overlap an interacting sprite's bounds takes part, in any
// sorting layer: VisibleInsideMask shows the sprite inside the union of those masks only (with
// no overlapping mask it is not drawn), VisibleOutsideMask shows it outside them. The mask
// itself is never drawn.
class SpriteMask : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_shape", &SpriteMask::m_shape}, Field{"m_size", &SpriteMask::m_size},
                          Field{"m_pivot", &SpriteMask::m_pivot}, Field{"m_cornerRadius", &SpriteMask::m_cornerRadius},
                          Field{"m_sides", &SpriteMask::m_sides}, Field{"m_innerRatio", &SpriteMask::m_innerRatio}};
    }

    Vector2 GetSize() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }

    // The mask's shape in its object's local space.
    ShapeDesc GetShape() const;
    // Paints the shape in opaque white under the painter's current transform.
    void DrawShape(Painter& painter) const;

    SpriteShape m_shape = SpriteShape::Box;
    Vector2 m_size{1, 1};  // world units
    Vector2 m_pivot{0.5f, 0.5f};
    float m_cornerRadius = 0.15f;
    int m_sides = 5;
    float m_innerRatio = 0.5f;
};

}  // namespace engine
