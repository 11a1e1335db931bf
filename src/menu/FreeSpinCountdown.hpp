#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace velspan {

// Where the menu's free-spin countdown stands when it starts: its stored start and length (texts
// of seconds, absent when no countdown runs) against the clock. The clock may have been set back
// since the start was stored; the countdown then starts again from now, and what is left is never
// more than the stored length nor less than 0.
struct FreeSpinCountdown {
    double start = 0;      // seconds since 1970 UTC, to store
    double length = 0;     // seconds, to store
    double remaining = 0;  // seconds left now, in [0, length]

    bool GrantNow() const { return remaining <= 0; }

    static FreeSpinCountdown Compute(const std::optional<std::string>& startText,
                                     const std::optional<std::string>& lengthText, double now,
                                     int64_t defaultLength);
    /// "hh:mm:ss" of the hours component (days and fractions of a second dropped).
    static std::string FormatSpan(double seconds);
};

}  // namespace velspan
