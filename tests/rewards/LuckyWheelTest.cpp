/*
 * Checks the wheel's arithmetic without any scene: which segment a draw lands on, how often each
 * comes up, what each pays and which box lies under the pointer. Segments are indexed from 0 in
 * the angle functions but named from "1" in the prize table.
 */
#include <gtest/gtest.h>

#include <map>

#include "rewards/LuckyWheel.hpp"

namespace velspan::testing {
namespace {

TEST(LuckyWheelTest, LandingFromEveryStartForEveryDraw) {
    for (int start = 0; start < LuckyWheel::SEGMENTS; ++start)
        for (int k = LuckyWheel::MIN_STEPS; k <= LuckyWheel::MAX_STEPS; ++k) {
            // Segment s rests under the pointer at -45 * s degrees. From start 3 with k = 60 the
            // angle is -135 - 2700 = -2835, which is 63 steps of -45, and 63 % 8 gives segment 7.
            const float startAngle = -LuckyWheel::SEGMENT_DEGREES * static_cast<float>(start);
            const int landed = LuckyWheel::SegmentAt(startAngle + LuckyWheel::TurnDegrees(k));
            EXPECT_EQ(landed, LuckyWheel::Landing(start, k)) << start << " " << k;
            EXPECT_EQ(landed, (start + k) % 8);
        }
}

// k from 60 to 70 inclusive: offsets 4, 5 and 6 twice as likely as the others.
TEST(LuckyWheelTest, OffsetsOverTheWholeDrawRange) {
    std::map<int, int> offsets;
    for (int k = LuckyWheel::MIN_STEPS; k <= LuckyWheel::MAX_STEPS; ++k) ++offsets[LuckyWheel::Landing(0, k)];
    // The eleven draws do not divide evenly by eight: 60 to 67 give each offset once, then 68, 69
    // and 70 give 4, 5 and 6 again.
    const std::map<int, int> expected{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 1}};
    EXPECT_EQ(offsets, expected);
    EXPECT_FLOAT_EQ(LuckyWheel::TurnDegrees(60), -2700);
    EXPECT_FLOAT_EQ(LuckyWheel::TurnDegrees(70), -3150);
}

TEST(LuckyWheelTest, PrizeTable) {
    struct Row {
        const char* segment;
        int coins, hearts;
        bool skin;
        const char* text;
        const char* x2;
    };
    // The skin row is the one without a placement for doubling, so its pointer must be null.
    const Row rows[] = {{"1", 100, 0, false, "YOU GOT\n+100 COINS", "ads-coin-only"},
                        {"2", 0, 1, false, "YOU GOT\n+1 HEART", "ads-heart-only"},
                        {"3", 500, 0, false, "YOU GOT\n+500 COINS", "ads-coin-only"},
                        {"4", 0, 2, false, "YOU GOT\n+2 HEART", "ads-heart-only"},
                        {"5", 700, 0, false, "YOU GOT\n+700 COINS", "ads-coin-only"},
                        {"6", 0, 0, true, "YOU GOT\n 1 SKIN", nullptr},
                        {"7", 1000, 0, false, "YOU GOT\n+1000 COINS", "ads-coin-only"},
                        {"8", 0, 3, false, "YOU GOT\n+3 HEART", "ads-heart-only"}};
    for (const Row& row : rows) {
        const WheelPrize* p = LuckyWheel::PrizeOf(row.segment);
        ASSERT_NE(p, nullptr) << row.segment;
        EXPECT_EQ(p->coins, row.coins);
        EXPECT_EQ(p->hearts, row.hearts);
        EXPECT_EQ(p->skin, row.skin);
        EXPECT_STREQ(p->text, row.text);
        if (row.x2) {
            EXPECT_STREQ(p->x2Placement, row.x2);
        } else {
            EXPECT_EQ(p->x2Placement, nullptr);
        }
    }
    EXPECT_EQ(LuckyWheel::PrizeOf(""), nullptr);
    EXPECT_EQ(LuckyWheel::PrizeOf("9"), nullptr);
}

TEST(LuckyWheelTest, BoxesOverlapFirstInOrder) {
    const LuckyWheel::Box pointer{0, 0, 10, 10};
    // The first box misses the pointer while the second and third both meet it, so index 1 shows
    // that list order decides.
    EXPECT_EQ(LuckyWheel::FirstOverlap(pointer, {{20, 20, 30, 30}, {5, 5, 15, 15}, {0, 0, 1, 1}}), 1);
    EXPECT_EQ(LuckyWheel::FirstOverlap(pointer, {{20, 20, 30, 30}}), std::nullopt);
    const auto box = LuckyWheel::BoundsOf({{3, 9}, {-1, 2}, {4, -5}});
    EXPECT_FLOAT_EQ(box.minX, -1);
    EXPECT_FLOAT_EQ(box.maxY, 9);
}

}  // namespace
}  // namespace velspan::testing
