#pragma once
#include "engine/physics/Effector2D.hpp"

namespace engine {

// A force of set magnitude and angle on every body inside (a fan, a wind zone).
class AreaEffector2D : public Effector2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<AreaEffector2D>(),
                              std::tuple{Field{"m_forceAngle", &AreaEffector2D::m_forceAngle},
                                         Field{"m_useGlobalAngle", &AreaEffector2D::m_useGlobalAngle},
                                         Field{"m_forceMagnitude", &AreaEffector2D::m_forceMagnitude}});
    }

    float GetForceAngle() const { return m_forceAngle; }
    void SetForceAngle(float degrees) { m_forceAngle = degrees; }
    float GetForceMagnitude() const { return m_forceMagnitude; }
    void SetForceMagnitude(float magnitude) { m_forceMagnitude = magnitude; }

protected:
    void Apply(const Collider2D& trigger, const Collider2D& inside, b2Body& body) override;

private:
    float m_forceAngle = 0;         // degrees; relative to the object's rotation unless global
    bool m_useGlobalAngle = false;
    float m_forceMagnitude = 0;     // N
};

}  // namespace engine
