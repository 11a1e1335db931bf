#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

namespace velspan {

// Calendar rules of the daily gift, pure over an injected clock so tests can move the date, the
// zone and daylight-saving changes at will. "A day" is always the player's local calendar day.
class DailyCalendar {
public:
    DailyCalendar() = delete;

    /// True when the two UTC instants fall on the same local calendar day (year and day of the
    /// year) of @p clock's time zone.
    static bool SameLocalDay(int64_t utcA, int64_t utcB, const engine::Clock& clock);

    /// The stored time of the last taking: locale-free shortest round-trip text.
    static std::string FormatTime(double utcSeconds);
    /// Reads FormatTime's text (or any plain decimal). Unreadable, non-finite or out-of-calendar
    /// text gives none: the caller then treats the gift as due.
    static std::optional<double> ParseTime(std::string_view text);

    /// The instant a skip sets as the last taking: one second before today's local midnight
    /// began, so the taking reads as yesterday on any day length (a 23 or 25 hour day, a zone
    /// moved west) and the next gift is due at once.
    static int64_t YesterdayInstant(int64_t utcNow, const engine::Clock& clock);

    /// "hh:mm:ss" from the local now to 23:59:59 of the local today, by the wall clock.
    static std::string CountdownToDayEnd(int64_t utcNow, const engine::Clock& clock);
};

}  // namespace velspan
