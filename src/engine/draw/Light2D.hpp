#pragma once
#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

enum class Light2DType { Point = 0, Global = 1 };

// A 2D light. The global light of a scene (the first active and enabled one) sets how lit the
// world is where no point light reaches: colour x intensity, white at 1 being fully lit. Below
// that the world darkens and point lights cut soft discs of their colour into the dark, fading
// to nothing at the outer radius. A scene without a global light, or with one at full white,
// is drawn fully lit and its point lights show nothing.
class Light2D : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_lightType", &Light2D::m_lightType}, Field{"m_color", &Light2D::m_color},
                          Field{"m_intensity", &Light2D::m_intensity},
                          Field{"m_outerRadius", &Light2D::m_outerRadius}};
    }

    Light2DType GetLightType() const { return m_lightType; }
    void SetLightType(Light2DType type) { m_lightType = type; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float GetIntensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    // World units; the light's scale does not change it.
    float GetOuterRadius() const { return m_outerRadius; }
    void SetOuterRadius(float radius) { m_outerRadius = radius; }

    // A global light's level of light per channel, 0..1.
    Color AmbientLevel() const;

    Light2DType m_lightType = Light2DType::Point;
    Color m_color = Color::White();
    float m_intensity = 1;
    float m_outerRadius = 3;
};

}  // namespace engine
