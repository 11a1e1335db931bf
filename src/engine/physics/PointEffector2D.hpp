#pragma once
#include "engine/physics/Effector2D.hpp"

namespace engine {

enum class EffectorForceMode2D { Constant = 0, InverseLinear = 1, InverseSquared = 2 };

// A force along the line from the effector's object to each body inside: positive pushes away,
// negative pulls in. The inverse modes divide by (distance x distance scale), or its square.
class PointEffector2D : public Effector2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields<PointEffector2D>(),
                              std::tuple{Field{"m_forceMagnitude", &PointEffector2D::m_forceMagnitude},
                                         Field{"m_distanceScale", &PointEffector2D::m_distanceScale},
                                         Field{"m_forceMode", &PointEffector2D::m_forceMode}});
    }

    float GetForceMagnitude() const { return m_forceMagnitude; }
    void SetForceMagnitude(float magnitude) { m_forceMagnitude = magnitude; }

protected:
    void Apply(const Collider2D& trigger, const Collider2D& inside, b2Body& body) override;

private:
    float m_forceMagnitude = 0;  // N
    float m_distanceScale = 1;
    EffectorForceMode2D m_forceMode = EffectorForceMode2D::Constant;
};

}  // namespace engine
