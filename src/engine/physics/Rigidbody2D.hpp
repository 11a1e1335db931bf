#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
// Bit flags; scene data gives the sum (5 = X position and rotation frozen).
enum class RigidbodyConstraints2D { None = 0, FreezePositionX = 1, FreezeRotation = 4, FreezeXAndRotation = 5 };
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// A rigid body on its object. The Box2D body exists while the component is active and enabled;
// its settings live in the fields until then and the setters reach the live body.
// - The transform drives the body when code moves it (a direct set, a tween, a parent): the body
//   takes the new pose at the next fixed step. Otherwise the body drives the transform after
//   each step.
// - Freezing X blocks only simulated motion; moves by code or by a parent still apply.
// - Balls never sleep: sleeping is off in every world.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    static constexpr auto Fields() {
        return std::tuple{Field{"m_bodyType", &Rigidbody2D::m_bodyType},
                          Field{"m_simulated", &Rigidbody2D::m_simulated},
                          Field{"m_mass", &Rigidbody2D::m_mass},
                          Field{"m_linearDrag", &Rigidbody2D::m_linearDrag},
                          Field{"m_angularDrag", &Rigidbody2D::m_angularDrag},
                          Field{"m_gravityScale", &Rigidbody2D::m_gravityScale},
                          Field{"m_constraints", &Rigidbody2D::m_constraints},
                          Field{"m_interpolation", &Rigidbody2D::m_interpolation},
                          Field{"m_collisionDetection", &Rigidbody2D::m_collisionDetection}};
    }

    RigidbodyType2D GetBodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    // Off: no pairs (exits are sent), invisible to queries; velocity is kept and may be set.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 velocity);
    float GetAngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // A continuous force for the next fixed step only (dv = force * dt / mass).
    void AddForce(Vector2 force);

    float GetMass() const { return m_mass; }
    void SetMass(float mass);
    float GetGravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float GetLinearDrag() const { return m_linearDrag; }
    void SetLinearDrag(float drag);
    float GetAngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D GetConstraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    RigidbodyInterpolation2D GetInterpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { m_interpolation = mode; }

    // The body's pose after the last step (the transform's before the body exists).
    Vector2 GetPosition() const;
    float GetRotation() const;  // degrees, [0, 360)
    // Where to draw the object: between the last two step poses at alpha (see
    // PhysicsWorld2D::InterpolationFraction) with interpolation on and the transform untouched
    // by code since the step; the transform otherwise.
    Vector3 GetDrawPosition(float alpha) const;
    float GetDrawRotation(float alpha) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    friend class ContactTracker;
    friend class Collider2D;
    friend class Effector2D;
    friend class HingeJoint2D;

    struct Pose {
        Vector2 position;
        float rotation = 0;  // degrees
    };

    void ApplyMass();
    void ApplyConstraints();
    void ReleaseFreezeJoint();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    bool m_simulated = true;
    float m_mass = 1.0f;         // kg; replaces the mass the shapes would give
    float m_linearDrag = 0.0f;   // 1/s
    float m_angularDrag = 0.05f; // 1/s
    float m_gravityScale = 1.0f;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    RigidbodyInterpolation2D m_interpolation = RigidbodyInterpolation2D::None;
    CollisionDetectionMode2D m_collisionDetection = CollisionDetectionMode2D::Discrete;

    PhysicsWorld2D* m_world = nullptr;
    b2Body* m_body = nullptr;
    b2Body* m_freezeAnchor = nullptr;  // holds X through a joint while X is frozen
    b2Joint* m_freezeJoint = nullptr;
    Vector2 m_velocity;                // kept while there is no body
    float m_angularVelocity = 0;
    Vector2 m_pendingForce;
    Vector2 m_velocityBefore;          // at the start of the current step
    Vector2 m_positionBefore;          // the pose the step's contacts were found at
    Vector2 m_rotationBefore{1, 0};    // its cosine and sine
    uint64_t m_keyAfterWrite = 0;      // transform chain key when the body last wrote or read it
    int m_depth = 0;
    size_t m_index = 0;
    Pose m_previousPose, m_currentPose;
    std::vector<Collider2D*> m_attached;
};

}  // namespace engine
