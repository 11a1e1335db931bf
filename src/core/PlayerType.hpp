#pragma once
#include <cstdint>

#include "engine/scene/Field.hpp"

namespace velspan {

// The ball colour; homes, stars, save points, water and skins are per colour.
enum class PlayerType : int32_t { Red = 0, Blue = 1 };

}  // namespace velspan

// Scene and level data write a ball as 0 (red) or 1 (blue); anything else is a field error.
namespace engine {

template <>
struct FieldCodec<velspan::PlayerType> {
    static void Read(const nlohmann::json& j, velspan::PlayerType& out, const FieldReadContext& ctx) {
        if (!j.is_number_integer() || (j != 0 && j != 1)) return ctx.Fail("expected 0 (red) or 1 (blue)");
        out = static_cast<velspan::PlayerType>(j.get<int>());
    }
    static void Remap(velspan::PlayerType&, const FieldRemapContext&) {}
};

}  // namespace engine
