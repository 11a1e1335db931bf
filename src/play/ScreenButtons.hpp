#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Math.hpp"

namespace engine {
class Object;
}

namespace velspan {

// On-screen buttons by name, for the keyboard and for replays: a name such as "left", "jump",
// "revive" or "pause" finds the shown button whose object is called so (case, spaces, dashes,
// underscores and a "button" before or after left aside: "button_switch", "Revive Button"), and
// the point a finger would press it at.
class ScreenButtons {
public:
    ScreenButtons() = delete;

    /// The shown button of that name that a finger at its centre would reach; null when none.
    static engine::Object* Find(std::string_view name);
    /// The logical screen point at the centre of an interface element, if it is laid out.
    static std::optional<engine::Vector2> Centre(const engine::Object& element);
    /// Whether a finger at the element's centre reaches it (shown, laid out, not covered).
    static bool Reachable(const engine::Object& element);
    /// "Revive Button" -> "revive".
    static std::string Normalize(std::string_view name);
};

}  // namespace velspan
