#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Field.hpp"

namespace velspan {

// One skin of the skin catalogue: the skeleton skins that dress each ball.
struct SkinInfo {
    int id = 0;
    std::string red;   // skeleton skin name of the red ball
    std::string blue;  // skeleton skin name of the blue ball

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"id", &SkinInfo::id}, engine::Field{"red", &SkinInfo::red},
                          engine::Field{"blue", &SkinInfo::blue}};
    }
    bool operator==(const SkinInfo&) const = default;
};

// The skin catalogue: {"skins": [{"id": 1, "red": "...", "blue": "..."}, ...]}.
struct SkinConfig {
    std::vector<SkinInfo> skins;

    /// @return the first entry with @p id; an unknown id gets the first entry, and an empty
    ///         catalogue an entry with no skin names (the balls keep their default look).
    const SkinInfo& GetSkin(int id) const;

    /// Reads the catalogue text. Bad text gives an empty catalogue, a bad entry is skipped and a
    /// bad member keeps its default, each with a log line.
    static SkinConfig Parse(std::string_view text);
};

}  // namespace velspan
