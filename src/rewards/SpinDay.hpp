#pragma once
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

namespace velspan {

// The spin chests' day: the date of the last daily reset is stored as locale-free "YYYY-MM-DD"
// of the local calendar, so a change of the device's language or date format cannot misread it.
class SpinDay {
public:
    SpinDay() = delete;

    /// "YYYY-MM-DD" of the local now.
    static std::string Today(const engine::Clock& clock);
    /// True when the stored text names the local today. Empty or unreadable text (an older
    /// layout, a damaged save) is another day: the caller resets.
    static bool IsToday(std::string_view stored, const engine::Clock& clock);
};

}  // namespace velspan
