#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.hpp"

namespace velspan {

// A replay of one level, one line a change, timed in ticks: fixed steps (0.02 s of game time)
// counted from the level's first frame.
//
//   velspan-replay 1                 optional format line
//   level 1 hills                    the level's index and name (the name decides which level runs)
//   ads none                         the video stand-in: none (no video ready) or rewarded
//   expect completed=1 units=3 credited=15 stars=2/1 deaths=0 treasure=+0 hearts=+0
//   120 down right                   press an on-screen button (left, right, jump, switch, or a
//   170 up right                     tutorial, hint or panel button by name) with a finger
//   200 tap switch                   press, and lift one tick later
//   230 tap ui:revive                the same for any shown interface button
//   260 tap obj:button-blue-1        a finger on a world object, at its collider's centre on screen
//   300 check red 31.2 1.0 blue 4 1  both balls within 0.5 units of these points
//   pause +30 tap ui:chest-get       while the game is stopped: real ticks (0.02 s) from the stop
//   400 key down Right               raw input as the input scripts take it (key, touch)
//
// "#" starts a comment. "press" and "release" are other words for "down" and "up". A file with
// any bad line is rejected whole, every problem named with its line.
class LevelReplay {
public:
    enum class Kind { Down, Up, Tap, Check, Raw };

    struct Action {
        Kind kind = Kind::Down;
        int64_t tick = 0;
        bool whilePaused = false;      // a pause line: tick counts real ticks from the stop
        std::string target;            // "jump", "ui:revive", "obj:lever"
        engine::InputEvent raw;        // Raw
        float red[2] = {0, 0};         // Check
        float blue[2] = {0, 0};
        int line = 0;
    };

    static constexpr float CHECK_TOLERANCE = 0.5f;

    static std::optional<LevelReplay> Parse(std::string_view text, std::vector<std::string>& errors);
    static std::optional<LevelReplay> Load(const std::string& path, std::vector<std::string>& errors);

    std::optional<int> levelIndex;
    std::string levelName;
    std::string ads = "none";
    std::map<std::string, std::string> expect;          // key -> value as written
    std::map<std::string, std::string> expectRewarded;  // with "ads rewarded"
    std::vector<Action> actions;                         // ticked ones in tick order, then pause lines
    bool HasLevelHeader() const { return levelIndex.has_value() || !levelName.empty(); }
};

}  // namespace velspan
