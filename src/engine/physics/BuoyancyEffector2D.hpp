#pragma once
#include "engine/physics/Effector2D.hpp"

namespace engine {

// Water: on the part of each solid collider below the surface, an upward force of
// density x submerged area x |g| at the submerged centroid, the drags (m_drag, m_angularDrag)
// times the submerged area, and a flow force while any part is under.
class BuoyancyEffector2D : public Effector2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<BuoyancyEffector2D>(),
                              std::tuple{Field{"m_surfaceLevel", &BuoyancyEffector2D::m_surfaceLevel},
                                         Field{"m_density", &BuoyancyEffector2D::m_density},
                                         Field{"m_flowAngle", &BuoyancyEffector2D::m_flowAngle},
                                         Field{"m_flowMagnitude", &BuoyancyEffector2D::m_flowMagnitude}});
    }

    float GetSurfaceLevel() const { return m_surfaceLevel; }
    void SetSurfaceLevel(float level) { m_surfaceLevel = level; }
    float GetDensity() const { return m_density; }
    void SetDensity(float density) { m_density = density; }
    // World height of the surface: the object's position raised by the level (in its own axes).
    float SurfaceY() const;

protected:
    void Apply(const Collider2D& trigger, const Collider2D& inside, b2Body& body) override;

private:
    float m_surfaceLevel = 0;      // above the object's origin, in its own space
    float m_density = 1;           // kg per square unit
    float m_flowAngle = 0;         // degrees, world
    float m_flowMagnitude = 0;     // N
};

}  // namespace engine
