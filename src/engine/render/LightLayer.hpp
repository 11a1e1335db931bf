#pragma once
#include <vector>

#include "engine/render/Color.hpp"
#include "engine/render/PointF.hpp"

namespace engine {

class Painter;

struct Light {
    PointF position;
    float radius = 100;  // the light fades to nothing here
    Color color = Color::White();
    float intensity = 1;  // 0 gives no light; above 1 the bright core widens
};

// Darkness over the scene with lights cut into it. Drawn as a light map on an offscreen layer:
// the ambient level (white minus the darkness, by its alpha) plus every light with a soft
// falloff, then multiplied over what is already drawn. Full darkness of black with alpha 1 leaves
// only what the lights reach.
class LightLayer {
public:
    // Colour and strength (alpha) of the dark; the default darkens to 30% toward dark blue.
    void SetAmbient(const Color& darkness) { m_ambient = darkness; }
    const Color& GetAmbient() const { return m_ambient; }

    void Clear() { m_lights.clear(); }
    void Add(const Light& light) { m_lights.push_back(light); }
    const std::vector<Light>& GetLights() const { return m_lights; }

    // Lays the layer over the painter's current target; lights are placed with the painter's
    // current transform, the darkness covers the whole target.
    void Draw(Painter& painter) const;

    // How much of the light's colour reaches distance t (0 centre .. 1 radius).
    static float Falloff(float t, float intensity);

private:
    Color m_ambient{0.02f, 0.03f, 0.1f, 0.7f};
    std::vector<Light> m_lights;
};

}  // namespace engine
