#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace engine {

// An open line through `points` (each moved by the offset), solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<EdgeCollider2D>(), std::tuple{Field{"m_points", &EdgeCollider2D::m_points}});
    }

    const std::vector<Vector2>& GetPoints() const { return m_points; }
    // Fewer than two points leave a minimal segment at the offset.
    void SetPoints(std::vector<Vector2> points);
    Bounds GetBounds() const override;

protected:
    void BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
