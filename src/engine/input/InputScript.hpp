#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.hpp"

namespace engine {

// Timed input for tests and replays of whole levels, one change a line, timed in fixed steps
// (0.02 s) counted from the first fixed step after the script starts playing:
//
//   # comments and blank lines are skipped
//   0   key down Right          key names as SDL names them: Left, Right, Up, Space, Tab, W, ...
//   50  key up Right
//   60  touch down 1 640 360    finger id, then x y in the 1280 x 720 logical space
//   61  touch move 1 700 360
//   70  touch up 1              (an optional x y gives where it lifts)
//   71  touch cancel 2          a touch the system took away: counts as lifted
//
// Lines may come in any order; changes at the same step keep their order in the file.
class InputScript {
public:
    struct Entry {
        int64_t step = 0;
        InputEvent event;
        int line = 0;
    };

    // Every problem is reported as "line N: why"; a script with any problem is rejected whole.
    static std::optional<InputScript> Parse(std::string_view text, std::vector<std::string>* errors = nullptr);
    // Reads and parses a file; problems are logged with the file name and nothing plays.
    static std::optional<InputScript> Load(const std::string& path);

    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace engine
