/*
 * Converts between local and world space by walking the parent chain on each call. Positions and
 * points go through composed affine maps, while rotation and scale are summed or multiplied level
 * by level. World setters work back to a local value and hand it to the local setters.
 */
#include "engine/scene/Transform.hpp"

#include <cmath>

#include "engine/scene/Object.hpp"

namespace engine {

namespace {
// Local-to-world as a 2D affine map: p' = A p + t, with z carried through additively.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0, tz = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), point (1, 0) lands at
// (0, 2) plus pos.
Affine LocalAffine(Vector3 pos, float rotDeg, Vector3 scale) {
    float r = rotDeg * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y, pos.z};
}

// Applies l first, then p, so the parent also rotates and scales the child's offset; swapping the
// arguments gives a different map.
Affine Compose(const Affine& p, const Affine& l) {
    return {p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b, p.a * l.c + p.c * l.d, p.b * l.c + p.d * l.d,
            p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty, p.tz + l.tz};
}

Affine WorldAffine(const Transform* t) {
    Affine local = LocalAffine(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
    const Transform* parent = t->GetParent();
    return parent ? Compose(WorldAffine(parent), local) : local;
}

Vector2 InverseApply(const Affine& m, Vector2 p) {
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return {0, 0};  // zero scale: every point collapses to the origin
    float x = p.x - m.tx, y = p.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}
}  // namespace

Transform* Transform::GetParent() const {
    Object* p = m_owner.GetParent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    if (!parent) return m_localPosition;
    // The parent's map, not this transform's own, because the local position is already expressed
    // in the parent's space.
    Affine m = WorldAffine(parent);
    Vector2 p = m.Apply({m_localPosition.x, m_localPosition.y});
    return {p.x, p.y, m.tz + m_localPosition.z};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = GetParent();
    if (!parent) { SetLocalPosition(world); return; }
    Affine m = WorldAffine(parent);
    // Under a parent at (10, 0), turned 90 degrees with scale 2, world (10, 4) becomes local (2,
    // 0).
    Vector2 l = InverseApply(m, {world.x, world.y});
    SetLocalPosition({l.x, l.y, world.z - m.tz});
}

float Transform::GetRotation() const {
    float r = m_localRotation;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) r += p->m_localRotation;
    return math::Repeat360(r);
}

void Transform::SetRotation(float worldDegrees) {
    float parentRot = 0;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) parentRot += p->m_localRotation;
    // The difference is passed on unwrapped: world 10 under a parent at 350 gives -340.
    SetLocalRotation(worldDegrees - parentRot);
}

// Multiplies per axis and ignores rotation, so it is inexact when a rotated child sits under
// uneven scale: below scale (2, 1), a child turned 90 degrees reports x as 2 although its x axis
// is stretched by 1.
Vector3 Transform::GetLossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) s = Vector3::Scale(s, p->m_localScale);
    return s;
}

Vector2 Transform::TransformPoint(Vector2 local) const { return WorldAffine(this).Apply(local); }
Vector2 Transform::InverseTransformPoint(Vector2 world) const { return InverseApply(WorldAffine(this), world); }

// Uses rotation alone, so the vector keeps its length whatever the scale or position.
Vector2 Transform::TransformDirection(Vector2 local) const {
    float r = GetRotation() * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

}  // namespace engine
