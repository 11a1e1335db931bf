#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

inline constexpr int SHAKE_MAX_DIMENSIONS = 4;
inline constexpr std::uint32_t SHAKE_DEFAULT_SEED = 0x5eed1234u;

using ShakeOffset = std::array<float, SHAKE_MAX_DIMENSIONS>;

// Waypoints of a shake, as fractions of the strength per component, evenly spaced in time; the
// first and last are zero, so a shake ends where it started.
// vibrato: direction changes per second (at least 2 waypoint gaps in all). randomness: degrees,
// 0..180, how far each kick may turn away from the reverse of the previous one (0: a clean
// back-and-forth, 180: any direction). fadeOut: kicks shrink linearly to zero over the shake.
// random returns values in [0, 1).
std::vector<ShakeOffset> BuildShakePattern(int dimensions, float duration, int vibrato, float randomness,
                                           bool fadeOut, const std::function<float()>& random);

// A small deterministic source in [0, 1) for shakes that are given none.
std::function<float()> MakeShakeRandom(std::uint32_t seed = SHAKE_DEFAULT_SEED);

}  // namespace engine
