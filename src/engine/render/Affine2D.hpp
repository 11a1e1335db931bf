#pragma once
#include "engine/render/PointF.hpp"

namespace engine {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Rotation follows the usual formula (x toward y): clockwise on screen where y points down,
// counter-clockwise in a y-up world seen through a camera that flips y.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine2D Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotation(float degrees);

    // (this * rhs) applies rhs first, then this.
    constexpr Affine2D operator*(const Affine2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    constexpr PointF Apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr PointF ApplyVector(PointF v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // Length scale of the map (square root of the area scale); exact for uniform scaling.
    float UniformScale() const;
    // Identity when the map is singular.
    Affine2D Inverse() const;
};

}  // namespace engine
