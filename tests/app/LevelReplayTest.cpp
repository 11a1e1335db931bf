/*
 * Covers the replay text parser: a good script becomes a header, expectations and a sorted action
 * list, while a script with bad lines gives no replay but one error per bad line. Both tests parse
 * text held in memory, so no file is needed.
 */
#include <gtest/gtest.h>

#include "app/LevelReplay.hpp"

namespace velspan {
namespace {

TEST(LevelReplay, ReadsHeaderExpectationsAndTimedLines) {
    std::vector<std::string> errors;
    auto r = LevelReplay::Parse(
        "velspan-replay 1\n"
        "level 1 hills   # index and name\n"
        "ads rewarded\n"
        "expect completed=1 units=3 credited=15 stars=2/1\n"
        "200 tap switch\n"
        "120 down right\n"
        "170 release right\n"
        "pause +30 tap ui:chest-get\n"
        "300 check red 31.2 1 blue 4 1.5\n"
        "400 key down Right\n",
        errors);
    ASSERT_TRUE(r) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(r->levelIndex, 1);
    EXPECT_EQ(r->levelName, "hills");
    EXPECT_EQ(r->ads, "rewarded");
    EXPECT_EQ(r->expect.at("stars"), "2/1");
    // Ten lines go in: the version, level, ads and expect lines fill other fields, which leaves
    // six actions.
    ASSERT_EQ(r->actions.size(), 6u);
    // Ticked lines in tick order, the pause lines after them.
    EXPECT_EQ(r->actions[0].tick, 120);
    EXPECT_EQ(r->actions[0].kind, LevelReplay::Kind::Down);
    EXPECT_EQ(r->actions[1].kind, LevelReplay::Kind::Up);
    EXPECT_EQ(r->actions[2].kind, LevelReplay::Kind::Tap);
    EXPECT_EQ(r->actions[3].kind, LevelReplay::Kind::Check);
    EXPECT_FLOAT_EQ(r->actions[3].red[0], 31.2f);
    EXPECT_EQ(r->actions[4].kind, LevelReplay::Kind::Raw);
    EXPECT_TRUE(r->actions[5].whilePaused);
    EXPECT_EQ(r->actions[5].target, "ui:chest-get");
    // Line numbers count from 1 in the source text and survive the sorting: the pause line is the
    // eighth line although it ends up last.
    EXPECT_EQ(r->actions[5].line, 8);
}

TEST(LevelReplay, ADamagedFileIsRejectedWholeWithEveryBadLine) {
    std::vector<std::string> errors;
    auto r = LevelReplay::Parse(
        "level 0 tutorial\n"
        "10 down right\n"
        "x1 down left\n"          // 3: not a tick
        "20 hop jump\n"           // 4: unknown action
        "30 down\n"               // 5: no button
        "ads maybe\n"             // 6
        "40 check red 1 2\n"      // 7
        "50 key down NoSuchKey\n" // 8
        "expect stars\n",         // 9
        errors);
    EXPECT_FALSE(r);
    ASSERT_EQ(errors.size(), 7u);
    const char* lines[] = {"line 3:", "line 4:", "line 5:", "line 6:", "line 7:", "line 8:", "line 9:"};
    // A search limited to position 0 makes this a prefix test: the errors must come in file order,
    // whatever words follow the number.
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(lines[i], 0), 0u) << errors[i];
}

}  // namespace
}  // namespace velspan
