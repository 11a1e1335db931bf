/*
 * Writes the local date as fixed-width text and checks stored text against the clock's current
 * local date. Parsing is strict and any mismatch yields false, so damaged text counts as another
 * day.
 */
#include "rewards/SpinDay.hpp"

#include <charconv>
#include <cstdio>

#include "engine/time/Clock.hpp"

namespace velspan {

namespace {
// Tests each character first because from_chars alone would accept a minus sign or stop early:
// "-5" or "5x" in a two-digit field is refused.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
    if (text.size() < at + digits) return false;
    for (size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + digits, out).ec == std::errc{};
}
}  // namespace

std::string SpinDay::Today(const engine::Clock& clock) {
    const engine::LocalFields now = clock.LocalNow();
    // Ten characters and the terminator fit; snprintf cuts off anything longer.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
    return text;
}

bool SpinDay::IsToday(std::string_view stored, const engine::Clock& clock) {
    // A date, optionally followed by a time of day (which is never compared).
    if (stored.size() < 10 || stored[4] != '-' || stored[7] != '-') return false;
    // Only a space or 'T' may follow the date, so an extra digit after the day is refused.
    if (stored.size() > 10 && stored[10] != ' ' && stored[10] != 'T') return false;
    int year = 0, month = 0, day = 0;
    if (!ReadNumber(stored, 0, 4, year) || !ReadNumber(stored, 5, 2, month) || !ReadNumber(stored, 8, 2, day)) return false;
    const engine::LocalFields now = clock.LocalNow();
    return year == now.year && month == now.month && day == now.day;
}

}  // namespace velspan
