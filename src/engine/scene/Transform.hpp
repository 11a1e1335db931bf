#pragma once
#include <cstdint>

#include "engine/scene/Math.hpp"

namespace engine {

class Object;

// Position, rotation (degrees about z) and scale of an object, local to its parent.
// World values are composed through the parent chain on demand.
class Transform {
public:
    explicit Transform(Object& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return m_owner; }
    Transform* GetParent() const;

    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; Touch(); }
    float GetLocalRotation() const { return math::Repeat360(m_localRotation); }  // [0, 360)
    void SetLocalRotation(float degrees) { m_localRotation = degrees; Touch(); }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; Touch(); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    float GetRotation() const;  // world, [0, 360)
    void SetRotation(float worldDegrees);
    Vector3 GetLossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 TransformDirection(Vector2 local) const;  // rotation only

    void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }
    Vector2 Right() const { return TransformDirection({1, 0}); }
    Vector2 Up() const { return TransformDirection({0, 1}); }

    // Bumped on every local write; physics compares it to know a transform was moved by code.
    uint64_t Version() const { return m_version; }

private:
    void Touch() { ++m_version; }

    Object& m_owner;
    Vector3 m_localPosition{};
    float m_localRotation = 0;
    Vector3 m_localScale{1, 1, 1};
    uint64_t m_version = 0;
};

}  // namespace engine
