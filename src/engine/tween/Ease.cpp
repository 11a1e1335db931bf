/*
 * Computes the easing curves and looks them up by name. EvaluateEase pins both ends and then picks
 * a formula, so the helpers only see t strictly between 0 and 1. Most curves come in threes: an In
 * form, an Out form that mirrors it, and an InOut form that joins the two at half time, each
 * squeezed into half the range.
 */
#include "engine/tween/Ease.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;  // gives about 10% overshoot
// InOutBack halves its curve, which would halve the overshoot too; the larger factor brings it
// back to about 10%.
constexpr float BACK_OVERSHOOT_INOUT = BACK_OVERSHOOT * 1.525f;
constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) { return Power(t, n); }
// The In curve turned by half a circle: t = 0.25 with n = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPow(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPow(float t, int n) {
    if (t < 0.5f) return 0.5f * Power(2.0f * t, n);
    // Mirrors the first half, so both meet at 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    return 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}

// Does not reach 0 by itself: at t = 0 it gives 2^-10, about 0.001. EvaluateEase hides that by
// pinning the ends.
float InExpo(float t) { return std::exp2(10.0f * t - 10.0f); }
float OutExpo(float t) { return 1.0f - std::exp2(-10.0f * t); }
float InOutExpo(float t) {
    if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
    return 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
}

// Needs t within [-1, 1]; beyond that the root is of a negative number and the result is NaN.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
    if (t < 0.5f) return 0.5f * InCirc(2.0f * t);
    return 0.5f + 0.5f * OutCirc(2.0f * t - 1.0f);
}

// Negative while t is below s / (s + 1), about 0.63 for BACK_OVERSHOOT, with its lowest point near
// -0.1 at t = 0.42. Callers must accept progress outside [0, 1].
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) { return 1.0f - InBack(1.0f - t, s); }
float InOutBack(float t) {
    if (t < 0.5f) return 0.5f * InBack(2.0f * t, BACK_OVERSHOOT_INOUT);
    return 0.5f + 0.5f * OutBack(2.0f * t - 1.0f, BACK_OVERSHOOT_INOUT);
}

// The size is written out, so a new curve needs an entry here, a larger count and a case in
// EvaluateEase. Without the entry, EaseFromName cannot find it.
constexpr std::array<std::pair<std::string_view, Ease>, 25> NAMES{{
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
}};

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The closed forms are off by rounding at the ends (sine, expo); pin them exactly.
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        // t * 2 * HALF_PI runs over half a turn, so the cosine falls from 1 to -1 and the result
        // rises from 0 to 1.
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * 2.0f * HALF_PI);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InBack: return InBack(t, BACK_OVERSHOOT);
        case Ease::OutBack: return OutBack(t, BACK_OVERSHOOT);
        case Ease::InOutBack: return InOutBack(t);
    }
    // Reached only by a value that is no enumerator, such as a bad cast from an integer; it eases
    // linearly.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [text, ease] : NAMES) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

}  // namespace engine
