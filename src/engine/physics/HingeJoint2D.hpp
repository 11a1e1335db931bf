#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"

class b2RevoluteJoint;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 0;
};

// A hinge between the Rigidbody2D on this object and a connected body (or a fixed point in the
// world). Angles are this body's turn relative to the connected one since the joint was made,
// in degrees. The Box2D joint is made as soon as both bodies exist (at the latest at the next
// fixed step after they do), and again after a body was made anew.
class HingeJoint2D : public Component {
public:
    ~HingeJoint2D() override;

    static constexpr auto Fields() {
        return std::tuple{Field{"m_connectedBody", &HingeJoint2D::m_connectedBody},
                          Field{"m_anchor", &HingeJoint2D::m_anchor},
                          Field{"m_connectedAnchor", &HingeJoint2D::m_connectedAnchor},
                          Field{"m_autoConfigureConnectedAnchor", &HingeJoint2D::m_autoConfigureConnectedAnchor},
                          Field{"m_enableCollision", &HingeJoint2D::m_enableCollision},
                          Field{"m_useLimits", &HingeJoint2D::m_useLimits},
                          Field{"m_lowerAngle", &HingeJoint2D::m_lowerAngle},
                          Field{"m_upperAngle", &HingeJoint2D::m_upperAngle}};
    }

    bool GetUseLimits() const { return m_useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D GetLimits() const { return {m_lowerAngle, m_upperAngle}; }
    // A minimum above the maximum is swapped.
    void SetLimits(JointAngleLimits2D limits);
    float GetJointAngle() const;
    Vector2 GetAnchor() const { return m_anchor; }
    void SetAnchor(Vector2 anchor);
    Rigidbody2D* GetConnectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    bool IsConnected() const { return m_joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void TryCreate();
    void DestroyJoint();

    Handle<Rigidbody2D> m_connectedBody;  // none: hinged to the world
    Vector2 m_anchor;                     // on this body, in its object's frame
    Vector2 m_connectedAnchor;            // on the connected body (world point without one)
    bool m_autoConfigureConnectedAnchor = true;
    bool m_enableCollision = false;
    bool m_useLimits = false;
    float m_lowerAngle = 0;    // degrees
    float m_upperAngle = 359;  // degrees

    PhysicsWorld2D* m_world = nullptr;
    b2RevoluteJoint* m_joint = nullptr;
};

}  // namespace engine
