/*
 * Checks the turning of UTC seconds into local calendar fields and back, the manual and system
 * clocks, the scoped choice of the current clock, and the text forms of dates and doubles. Most
 * tests use a ManualClock, whose time and zone offset are set by hand, so the results do not
 * depend on the machine. The SystemClock tests compare that clock only with itself. Both parsers
 * return an empty optional for text they refuse, and what the formatters write must read back.
 */
#include "engine/time/Clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct LocalCase {
    int64_t utc;
    int offset;
    // dayOfYear starts at 1. weekday counts from Sunday as 0: 1970-01-01 was a Thursday and has 4.
    LocalFields expected;  // year, month, day, dayOfYear, hour, minute, second, weekday
};

TEST(Clock, LocalFieldsOfKnownInstantsUnderASetOffset) {
    // The offset is added before the fields are split: 951782400 is midnight UTC on 2000-02-29, so
    // +7 h reads 07:00 that day and -5 h reads 19:00 on the 28th, day 59. The last row goes far
    // beyond the supported range and must stop at the end of year 9999 without overflowing.
    const LocalCase cases[] = {
        {0, 0, {1970, 1, 1, 1, 0, 0, 0, 4}},
        {-1, 0, {1969, 12, 31, 365, 23, 59, 59, 3}},
        {951782400, 7 * 3600, {2000, 2, 29, 60, 7, 0, 0, 2}},      // leap day of a 400-year
        {951782400, -5 * 3600, {2000, 2, 28, 59, 19, 0, 0, 1}},    // west of UTC: the day before
        {1704067199, 3600, {2024, 1, 1, 1, 0, 59, 59, 1}},         // across a new year
        {1735646400, 0, {2024, 12, 31, 366, 12, 0, 0, 2}},         // day 366 of a leap year
        {1735646400, 5 * 3600 + 1800, {2024, 12, 31, 366, 17, 30, 0, 2}},  // half-hour zone
        {4107542400, 0, {2100, 3, 1, 60, 0, 0, 0, 1}},             // 2100 is no leap year
        {Clock::MAX_SECONDS, 0, {9999, 12, 31, 365, 23, 59, 59, 5}},
        {Clock::MIN_SECONDS, 0, {1, 1, 1, 1, 0, 0, 0, 1}},
        {std::numeric_limits<int64_t>::max(), 3600, {9999, 12, 31, 365, 23, 59, 59, 5}},  // clamped
    };
    for (const LocalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.utc << " offset " << c.offset);
        ManualClock clock(c.utc, c.offset);
        EXPECT_EQ(clock.ToLocal(c.utc), c.expected);
        EXPECT_EQ(clock.LocalNow(), c.expected);
        EXPECT_EQ(clock.TimeZoneOffsetSeconds(), c.offset);
    }
}

TEST(Clock, LocalToUtcInvertsToLocal) {
    // Eight hours behind UTC, so second 0 reads as 16:00 on 1969-12-31 and the way back has to
    // cross midnight again.
    ManualClock clock(0, -8 * 3600);
    for (int64_t utc : {int64_t{0}, int64_t{951782400}, int64_t{1735646400}, int64_t{-86400 * 365}}) {
        EXPECT_EQ(clock.LocalToUtc(clock.ToLocal(utc)), utc);
    }
    // Out-of-range fields carry over: 2023-13-01 24:00:00 is 2024-01-02 00:00:00.
    LocalFields f{2023, 13, 1, 0, 24, 0, 0, 0};
    // dayOfYear and weekday are 0 in these fields, which shows that the result comes from the date
    // and time alone.
    EXPECT_EQ(ManualClock().LocalToUtc(f), 1704153600);
}

TEST(Clock, SystemClockAgreesWithItsOwnOffset) {
    SystemClock clock;
    // The time is read once and reused, so the exact comparisons cannot fail because a second
    // ticks over between them.
    const int64_t now = clock.UtcNowSeconds();
    EXPECT_EQ(clock.ToLocal(now), UtcFields(now + clock.TimeZoneOffsetSeconds()));
    // UtcNow reads the clock anew, hence the tolerance of a few seconds.
    EXPECT_NEAR(clock.UtcNow(), static_cast<double>(now), 5.0);
    EXPECT_EQ(clock.LocalToUtc(clock.ToLocal(now)), now);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(1000);
    EXPECT_EQ(clock.UtcNowSeconds(), 1000);
    EXPECT_DOUBLE_EQ(clock.UtcNow(), 1000.0);
    // Fractions must add up between calls: each quarter second alone would vanish in whole
    // seconds, but four of them make 1001.
    for (int i = 0; i < 4; ++i) clock.Advance(0.25);
    EXPECT_EQ(clock.UtcNowSeconds(), 1001);
    EXPECT_DOUBLE_EQ(clock.UtcNow(), 1001.0);
    // 1001 - 0.5 is 1000.5, and the whole seconds round down to 1000.
    clock.Advance(-0.5);
    EXPECT_EQ(clock.UtcNowSeconds(), 1000);
    EXPECT_DOUBLE_EQ(clock.UtcNow(), 1000.5);
    clock.Advance(86400 * 2);
    EXPECT_EQ(clock.UtcNowSeconds(), 1000 + 86400 * 2);
    // A NaN or infinite step must be dropped, as it would spoil the stored time for good.
    clock.Advance(std::nan(""));
    clock.Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.UtcNowSeconds(), 1000 + 86400 * 2);

    // Rounds towards minus infinity and not towards zero: -2.25 gives -3, with UtcNow still exact.
    clock.SetUtc(-2.25);
    EXPECT_EQ(clock.UtcNowSeconds(), -3);
    EXPECT_DOUBLE_EQ(clock.UtcNow(), -2.25);
    clock.SetUtcSeconds(5);
    EXPECT_DOUBLE_EQ(clock.UtcNow(), 5.0);
    // The limit has to be applied before the conversion to an integer, because converting a double
    // that does not fit is undefined in C++.
    clock.Advance(1e300);
    EXPECT_EQ(clock.UtcNowSeconds(), Clock::MAX_SECONDS);
}

TEST(Clock, ScopesBindTheCurrentClockAndRestoreIt) {
    // Clocks are compared by address, so the test proves that the same object is bound again and
    // not merely one showing the same time.
    Clock* before = &Clock::Current();
    ManualClock outer(10);
    ManualClock inner(20);
    {
        ClockScope outerScope(outer);
        EXPECT_EQ(&Clock::Current(), &outer);
        {
            ClockScope innerScope(inner);
            EXPECT_EQ(Clock::Current().UtcNowSeconds(), 20);
        }
        EXPECT_EQ(&Clock::Current(), &outer);
    }
    EXPECT_EQ(&Clock::Current(), before);
}

TEST(Clock, DateTextIsLocalTimeAndReadsBack) {
    ManualClock clock(951782400, 7 * 3600);
    EXPECT_EQ(FormatLocalDateTime(951782400, clock), "2000-02-29 07:00:00");
    EXPECT_EQ(FormatLocalDateTime(Clock::MIN_SECONDS, ManualClock()), "0001-01-01 00:00:00");
    {
        ClockScope scope(clock);  // the defaults use the current clock
        EXPECT_EQ(FormatLocalDateTime(0), "1970-01-01 07:00:00");
        EXPECT_EQ(ParseLocalDateTime("1970-01-01 07:00:00"), 0);
    }
    // Includes a half-hour zone west of UTC and one 14 h ahead, so that some instants fall on a
    // different local day than in UTC.
    for (int offset : {0, 3600, -9 * 3600 - 1800, 14 * 3600}) {
        clock.SetTimeZoneOffsetSeconds(offset);
        for (int64_t utc : {int64_t{0}, int64_t{-1}, int64_t{951782400}, int64_t{1735689599}}) {
            SCOPED_TRACE(testing::Message() << utc << " offset " << offset);
            const std::string text = FormatLocalDateTime(utc, clock);
            EXPECT_EQ(ParseLocalDateTime(text, clock), utc) << text;
        }
    }
}

TEST(Clock, DateTextRoundTripsOnTheMachineZone) {
    SystemClock clock;
    for (int64_t utc : {int64_t{0}, int64_t{951782400}, int64_t{1711846800}, int64_t{1730000000}}) {
        const std::string text = FormatLocalDateTime(utc, clock);
        const std::optional<int64_t> back = ParseLocalDateTime(text, clock);
        ASSERT_TRUE(back.has_value()) << text;
        // The texts are compared, not the instants: where clocks are set back, two instants share
        // one local text and parsing can give only one of them.
        EXPECT_EQ(FormatLocalDateTime(*back, clock), text);
    }
}

TEST(Clock, DateTextThatCannotBeReadIsAbsent) {
    ManualClock clock;
    // The layout is fixed to the character, with no spaces around it and no missing zeros. Values
    // must also exist in the calendar; the parser has to check this itself, since LocalToUtc would
    // carry 24:00:00 over into the next day.
    const char* cases[] = {
        "",
        "2024-01-01",
        "2024-01-01 00:00",
        " 2024-01-01 00:00:00",
        "2024-01-01 00:00:00 ",
        "2024-01-01T00:00:00",
        "2024/01/01 00:00:00",
        "2024-1-01 00:00:00",
        "+024-01-01 00:00:00",
        "abcd-ef-gh ij:kl:mn",
        "2024-02-30 00:00:00",
        "2023-02-29 00:00:00",
        "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 00:60:00",
        "2024-01-01 00:00:60",
        "0000-01-01 00:00:00",
        "1/2/2024 3:04:05 PM",
    };
    for (const char* text : cases) {
        EXPECT_EQ(ParseLocalDateTime(text, clock), std::nullopt) << '"' << text << '"';
    }
    // The explicit length of 20 takes in the zero byte after the 19 characters of the date. Passed
    // as a plain C string, the text would end before it and be accepted.
    EXPECT_EQ(ParseLocalDateTime(std::string_view("2024-01-01 00:00:00\0", 20), clock), std::nullopt);
    EXPECT_EQ(ParseLocalDateTime("2024-02-29 23:59:59", clock), 1709251199);
}

TEST(Clock, DoublesUseTheShortestTextThatReadsBackExactly) {
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1711846800.0), "1711846800");
    EXPECT_EQ(FormatDouble(-2.5), "-2.5");
    EXPECT_EQ(FormatDouble(0.0), "0");
    // Covers the smallest and the largest positive double, where a format with a fixed number of
    // digits would lose the value.
    const double values[] = {0.1, 1.0 / 3.0, 1711846800.123456, -0.0, 5e-324, 1.7976931348623157e308, 1e21, -7.0};
    for (double value : values) {
        const std::string text = FormatDouble(value);
        const std::optional<double> back = ParseDouble(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
        // -0.0 equals 0.0, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(*back), std::signbit(value)) << text;
    }
    // NaN is not equal to itself, so it cannot go through the loop above.
    EXPECT_TRUE(std::isnan(*ParseDouble(FormatDouble(std::nan("")))));
    EXPECT_EQ(ParseDouble(FormatDouble(-std::numeric_limits<double>::infinity())),
              -std::numeric_limits<double>::infinity());
}

TEST(Clock, DoubleTextThatCannotBeReadIsAbsent) {
    // Unlike dates, numbers may have white space around them, though not inside, as "1 2" below
    // shows.
    EXPECT_EQ(ParseDouble(" 42\n"), 42.0);
    EXPECT_EQ(ParseDouble("1e5"), 100000.0);
    EXPECT_EQ(ParseDouble("-0.5"), -0.5);
    // "1e999" is too large for a double and must be absent, not infinity.
    for (const char* text : {"", "   ", "abc", "1,5", "1.5x", "x1.5", "1e999", "--1", "1 2", "0x10"}) {
        EXPECT_EQ(ParseDouble(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace engine
