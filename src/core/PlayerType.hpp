#pragma once
#include <cstdint>

namespace velspan {

// The ball colour; homes, stars, save points, water and skins are per colour.
enum class PlayerType : int32_t { Red = 0, Blue = 1 };

}  // namespace velspan
