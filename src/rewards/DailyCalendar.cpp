/*
 * Answers the daily gift's date questions by converting UTC instants to local calendar fields
 * through the clock passed in, and keeps no state of its own.
 */
#include "rewards/DailyCalendar.hpp"

#include <cmath>
#include <cstdio>

#include "engine/time/Clock.hpp"

namespace velspan {

bool DailyCalendar::SameLocalDay(int64_t utcA, int64_t utcB, const engine::Clock& clock) {
    const engine::LocalFields a = clock.ToLocal(utcA);
    const engine::LocalFields b = clock.ToLocal(utcB);
    return a.year == b.year && a.dayOfYear == b.dayOfYear;
}

std::string DailyCalendar::FormatTime(double utcSeconds) { return engine::FormatDouble(utcSeconds); }

// Rejecting non-finite and out-of-range values here lets the caller turn the result into whole
// seconds and calendar fields.
std::optional<double> DailyCalendar::ParseTime(std::string_view text) {
    const std::optional<double> value = engine::ParseDouble(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    if (*value < static_cast<double>(engine::Clock::MIN_SECONDS) ||
        *value > static_cast<double>(engine::Clock::MAX_SECONDS))
        return std::nullopt;
    return value;
}

int64_t DailyCalendar::YesterdayInstant(int64_t utcNow, const engine::Clock& clock) {
    engine::LocalFields midnight = clock.ToLocal(utcNow);
    midnight.hour = midnight.minute = midnight.second = 0;
    // The loop below steps back by whole hours until the preceding second is no longer today; the
    // day matters here, not the exact second.
    int64_t start = clock.LocalToUtc(midnight);
    // A midnight skipped by a daylight-saving change maps to a neighbour that may still be today.
    while (SameLocalDay(start - 1, utcNow, clock)) start -= 3600;
    return start - 1;
}

std::string DailyCalendar::CountdownToDayEnd(int64_t utcNow, const engine::Clock& clock) {
    const engine::LocalFields now = clock.ToLocal(utcNow);
    // At 21:15:30 this is 2 * 3600 + 44 * 60 + 29 = 9869, shown as 02:44:29.
    int left = (23 - now.hour) * 3600 + (59 - now.minute) * 60 + (59 - now.second);
    if (left < 0) left = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    return text;
}

}  // namespace velspan
