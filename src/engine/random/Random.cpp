#include "engine/random/Random.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;
// A fixed stream: the seed alone picks the sequence.
constexpr uint64_t STREAM = 0xda3e39cb94b95bdbULL;

Random& DefaultRandom() {
    static Random random;
    return random;
}
}  // namespace

Random* Random::s_current = nullptr;

Random& Random::Current() { return s_current ? *s_current : DefaultRandom(); }

void Random::Seed(uint64_t seed) {
    // The reference seeding: the increment must be odd; step once before and after adding the seed.
    m_increment = (STREAM << 1u) | 1u;
    m_state = 0;
    NextUInt32();
    m_state += seed;
    NextUInt32();
}

uint32_t Random::NextUInt32() {
    const uint64_t old = m_state;
    m_state = old * MULTIPLIER + m_increment;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

int Random::Range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    uint32_t offset = 0;
    if (span > UINT32_MAX) {
        offset = NextUInt32();  // the whole int range
    } else {
        // Reject the low draws that would make some results one more likely than others.
        const uint32_t bound = static_cast<uint32_t>(span);
        const uint32_t threshold = (0u - bound) % bound;
        uint32_t draw = NextUInt32();
        while (draw < threshold) draw = NextUInt32();
        offset = draw % bound;
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + offset);
}

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    const double value = min + (static_cast<double>(max) - min) * (NextUInt32() / 4294967295.0);
    // Rounding to float may step just past a bound.
    return std::clamp(static_cast<float>(value), min, max);
}

float Random::Value() { return static_cast<float>(NextUInt32() / 4294967295.0); }

RandomScope::RandomScope(Random& random) : m_previous(Random::s_current) { Random::s_current = &random; }

RandomScope::~RandomScope() { Random::s_current = m_previous; }

}  // namespace engine
