#pragma once
#include <span>
#include <tuple>
#include <vector>

#include "engine/draw/ColorField.hpp"
#include "engine/draw/Renderer2D.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

// A line through points, in world space (the default) or in its object's local space. Width
// and colour run from the start values at the first point to the end values at the last, by
// length along the line; bends are rounded. Points are 3D for the scene's convenience; z is
// ignored.
class LineRenderer : public Renderer2D {
public:
    static constexpr int MAX_POINTS = 100000;

    static constexpr auto Fields() {
        return std::tuple_cat(
            Renderer2D::SortingFields(),
            std::tuple{Field{"m_positions", &LineRenderer::m_positions},
                       Field{"m_useWorldSpace", &LineRenderer::m_useWorldSpace},
                       Field{"m_startWidth", &LineRenderer::m_startWidth}, Field{"m_endWidth", &LineRenderer::m_endWidth},
                       Field{"m_startColor", &LineRenderer::m_startColor},
                       Field{"m_endColor", &LineRenderer::m_endColor}});
    }

    void Draw(DrawContext& context) override;
    bool GetLocalBounds(RectF& bounds) const override;
    bool UsesWorldSpace() const override { return m_useWorldSpace; }

    int GetPositionCount() const { return static_cast<int>(m_positions.size()); }
    // New points start at the origin; a count outside 0..MAX_POINTS is logged and clamped.
    void SetPositionCount(int count);
    // An index outside the points is logged and ignored (Get gives the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return m_positions; }

    void SetWidth(float start, float end) { m_startWidth = start, m_endWidth = end; }
    void SetColors(const Color& start, const Color& end) { m_startColor = start, m_endColor = end; }

    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    float m_startWidth = 0.1f;  // world units
    float m_endWidth = 0.1f;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
};

}  // namespace engine
