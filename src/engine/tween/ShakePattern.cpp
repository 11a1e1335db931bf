#include "engine/tween/ShakePattern.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;
constexpr int MAX_SEGMENTS = 10000;  // caps the table for absurd vibrato x duration

float Dot(const ShakeOffset& a, const ShakeOffset& b, int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += a[i] * b[i];
    return sum;
}

bool Normalise(ShakeOffset& v, int n) {
    const float length = std::sqrt(Dot(v, v, n));
    if (!(length > 1e-4f)) return false;
    for (int i = 0; i < n; ++i) v[i] /= length;
    return true;
}

ShakeOffset RandomUnit(int n, const std::function<float()>& random) {
    ShakeOffset v{};
    for (int attempt = 0; attempt < 8; ++attempt) {
        for (int i = 0; i < n; ++i) v[i] = random() * 2.0f - 1.0f;
        if (Normalise(v, n)) return v;
    }
    v = {};
    v[0] = 1.0f;
    return v;
}

// Turns the reverse of previous by a random angle of at most maxAngle (radians).
ShakeOffset NextDirection(const ShakeOffset& previous, int n, float maxAngle,
                          const std::function<float()>& random) {
    const float angle = (random() * 2.0f - 1.0f) * maxAngle;
    ShakeOffset back{};
    for (int i = 0; i < n; ++i) back[i] = -previous[i];
    if (n == 1) {
        back[0] *= std::cos(angle);  // a line has no side to turn to: the kick shortens instead
        return back;
    }
    ShakeOffset side{};
    for (int attempt = 0; attempt < 8; ++attempt) {
        side = RandomUnit(n, random);
        const float along = Dot(side, back, n);
        for (int i = 0; i < n; ++i) side[i] -= along * back[i];
        if (Normalise(side, n)) break;
        side = {};
    }
    ShakeOffset result{};
    for (int i = 0; i < n; ++i) result[i] = back[i] * std::cos(angle) + side[i] * std::sin(angle);
    return result;
}

}  // namespace

std::vector<ShakeOffset> BuildShakePattern(int dimensions, float duration, int vibrato, float randomness,
                                           bool fadeOut, const std::function<float()>& random) {
    const int n = std::clamp(dimensions, 1, SHAKE_MAX_DIMENSIONS);
    const float span = duration > 0.0f ? duration : 0.0f;
    const float kicks = std::round(static_cast<float>(std::max(vibrato, 1)) * span);
    const int segments = static_cast<int>(std::clamp(kicks, 2.0f, static_cast<float>(MAX_SEGMENTS)));
    const float maxAngle = std::clamp(randomness, 0.0f, 180.0f) * DEGREES_TO_RADIANS;
    const std::function<float()> source = random ? random : MakeShakeRandom();

    std::vector<ShakeOffset> points(static_cast<std::size_t>(segments) + 1, ShakeOffset{});
    ShakeOffset direction{};
    ShakeOffset heading{};  // unit direction of the previous kick, so a shortened 1-D kick still flips
    for (int i = 1; i < segments; ++i) {
        if (i == 1) {
            direction = RandomUnit(n, source);
            if (n == 1) direction[0] = direction[0] < 0.0f ? -1.0f : 1.0f;
        } else {
            direction = NextDirection(heading, n, maxAngle, source);
        }
        if (n == 1) {
            heading[0] = direction[0] < 0.0f ? -1.0f : (direction[0] > 0.0f ? 1.0f : -heading[0]);
        } else {
            heading = direction;
        }
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        for (int c = 0; c < n; ++c) points[static_cast<std::size_t>(i)][c] = direction[c] * amplitude;
    }
    return points;
}

std::function<float()> MakeShakeRandom(std::uint32_t seed) {
    // Mix the seed first: nearby small seeds would otherwise start nearly alike.
    std::uint32_t state = seed * 0x9e3779b9u;
    state ^= state >> 16;
    state *= 0x85ebca6bu;
    state ^= state >> 13;
    if (state == 0) state = SHAKE_DEFAULT_SEED;  // xorshift's one dead state
    return [state]() mutable {
        // xorshift32: tiny, and the same sequence on every platform
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
}

}  // namespace engine
