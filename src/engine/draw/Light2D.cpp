/*
 * Scales a global light's colour by its intensity, clamped per channel.
 */
#include "engine/draw/Light2D.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Color Light2D::AmbientLevel() const {
    // A non-finite intensity counts as 1, a negative one as 0.
    const float k = std::isfinite(m_intensity) ? std::max(0.0f, m_intensity) : 1.0f;
    auto level = [k](float channel) { return std::clamp(channel * k, 0.0f, 1.0f); };
    return {level(m_color.r), level(m_color.g), level(m_color.b), 1};
}

}  // namespace engine
