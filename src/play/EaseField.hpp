#pragma once
#include <string>

#include "engine/scene/Field.hpp"
#include "engine/tween/Ease.hpp"

// Easing curves in scene files, by the curve's name ("OutQuad", "InQuart", ...).
namespace engine {

template <>
struct FieldCodec<Ease> {
    static void Read(const nlohmann::json& j, Ease& out, const FieldReadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected an easing name such as \"OutQuad\"");
        if (auto ease = EaseFromName(j.get<std::string>())) out = *ease;
        else ctx.Fail("unknown easing \"" + j.get<std::string>() + "\"");
    }
    static void Remap(Ease&, const FieldRemapContext&) {}
};

}  // namespace engine
