/*
 * Tests a seeded generator of integers and floats, and the scope that makes one generator the
 * current source. Sequences are compared by drawing from generators with chosen seeds, so results
 * repeat from run to run. The range tests check bounds and coverage, including the ends of int,
 * where careless arithmetic would overflow.
 */
#include "engine/random/Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so each call moves the caller's sequence on.
std::vector<int> Draws(Random& random, int count, int min, int max) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(min, max));
    return out;
}

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
    // Pinned values: a change of compiler, library or platform must not change them.
    Random random(12345);
    const std::vector<uint32_t> expected = {0x8630b53au, 0x16ac2a2cu, 0xbade2d7fu, 0xd2f5adf8u};
    for (uint32_t value : expected) EXPECT_EQ(random.NextUInt32(), value);
    random.Seed(12345);
    EXPECT_EQ(random.NextUInt32(), expected[0]) << "reseeding restarts the sequence";
    random.Seed(12345);
    // The first four draws equal the words above modulo 100, plus 1: 0x8630b53a is 2251339066,
    // giving 66 + 1 = 67. Changing how Range maps words would break this line even if the words
    // stayed the same.
    EXPECT_EQ(Draws(random, 8, 1, 100), (std::vector<int>{67, 41, 16, 17, 66, 55, 29, 53}));
}

TEST(Random, EqualSeedsAgreeAndOtherSeedsDiffer) {
    Random a(7);
    Random b(7);
    Random c(8);
    const std::vector<int> fromA = Draws(a, 50, 0, 1000);
    EXPECT_EQ(fromA, Draws(b, 50, 0, 1000));
    EXPECT_NE(fromA, Draws(c, 50, 0, 1000));
    EXPECT_EQ(Random().NextUInt32(), Random(Random::DEFAULT_SEED).NextUInt32());
}

TEST(Random, IntegerRangesIncludeBothEnds) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {-3, 3}, {1, 6}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 2}, {0, 9}};
    Random random(99);
    // One generator serves the cases in turn, so changing a case can also change the draws of
    // those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            ++seen[value];
        }
        // Each value from min to max must turn up: -3..3 gives 7. Widening to 64 bits keeps the
        // subtraction from overflowing for wide cases.
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.max) - c.min + 1));
    }
}

TEST(Random, DegenerateAndReversedRanges) {
    Random random(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Range(5, 5), 5);

    // Reversed bounds are swapped: the same draws as the ordered call.
    Random ordered(11);
    Random reversed(11);
    EXPECT_EQ(Draws(ordered, 30, 1, 5), Draws(reversed, 30, 5, 1));

    // The whole int range draws without overflow and is not stuck.
    std::map<bool, int> signs;
    // This range has 2^32 values, a count that does not fit in 32 bits.
    for (int i = 0; i < 200; ++i) ++signs[random.Range(INT_MIN, INT_MAX) < 0];
    EXPECT_EQ(signs.size(), 2u);
}

TEST(Random, DrawsAreEvenlySpread) {
    Random random(2024);
    std::map<int, int> counts;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 2)];
    // 10000 draws are expected per value, with 10000 / 20 = 500 allowed either way.
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, draws / 3, draws / 3 / 20) << value;
}

TEST(Random, FloatsStayInsideTheirInclusiveBounds) {
    Random random(5);
    // The two start at opposite ends, so the draws themselves have to pull them to 0 and 1.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);

        const float ranged = random.Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
        const float reversed = random.Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(random.Range(4.5f, 4.5f), 4.5f);
}

TEST(Random, ScopesBindTheCurrentSourceAndRestoreIt) {
    Random* before = &Random::Current();
    // Declared outside the block so that it outlives the scope bound to it.
    Random seeded(42);
    {
        RandomScope scope(seeded);
        EXPECT_EQ(&Random::Current(), &seeded);
        Random::Current().Range(0, 10);
    }
    EXPECT_EQ(&Random::Current(), before);
}

}  // namespace
}  // namespace engine
