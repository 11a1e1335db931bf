#pragma once

namespace velspan {

// Outcome of the level being played or last played; the main menu shows it after the return.
struct LevelResult {
    bool isComplete = false;  // won; also lets the completion run once
    bool isFinish = false;    // both balls reached their open homes; lets the finish run once
    int mapLevel = 0;         // level index the menu shows: the next one after a win, the failed one after a loss
    int realMapLevel = 0;     // index into the level name list after wrapping
    int oldCoin = 0;          // coin wallet before the level's credit
    int coin = 0;             // coin units collected (0 after a loss); the wallet got five times this
    int heart = 0;            // nothing writes it

    bool operator==(const LevelResult&) const = default;
};

}  // namespace velspan
