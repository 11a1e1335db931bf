#include <gtest/gtest.h>

#include "rewards/DailyCalendar.hpp"
#include "rewards/ZoneClock.hpp"

namespace velspan::testing {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
constexpr int64_t JAN_1_2026 = 1767225600;  // 00:00:00 UTC

struct SameDayCase {
    const char* name;
    int64_t a, b;
    int offset;
    bool same;
};

TEST(DailyCalendarTest, SameLocalDayComparesTheLocalCalendarDate) {
    const SameDayCase cases[] = {
        {"claim 23:59 then 00:01", JAN_1_2026 + DAY - 60, JAN_1_2026 + DAY + 60, 0, false},
        {"00:01 and 23:59 of one day", JAN_1_2026 + 60, JAN_1_2026 + DAY - 1, 0, true},
        {"one UTC day, two local days east", JAN_1_2026 + 20 * HOUR, JAN_1_2026 + 23 * HOUR, 3 * 3600, false},
        {"two UTC days, one local day west", JAN_1_2026 + 23 * HOUR, JAN_1_2026 + DAY + 2 * HOUR, -5 * 3600, true},
        {"clock set back a day", JAN_1_2026 + 12 * HOUR, JAN_1_2026 - 12 * HOUR, 0, false},
        {"never taken (0) in UTC+7", 0, JAN_1_2026, 7 * 3600, false},
        {"never taken (0) in UTC-10: 1969-12-31 locally", 0, JAN_1_2026, -10 * 3600, false},
        {"same date a year apart", JAN_1_2026, JAN_1_2026 + 365 * DAY, 0, false},
    };
    for (const SameDayCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ManualClock clock(c.b, c.offset);
        EXPECT_EQ(DailyCalendar::SameLocalDay(c.a, c.b, clock), c.same);
    }
}

TEST(DailyCalendarTest, SameLocalDayAcrossDaylightSavingChanges) {
    ZoneClock ny(0, NY_STANDARD, NY_DST_START, NY_DST_END);
    // 2024-11-03 lasts 25 hours: 00:30 EDT and 23:30 EST are one local day, a full 24 h apart.
    const int64_t fallBackEarly = NY_DST_END - 90 * 60;  // 00:30 EDT
    const int64_t fallBackLate = 1730694600;              // 23:30 EST
    EXPECT_EQ(fallBackLate - fallBackEarly, DAY);
    EXPECT_TRUE(DailyCalendar::SameLocalDay(fallBackEarly, fallBackLate, ny));
    EXPECT_FALSE(DailyCalendar::SameLocalDay(fallBackLate, fallBackLate + HOUR, ny));
    // 2024-03-10 lasts 23 hours: 23:30 EDT is the next day's 00:30 an hour later.
    const int64_t springLate = NY_DST_START + 20 * HOUR + 30 * 60;  // 23:30 EDT
    EXPECT_TRUE(DailyCalendar::SameLocalDay(NY_DST_START - 2 * HOUR, springLate, ny));
    EXPECT_FALSE(DailyCalendar::SameLocalDay(springLate, springLate + HOUR, ny));
}

TEST(DailyCalendarTest, SameLocalDayFollowsTheZoneTheDeviceIsInNow) {
    // Taken at 23:00 UTC in London; the player lands in Moscow (UTC+3): it is 03:30 of the next
    // day there, and the taking was 02:00 of that day too.
    ZoneClock clock(JAN_1_2026 + DAY + 30 * 60, 0);
    const int64_t taken = JAN_1_2026 + 23 * HOUR;
    EXPECT_FALSE(DailyCalendar::SameLocalDay(taken, clock.UtcNowSeconds(), clock));
    clock.MoveZone(3 * 3600);
    EXPECT_TRUE(DailyCalendar::SameLocalDay(taken, clock.UtcNowSeconds(), clock));
}

TEST(DailyCalendarTest, YesterdayIsAnotherDayOnEveryDayLength) {
    ZoneClock ny(0, NY_STANDARD, NY_DST_START, NY_DST_END);
    const int64_t days[] = {
        1730694600,                             // 23:30 EST at the end of the 25-hour day
        NY_DST_END - 90 * 60,                   // 00:30 EDT on that day
        NY_DST_START + 20 * HOUR + 30 * 60,     // 23:30 EDT at the end of the 23-hour day
        NY_DST_START - 2 * HOUR - 30 * 60,      // 00:30 EST, the 23-hour day's start
        NY_DST_START + 100 * DAY,               // an ordinary summer day
    };
    for (int64_t now : days) {
        SCOPED_TRACE(now);
        ny.Set(now);
        const int64_t yesterday = DailyCalendar::YesterdayInstant(now, ny);
        EXPECT_FALSE(DailyCalendar::SameLocalDay(yesterday, now, ny));
        EXPECT_TRUE(DailyCalendar::SameLocalDay(yesterday + 1, now, ny)) << "the last second of yesterday";
    }
    // What "now minus 24 h" would have given on the long day: still today.
    EXPECT_TRUE(DailyCalendar::SameLocalDay(1730694600 - DAY, 1730694600, ny));
}

TEST(DailyCalendarTest, StoredTimeIsLocaleFreeAndUnreadableTextIsNone) {
    EXPECT_EQ(DailyCalendar::FormatTime(1767268806.0666666), "1767268806.0666666");
    EXPECT_EQ(DailyCalendar::ParseTime(DailyCalendar::FormatTime(1767268806.0666666)), 1767268806.0666666);
    EXPECT_EQ(DailyCalendar::ParseTime("0"), 0.0);
    EXPECT_EQ(DailyCalendar::ParseTime(" 12.5 "), 12.5);
    for (const char* bad : {"1767268806,0666666", "1.767.268.806", "abc", "", "nan", "inf", "1e300", "-1e300", "12x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DailyCalendar::ParseTime(bad), std::nullopt);
    }
}

TEST(DailyCalendarTest, CountdownRunsToTheLastSecondOfTheLocalDay) {
    struct Case {
        int64_t now;
        int offset;
        const char* text;
    };
    const Case cases[] = {{JAN_1_2026 + 12 * HOUR, 0, "11:59:59"},
                          {JAN_1_2026, 0, "23:59:59"},
                          {JAN_1_2026 + DAY - 1, 0, "00:00:00"},
                          {JAN_1_2026 + 12 * HOUR, 7 * 3600, "04:59:59"}};
    for (const Case& c : cases) {
        engine::ManualClock clock(c.now, c.offset);
        EXPECT_EQ(DailyCalendar::CountdownToDayEnd(c.now, clock), c.text);
    }
}

}  // namespace
}  // namespace velspan::testing
