#pragma once
#include "engine/physics/Collider2D.hpp"

namespace engine {

// A rectangle of `size` around the offset, turned and scaled with its transform.
class BoxCollider2D : public Collider2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<BoxCollider2D>(), std::tuple{Field{"m_size", &BoxCollider2D::m_size}});
    }

    Vector2 GetSize() const { return m_size; }
    void SetSize(Vector2 size);
    Bounds GetBounds() const override;

protected:
    void BuildShapes(ShapeBuilder& builder, const ShapeFrame& frame) const override;

private:
    Vector2 m_size{1, 1};
};

}  // namespace engine
