/*
 * Turns the stored texts and the current time into a consistent start, length and remainder,
 * logging and replacing a text that can't be used.
 */
#include "menu/FreeSpinCountdown.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log/Log.hpp"
#include "engine/time/Clock.hpp"

namespace velspan {

FreeSpinCountdown FreeSpinCountdown::Compute(const std::optional<std::string>& startText,
                                             const std::optional<std::string>& lengthText, double now,
                                             int64_t defaultLength) {
    FreeSpinCountdown c;
    c.start = now;
    if (startText) {
        auto value = engine::ParseDouble(*startText);
        if (value && std::isfinite(*value)) c.start = *value;
        else engine::Log::Warning("free spin: the stored start \"%s\" is unreadable; the countdown starts now", startText->c_str());
    }
    // The default, floored at 0, stands unless the stored length is finite and not negative; the
    // clamp below needs an upper bound of at least 0.
    c.length = static_cast<double>(std::max<int64_t>(defaultLength, 0));
    if (lengthText) {
        auto value = engine::ParseDouble(*lengthText);
        if (value && std::isfinite(*value) && *value >= 0) c.length = *value;
        else engine::Log::Warning("free spin: the stored length \"%s\" is unreadable", lengthText->c_str());
    }
    if (c.start > now) c.start = now;  // the clock went back: count from now
    // With start 1000, length 600 and now 1300, 300 s are left; at now 2000 it is 0.
    c.remaining = std::clamp(c.length - (now - c.start), 0.0, c.length);
    return c;
}

std::string FreeSpinCountdown::FormatSpan(double seconds) {
    // Zero, negative and non-finite input gives "00:00:00"; 90061 s, a day and 1:01:01, gives
    // "01:01:01".
    const int64_t total = seconds > 0 && std::isfinite(seconds) ? static_cast<int64_t>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

}  // namespace velspan
