#pragma once
#include <string>

#include "core/PlayerType.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// One line of a story dialogue: the speaking ball and its text.
struct StoryInfo {
    PlayerType playerType = PlayerType::Red;
    std::string content;

    bool operator==(const StoryInfo&) const = default;
};

}  // namespace velspan

// Story lines sit in level data as {"playerType": 0 or 1, "content": "..."}.
// A bad member keeps its default and is reported; the other member is still read.
namespace engine {

template <>
struct FieldCodec<velspan::StoryInfo> {
    static void Read(const nlohmann::json& j, velspan::StoryInfo& out, const FieldReadContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected {\"playerType\": 0 or 1, \"content\": text}");
        if (auto it = j.find("playerType"); it != j.end()) {
            if (it->is_number_integer() && (*it == 0 || *it == 1)) {
                out.playerType = static_cast<velspan::PlayerType>(it->get<int>());
            } else {
                ctx.Fail("playerType: expected 0 (red) or 1 (blue)");
            }
        }
        if (auto it = j.find("content"); it != j.end()) {
            FieldReadContext member = ctx;
            member.where += ".content";
            FieldCodec<std::string>::Read(*it, out.content, member);
        }
    }
    static void Remap(velspan::StoryInfo&, const FieldRemapContext&) {}
};

}  // namespace engine
