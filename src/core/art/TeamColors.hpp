#pragma once
#include <string_view>

#include "engine/render/Color.hpp"

namespace velspan {

// The two ball colours as the level art uses them.
struct TeamColors {
    engine::Color main, dark, light;
    // "blue" gives the blue team; anything else the red one.
    static TeamColors For(std::string_view color);
};

}  // namespace velspan
