/*
 * Plugs the two vector types into the tween maths: arithmetic comes from the operator traits, and
 * component access and length are added here. It must be included before TweenTraits is first used
 * with either type.
 */
#pragma once
#include "engine/scene/Math.hpp"
#include "engine/tween/TweenTraits.hpp"

namespace engine {

template <>
struct TweenTraits<Vector2> : TweenOperatorTraits<Vector2> {
    static constexpr int DIMENSIONS = 2;
    static float Length(const Vector2& v) { return v.Length(); }
    // An index other than 0 reads y.
    static float Get(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }
    static void Set(Vector2& v, int i, float x) { (i == 0 ? v.x : v.y) = x; }
};

template <>
struct TweenTraits<Vector3> : TweenOperatorTraits<Vector3> {
    static constexpr int DIMENSIONS = 3;
    static float Length(const Vector3& v) { return v.Length(); }
    static float Get(const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
    static void Set(Vector3& v, int i, float x) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = x; }
};

}  // namespace engine
