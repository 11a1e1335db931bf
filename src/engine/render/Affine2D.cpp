/*
 * Builds rotations and undoes maps, with the determinant deciding both the length scale and
 * whether an inverse exists.
 */
#include "engine/render/Affine2D.hpp"

#include <cmath>

namespace engine {

Affine2D Affine2D::Rotation(float degrees) {
    const float radians = degrees * (3.14159265358979323846f / 180.0f);
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

float Affine2D::UniformScale() const { return std::sqrt(std::fabs(Determinant())); }

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    // Written as a negated > so that a NaN determinant also gives the identity.
    if (!(std::fabs(det) > 1e-12f)) return Identity();
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
