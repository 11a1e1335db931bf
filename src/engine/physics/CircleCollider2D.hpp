#pragma once
#include "engine/physics/Collider2D.hpp"

namespace engine {

// A circle around the offset; its radius scales with the larger of the two scale axes.
class CircleCollider2D : public Collider2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<CircleCollider2D>(),
                              std::tuple{Field{"m_radius", &CircleCollider2D::m_radius}});
    }

    float GetRadius() const { return m_radius; }
    void SetRadius(float radius);
    Bounds GetBounds() const override;

protected:
    void BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
