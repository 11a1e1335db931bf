#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/draw/ColorField.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/draw/LineRenderer.hpp"

namespace velspan {

class ObjectWater;

// What a beam does to water: a hot beam melts ice, a cold one freezes water, green only lights.
enum class LaserType { Red = 0, Blue = 1, Green = 2 };

// A laser projector: every frame it traces a beam from its position along its up axis. The beam
// reflects off colliders tagged "mirror", lights a receiver it stops at, and freezes (blue) or
// melts (red) the water it stops at; anything else stops it.
class ObjectLaserProjecter : public engine::Component {
public:
    static constexpr float MAX_DISTANCE = 1000;  // world units: each ray's length and the free end
    static constexpr int MAX_CASTS = 101;        // rays per trace: a beam has at most 102 points
    static constexpr float START_OFFSET = 0.1f;  // world units a ray starts past the last point

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_color", &ObjectLaserProjecter::m_color},
                          engine::Field{"m_size", &ObjectLaserProjecter::m_size},
                          engine::Field{"m_layer", &ObjectLaserProjecter::m_layer},
                          engine::Field{"m_lineRenderer", &ObjectLaserProjecter::m_lineRenderer},
                          engine::Field{"m_type", &ObjectLaserProjecter::m_type},
                          engine::Field{"m_glowRenderer", &ObjectLaserProjecter::m_glowRenderer}};
    }

    void Start() override;
    void Update() override;

    // One trace of the beam: hits receivers and water, updates the pools and the line.
    void Trace();

    // The beam's points of the last trace and how many rays it cast.
    const std::vector<engine::Vector3>& GetBeamPoints() const { return m_points; }
    int GetLastCastCount() const { return m_castCount; }

    engine::Color m_color = engine::Color::White();
    float m_size = 0.1f;                     // beam width, world units
    int32_t m_layer = 0;                     // what the beam's rays can hit (level data)
    engine::Handle<engine::LineRenderer> m_lineRenderer;
    LaserType m_type = LaserType::Red;
    // A soft halo drawn under the beam along the same points (art only; optional).
    engine::Handle<engine::LineRenderer> m_glowRenderer;
    static constexpr float GLOW_WIDTH = 3.5f;   // times the beam's width
    static constexpr float GLOW_ALPHA = 0.3f;
    std::vector<engine::Handle<ObjectWater>> m_waters;  // the pools the last trace stopped at

private:
    std::vector<engine::Vector3> m_points;
    int m_castCount = 0;
};

}  // namespace velspan
