#pragma once
#include <string>
#include <tuple>

#include "core/PlayerType.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// One line of a story dialogue: the speaking ball and its text.
struct StoryInfo {
    PlayerType playerType = PlayerType::Red;
    std::string content;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"playerType", &StoryInfo::playerType},
                          engine::Field{"content", &StoryInfo::content}};
    }
    bool operator==(const StoryInfo&) const = default;
};

}  // namespace velspan

// Story lines sit in level data as {"playerType": 0 or 1, "content": "..."}, read through
// StoryInfo::Fields() (the speaker's codec is PlayerType's own).
