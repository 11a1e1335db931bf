/*
 * Converts between seconds since 1970 and calendar fields, and reads and writes dates and doubles
 * as text. Day arithmetic counts years from March, so that the leap day comes last, in 400-year
 * eras of 146097 days. Instants are clamped to the clock's range before they become fields. Local
 * time comes from the platform in SystemClock and from a fixed offset in ManualClock; the date
 * text functions reach either through the Clock interface.
 */
#include "engine/time/Clock.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
constexpr int64_t SECONDS_PER_DAY = 86400;

// Rounds toward minus infinity where / truncates: FloorDiv(-1, 86400) is 0 - 1 = -1, so the second
// before 1970 falls in day -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t ClampInstant(int64_t seconds) { return std::clamp(seconds, Clock::MIN_SECONDS, Clock::MAX_SECONDS); }

// Days since 1970-01-01 of a proleptic Gregorian date; linear in the day, so days past the
// month's end carry over. The month must be 1-12.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // Days before the month, counted from March, plus the day: for May, (153 * 2 + 2) / 5 = 61,
    // the 31 of March and the 30 of April.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day number of 1970-01-01 counted from March 1 of year 0, so that date gives 0.
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// The fields read as if they were UTC, carrying over any field out of its range.
int64_t FieldsAsSeconds(const LocalFields& f) {
    // Month 13 becomes January of the next year and month 0 December of the previous one, as
    // DaysFromCivil needs 1-12.
    const int64_t monthIndex = static_cast<int64_t>(f.month) - 1;
    const int64_t year = f.year + FloorDiv(monthIndex, 12);
    const int64_t month = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    return DaysFromCivil(year, month, f.day) * SECONDS_PER_DAY + int64_t{f.hour} * 3600 + int64_t{f.minute} * 60 +
           f.second;
}

// Reads exactly @p count digits at @p pos.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
    // The caller must have checked that the text reaches pos + count; on failure out may hold a
    // partial number.
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

Clock& DefaultClock() {
    static SystemClock system;
    return system;
}
}  // namespace

Clock* Clock::s_current = nullptr;

Clock& Clock::Current() { return s_current ? *s_current : DefaultClock(); }

int64_t Clock::LocalToUtc(const LocalFields& local) const {
    const int64_t asUtc = FieldsAsSeconds(local);
    // The offset depends on the instant (daylight saving), so refine it once from a first guess.
    auto offsetAt = [this](int64_t utc) { return FieldsAsSeconds(ToLocal(utc)) - ClampInstant(utc); };
    // offsetAt subtracts the clamped instant because ToLocal clamps too; otherwise the overshoot
    // would count as zone offset.
    const int64_t guess = asUtc - offsetAt(asUtc);
    return asUtc - offsetAt(guess);
}

LocalFields UtcFields(int64_t utcSeconds) {
    const int64_t seconds = ClampInstant(utcSeconds);
    const int64_t days = FloorDiv(seconds, SECONDS_PER_DAY);
    const int64_t secondOfDay = seconds - days * SECONDS_PER_DAY;

    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Taking out the leap days before dividing keeps the year in 0-399: the era's last day gives
    // (146096 - 100 + 4 - 1) / 365 = 399, where 146096 / 365 would be 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil, with March as 0: day 306 gives 1532 / 153 = 10,
    // January, and then 306 - 306 + 1 = day 1.
    const int64_t monthFromMarch = (5 * dayOfMarchYear + 2) / 153;

    LocalFields f;
    f.day = static_cast<int>(dayOfMarchYear - (153 * monthFromMarch + 2) / 5 + 1);
    f.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February close a March-based year, so their calendar year is one higher.
    f.year = static_cast<int>(yearOfEra + era * 400 + (f.month <= 2));
    f.dayOfYear = static_cast<int>(days - DaysFromCivil(f.year, 1, 1) + 1);
    f.hour = static_cast<int>(secondOfDay / 3600);
    f.minute = static_cast<int>(secondOfDay / 60 % 60);
    f.second = static_cast<int>(secondOfDay % 60);
    // Day 0 was a Thursday, hence the 4; the floored remainder stays in 0-6 before 1970 too: day
    // -5 gives -1 + 7 = 6, Saturday.
    f.weekday = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);
    return f;
}

int64_t SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

double SystemClock::UtcNow() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::TimeZoneOffsetSeconds() const {
    const std::time_t now = static_cast<std::time_t>(UtcNowSeconds());
    std::tm tm{};
    if (!localtime_r(&now, &tm)) return 0;
    return static_cast<int>(tm.tm_gmtoff);
}

LocalFields SystemClock::ToLocal(int64_t utcSeconds) const {
    const std::time_t t = static_cast<std::time_t>(ClampInstant(utcSeconds));
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return UtcFields(utcSeconds);
    LocalFields f;
    f.year = tm.tm_year + 1900;
    f.month = tm.tm_mon + 1;
    f.day = tm.tm_mday;
    f.dayOfYear = tm.tm_yday + 1;
    f.hour = tm.tm_hour;
    f.minute = tm.tm_min;
    f.second = std::min(tm.tm_sec, 59);  // a leap second reads as :59
    f.weekday = tm.tm_wday;
    return f;
}

ManualClock::ManualClock(int64_t utcSeconds, int zoneOffsetSeconds) : m_offset(zoneOffsetSeconds) {
    SetUtcSeconds(utcSeconds);
}

void ManualClock::SetUtcSeconds(int64_t utcSeconds) {
    m_seconds = ClampInstant(utcSeconds);
    m_fraction = 0.0;
}

void ManualClock::SetUtc(double utcSeconds) {
    if (!std::isfinite(utcSeconds)) return;
    const double clamped =
        std::clamp(utcSeconds, static_cast<double>(MIN_SECONDS), static_cast<double>(MAX_SECONDS));
    const double whole = std::floor(clamped);
    m_seconds = static_cast<int64_t>(whole);
    m_fraction = clamped - whole;
}

void ManualClock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    constexpr double SPAN = static_cast<double>(MAX_SECONDS - MIN_SECONDS);
    double whole = std::floor(seconds);
    // Flooring leaves a part in [0, 1) even for negative steps: from 10.75, a step of -0.5 adds
    // 0.5 to 0.75, carries 1 and lands on 10.25.
    m_fraction += seconds - whole;
    if (m_fraction >= 1.0) {
        m_fraction -= 1.0;
        whole += 1.0;
    }
    // Clamped before the cast, since converting a double outside int64_t's range is undefined;
    // SPAN still lets one step cross the whole range.
    const int64_t step = static_cast<int64_t>(std::clamp(whole, -SPAN, SPAN));
    m_seconds = ClampInstant(m_seconds + step);
}

LocalFields ManualClock::ToLocal(int64_t utcSeconds) const {
    return UtcFields(ClampInstant(utcSeconds) + m_offset);
}

// The clock is borrowed and must outlive the scope.
ClockScope::ClockScope(Clock& clock) : m_previous(Clock::s_current) { Clock::s_current = &clock; }

ClockScope::~ClockScope() { Clock::s_current = m_previous; }

std::string FormatLocalDateTime(int64_t utcSeconds, const Clock& clock) {
    const LocalFields f = clock.ToLocal(utcSeconds);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute,
                  f.second);
    return text;
}

std::optional<int64_t> ParseLocalDateTime(std::string_view text, const Clock& clock) {
    // "YYYY-MM-DD HH:MM:SS"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    LocalFields f;
    if (!ReadDigits(text, 0, 4, f.year) || !ReadDigits(text, 5, 2, f.month) || !ReadDigits(text, 8, 2, f.day) ||
        !ReadDigits(text, 11, 2, f.hour) || !ReadDigits(text, 14, 2, f.minute) ||
        !ReadDigits(text, 17, 2, f.second)) {
        return std::nullopt;
    }
    // The month is checked before the day because DaysInMonth indexes its table with it.
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > DaysInMonth(f.year, f.month) ||
        f.hour > 23 || f.minute > 59 || f.second > 59) {
        return std::nullopt;
    }
    return clock.LocalToUtc(f);
}

std::string FormatDouble(double value) {
    char text[64];
    // to_chars writes no terminator, so the length comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<double> ParseDouble(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(SPACE) - first + 1);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole trimmed text: "1.5x" stops at the x and is refused.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
