/*
 * Builds a light map on an offscreen layer and multiplies it over the scene. Draw clears the layer
 * to the ambient level, adds each usable light as a disc of triangles whose vertex alpha follows
 * Falloff, then restores the blend mode and composites. The stored lights are only read, so they
 * stay for the next Draw until cleared.
 */
#include "engine/render/LightLayer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.hpp"
#include "engine/render/Vertex.hpp"

namespace engine {
namespace {

constexpr int RINGS = 6;  // rings in a light's falloff

}  // namespace

float LightLayer::Falloff(float t, float intensity) {
    // The negated comparisons also turn a NaN t or intensity into no light.
    if (!(intensity > 0) || !(t < 1)) return 0.0f;
    t = std::max(t, 0.0f);
    // At t = 0.5 this is 0.75 * 0.75 = 0.5625; intensity 2 would make it 1.125, which is capped at
    // 1.
    const float soft = (1.0f - t * t) * (1.0f - t * t);
    return std::min(1.0f, soft * intensity);
}

void LightLayer::Draw(Painter& painter) const {
    const float strength = std::clamp(m_ambient.a, 0.0f, 1.0f);
    // Strength moves each channel from white toward the darkness: red 0.02 at strength 0.7 gives 1
    // - 0.7 * 0.98 = 0.314.
    const Color ambient{1.0f - strength * (1.0f - m_ambient.r), 1.0f - strength * (1.0f - m_ambient.g),
                        1.0f - strength * (1.0f - m_ambient.b), 1.0f};
    // A push that gave no texture is still matched by a pop, and the scene then stays undarkened.
    if (painter.PushLayer(ambient) == nullptr) {
        painter.PopLayer();
        return;
    }
    const BlendMode blend = painter.GetBlendMode();
    painter.SetBlendMode(BlendMode::Additive);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Light& light : m_lights) {
        if (!(light.radius > 0) || !(light.intensity > 0) || !std::isfinite(light.position.x) ||
            !std::isfinite(light.position.y)) {
            continue;
        }
        // Rings of the falloff curve; additive blending scales the colour by each vertex's alpha.
        const int segments = std::clamp(static_cast<int>(light.radius * painter.EffectiveScale() / 4.0f), 16, 64);
        vertices.clear();
        indices.clear();
        vertices.push_back({light.position, light.color.WithAlpha(Falloff(0, light.intensity)), {}});
        // The last ring has t = 1 and so alpha 0, which lets the disc end without a visible edge.
        for (int ring = 1; ring <= RINGS; ++ring) {
            const float t = static_cast<float>(ring) / RINGS;
            const Color color = light.color.WithAlpha(Falloff(t, light.intensity));
            for (int k = 0; k < segments; ++k) {
                const float angle = 6.28318530718f * static_cast<float>(k) / static_cast<float>(segments);
                vertices.push_back({{light.position.x + std::cos(angle) * light.radius * t,
                                     light.position.y + std::sin(angle) * light.radius * t},
                                    color,
                                    {}});
            }
        }
        for (int k = 0; k < segments; ++k) {
            // The last segment wraps round to the first and closes the circle.
            const int next = (k + 1) % segments;
            indices.insert(indices.end(), {0, 1 + k, 1 + next});
            for (int ring = 1; ring < RINGS; ++ring) {
                // Vertex 0 is the centre and ring r starts at 1 + (r - 1) * segments: with 16
                // segments, ring 1 is 1..16 and ring 2 is 17..32.
                const int inner = 1 + (ring - 1) * segments, outer = 1 + ring * segments;
                indices.insert(indices.end(), {inner + k, outer + k, outer + next, inner + k, outer + next, inner + next});
            }
        }
        painter.DrawVertices(vertices, indices);
    }
    painter.SetBlendMode(blend);
    SDL_Texture* layer = painter.PopLayer();
    painter.CompositeLayer(layer, SDL_BLENDMODE_MOD);
}

}  // namespace engine
