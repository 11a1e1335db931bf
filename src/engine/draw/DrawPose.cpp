/*
 * Computes and caches the matrix that places each object in the world for one frame. WorldMatrix
 * climbs the parents until it meets a cached object, an interpolating body or a root. Entries are
 * keyed by address and not refreshed, so Reset must run before a new frame's lookups.
 */
#include "engine/draw/DrawPose.hpp"

#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

void DrawPose::Reset(float interpolation) {
    m_interpolation = interpolation;
    m_cache.clear();
}

Affine2D DrawPose::LocalMatrix(const Object& object) {
    const Transform& t = object.GetTransform();
    const Vector3 p = t.GetLocalPosition(), s = t.GetLocalScale();
    return Affine2D::Translation(p.x, p.y) * Affine2D::Rotation(t.GetLocalRotation()) * Affine2D::Scaling(s.x, s.y);
}

const Affine2D& DrawPose::WorldMatrix(const Object& object) {
    if (auto it = m_cache.find(&object); it != m_cache.end()) return it->second;
    Affine2D world;
    const Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
    // Such a body ends the climb: its pose is used as a world pose, and only the scale still comes
    // from the object.
    if (body && body->GetInterpolation() == RigidbodyInterpolation2D::Interpolate && body->IsActiveAndEnabled()) {
        // The body answers with its transform when it is not interpolating this frame.
        const Vector3 p = body->GetDrawPosition(m_interpolation);
        const Vector3 s = object.GetTransform().GetLossyScale();
        world = Affine2D::Translation(p.x, p.y) * Affine2D::Rotation(body->GetDrawRotation(m_interpolation)) *
                Affine2D::Scaling(s.x, s.y);
    } else if (const Object* parent = object.GetParent()) {
        world = WorldMatrix(*parent) * LocalMatrix(object);
    } else {
        world = LocalMatrix(object);
    }
    // References into an unordered_map survive later insertions, so a returned matrix stays valid
    // until Reset clears the cache.
    return m_cache.emplace(&object, world).first->second;
}

}  // namespace engine
