/*
 * Checks the draw of a skin id from a list minus the owned and the reserved ids. A seeded
 * engine::Random is put in scope before drawing, so each run sees the same numbers.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/random/Random.hpp"
#include "rewards/RandomSkin.hpp"

namespace velspan::testing {
namespace {

TEST(RandomSkinTest, DrawsUniformlyAmongTheSkinsThatPass) {
    engine::Random random(11);
    engine::RandomScope scope(random);
    const std::vector<int> list = {14, 24, 19, 30, 20};
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[*RandomSkin::Pick(list, {19}, RandomSkin::ReservedSkins())];
    // Owned 19 and the reserved 24 and 30 never come out; 14 and 20 about as often each.
    ASSERT_EQ(seen.size(), 2u);
    // Two ids share 3000 draws, so each expects 1500 with a standard deviation of about 27; 150
    // leaves over five deviations.
    EXPECT_NEAR(seen[14], 1500, 150);
    EXPECT_NEAR(seen[20], 1500, 150);
}

TEST(RandomSkinTest, NothingLeftGivesTheFirstEntryAndAnEmptyListNothing) {
    EXPECT_EQ(RandomSkin::Pick({7, 12}, {7, 12}, {}), 7);
    EXPECT_EQ(RandomSkin::Pick({24, 25}, {}, RandomSkin::ReservedSkins()), 24);
    EXPECT_EQ(RandomSkin::Pick({}, {}, {}), std::nullopt);
}

TEST(RandomSkinTest, ASeedGivesTheSameDraws) {
    auto draws = [] {
        engine::Random random(3);
        engine::RandomScope scope(random);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(*RandomSkin::Pick({1, 2, 3, 4, 5, 6}, {}, {}));
        return out;
    };
    // Each call builds its own Random from seed 3, so both lists start at the same point of the
    // sequence.
    EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace velspan::testing
