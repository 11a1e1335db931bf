/*
 * Converts gradients between their enum values and JSON, writing names but reading names or
 * numbers.
 */
#include "engine/ui/UiSprite.hpp"

#include <string>

#include "engine/draw/ColorField.hpp"

namespace engine {

namespace {
// Both directions use this table, so a new gradient needs a row here to be read or written by
// name.
constexpr std::pair<const char*, UiGradient> GRADIENT_NAMES[] = {{"none", UiGradient::None},
                                                                  {"vertical", UiGradient::Vertical},
                                                                  {"horizontal", UiGradient::Horizontal},
                                                                  {"radial", UiGradient::Radial}};
}  // namespace

void FieldCodec<UiGradient>::Read(const nlohmann::json& j, UiGradient& out, const FieldReadContext& ctx) {
    if (j.is_string()) {
        for (const auto& [name, value] : GRADIENT_NAMES)
            if (j.get<std::string>() == name) { out = value; return; }
        return ctx.Fail("unknown gradient \"" + j.get<std::string>() + "\"");
    }
    // The upper bound relies on Radial being the last enumerator: 3 is accepted, while -1 and 4
    // fail and leave out unchanged.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= static_cast<int>(UiGradient::Radial)) {
        out = static_cast<UiGradient>(j.get<int>());
        return;
    }
    ctx.Fail("expected a gradient name");
}

nlohmann::json FieldCodec<UiGradient>::Write(UiGradient gradient) {
    for (const auto& [name, value] : GRADIENT_NAMES)
        if (value == gradient) return name;
    // A value with no row in the table is written as its number.
    return static_cast<int>(gradient);
}

}  // namespace engine
