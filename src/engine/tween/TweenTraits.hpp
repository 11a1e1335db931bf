#pragma once
#include <cmath>
#include <concepts>
#include <type_traits>

namespace engine {

// How a tween computes with its value type. Value tweens need Lerp, Add, Sub and Scale; paths also
// need Length; shakes need DIMENSIONS, Get and Set (per component, e.g. x, y, z).
//
// TweenOperatorTraits covers any type with a + b, a - b and a * float. A vector or colour type plugs
// in by specialising TweenTraits, typically deriving from TweenOperatorTraits:
//   template <> struct TweenTraits<Vector3> : TweenOperatorTraits<Vector3> {
//       static constexpr int DIMENSIONS = 3;
//       static float Length(const Vector3& v) { return v.Magnitude(); }
//       static float Get(const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
//       static void Set(Vector3& v, int i, float x) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = x; }
//   };
template <class T>
struct TweenOperatorTraits {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float k) { return a * k; }
};

template <class T>
struct TweenTraits : TweenOperatorTraits<T> {};

template <std::floating_point T>
struct TweenTraits<T> : TweenOperatorTraits<T> {
    static constexpr int DIMENSIONS = 1;
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * static_cast<T>(t); }
    static T Scale(const T& a, float k) { return a * static_cast<T>(k); }
    static float Length(const T& v) { return static_cast<float>(std::abs(v)); }
    static float Get(const T& v, int) { return static_cast<float>(v); }
    static void Set(T& v, int, float x) { v = static_cast<T>(x); }
};

// Integers interpolate in double and round to the nearest value (halves away from zero).
template <std::integral T>
struct TweenTraits<T> {
    static constexpr int DIMENSIONS = 1;
    static T Round(double x) { return static_cast<T>(std::llround(x)); }
    static T Lerp(const T& a, const T& b, float t) {
        return Round(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t);
    }
    static T Add(const T& a, const T& b) { return static_cast<T>(a + b); }
    static T Sub(const T& a, const T& b) { return static_cast<T>(a - b); }
    static T Scale(const T& a, float k) { return Round(static_cast<double>(a) * k); }
    static float Length(const T& v) { return static_cast<float>(std::abs(static_cast<double>(v))); }
    static float Get(const T& v, int) { return static_cast<float>(v); }
    static void Set(T& v, int, float x) { v = Round(x); }
};

}  // namespace engine
