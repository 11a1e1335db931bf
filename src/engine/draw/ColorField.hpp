#pragma once
#include <nlohmann/json.hpp>

#include "engine/render/Color.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

// Colours in scene files: "#RRGGBB", "#RRGGBBAA" (and the short forms), a colour name ("red"),
// or [r, g, b] / [r, g, b, a] with channels in 0..1. Anything else is a field error.
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& out, const FieldReadContext& ctx) {
        if (j.is_string()) {
            const std::string text = j.get<std::string>();
            if (auto named = Color::FromName(text)) {
                out = *named;
            } else if (auto hex = Color::TryParseHex(text)) {
                out = *hex;
            } else {
                ctx.Fail("\"" + text + "\" is not a colour");
            }
            return;
        }
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            float channels[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_number()) return ctx.Fail("expected colour channels as numbers");
                channels[i] = j[i].get<float>();
            }
            out = {channels[0], channels[1], channels[2], channels[3]};
            return;
        }
        ctx.Fail("expected a colour: \"#RRGGBB\", a name or [r, g, b, a]");
    }
    static nlohmann::json Write(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
    static void Remap(Color&, const FieldRemapContext&) {}
};

}  // namespace engine
