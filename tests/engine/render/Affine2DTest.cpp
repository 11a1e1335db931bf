/*
 * Pushes sample points through composed, inverted and singular 2D maps and compares the results
 * with hand-worked values, within a small slack for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/render/Affine2D.hpp"

namespace engine::test {
namespace {

void ExpectPoint(PointF actual, PointF expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(RenderAffine2D, ComposesRightToLeft) {
    // Translate, then rotate in the translated frame: the point turns about (10, 0).
    const Affine2D m = Affine2D::Translation(10, 0) * Affine2D::Rotation(90);
    // Rotation takes (1, 0) to (0, 1), then translation gives (10, 1); the other order would give
    // (0, 11).
    ExpectPoint(m.Apply({1, 0}), {10, 1});
    const Affine2D scaled = Affine2D::Scaling(2, 3) * Affine2D::Translation(1, 1);
    ExpectPoint(scaled.Apply({0, 0}), {2, 3});
}

TEST(RenderAffine2D, InverseUndoesTheMap) {
    const Affine2D m = Affine2D::Translation(5, -7) * Affine2D::Rotation(33) * Affine2D::Scaling(2, -0.5f);
    ExpectPoint(m.Inverse().Apply(m.Apply({3, 4})), {3, 4});
    ExpectPoint((m * m.Inverse()).Apply({-2, 9}), {-2, 9});
}

TEST(RenderAffine2D, SingularMapInvertsToIdentity) {
    // A zero x scale makes the determinant 0, so no true inverse exists and identity is the
    // fallback.
    const Affine2D flat = Affine2D::Scaling(0, 1);
    ExpectPoint(flat.Inverse().Apply({4, 5}), {4, 5});
}

TEST(RenderAffine2D, UniformScaleIgnoresRotationAndMirroring) {
    // The determinant is -9, yet the scale comes back as positive 3.
    EXPECT_NEAR((Affine2D::Rotation(40) * Affine2D::Scaling(3, -3)).UniformScale(), 3.0f, 1e-5f);
    ExpectPoint(Affine2D::Rotation(90).ApplyVector({1, 0}), {0, 1});
}

}  // namespace
}  // namespace engine::test
