#pragma once
#include <cstdint>

namespace velspan {

// The menu popups the popup queue shows one at a time. 3 and 4 are not used; nothing stores these numbers.
enum class PopupType : int32_t {
    Store = 0,
    DailyReward = 1,
    LuckySpin = 2,
    RateUs = 5,
    UnlockSkin = 6,
    Treasure = 7,
    Shop = 8,
};

}  // namespace velspan
