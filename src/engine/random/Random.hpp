#pragma once
#include <cstdint>

namespace engine {

/// The one seedable source of game randomness (not for secrets: use the secure source there).
///
/// PCG32 (XSH RR) with our own range reduction, so a seed gives the same draws with every
/// compiler and standard library. Random::Current() is what the game draws from; a test or a
/// replay binds its own seeded source with a RandomScope. Not thread-safe: main thread only.
class Random {
public:
    /// The seed of the process-wide source until someone seeds or replaces it.
    static constexpr uint64_t DEFAULT_SEED = 0x76656c7370616e31ULL;

    explicit Random(uint64_t seed = DEFAULT_SEED) { Seed(seed); }

    /// Restarts the sequence: equal seeds give equal draws from then on.
    void Seed(uint64_t seed);

    /// @return the next 32 raw bits.
    uint32_t NextUInt32();

    /// @return a uniform integer in [minInclusive, maxInclusive], both ends included, with no
    /// modulo bias. When min > max the two are swapped, so Range(5, 1) draws from 1..5.
    int Range(int minInclusive, int maxInclusive);

    /// @return a float in [min, max], both ends included; the order of the bounds does not matter.
    float Range(float min, float max);

    /// @return a float in [0, 1], both ends included.
    float Value();

    /// The source everything draws from; a default-seeded Random unless a RandomScope is active.
    static Random& Current();

private:
    friend class RandomScope;
    static Random* s_current;

    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

/// Makes @p random the current source for the scope's life, then restores the previous one.
/// Scopes must end in the reverse order of their start.
class RandomScope {
public:
    explicit RandomScope(Random& random);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    Random* m_previous;
};

}  // namespace engine
