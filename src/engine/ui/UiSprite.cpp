#include "engine/ui/UiSprite.hpp"

#include <string>

#include "engine/draw/ColorField.hpp"

namespace engine {

namespace {
void ReadGradient(const nlohmann::json& j, UiGradient& out, const FieldReadContext& ctx) {
    static constexpr std::pair<const char*, UiGradient> NAMES[] = {{"none", UiGradient::None},
                                                                   {"vertical", UiGradient::Vertical},
                                                                   {"horizontal", UiGradient::Horizontal},
                                                                   {"radial", UiGradient::Radial}};
    if (j.is_string()) {
        for (const auto& [name, value] : NAMES)
            if (j.get<std::string>() == name) { out = value; return; }
        return ctx.Fail("unknown gradient \"" + j.get<std::string>() + "\"");
    }
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= static_cast<int>(UiGradient::Radial)) {
        out = static_cast<UiGradient>(j.get<int>());
        return;
    }
    ctx.Fail("expected a gradient name");
}
}  // namespace

void FieldCodec<UiSprite>::Read(const nlohmann::json& j, UiSprite& out, const FieldReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected a look: {\"shape\": ..., \"color\": ...}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        FieldReadContext item = ctx;
        item.where += "." + it.key();
        const std::string& key = it.key();
        if (key == "shape") FieldCodec<SpriteShape>::Read(*it, out.shape, item);
        else if (key == "color") FieldCodec<Color>::Read(*it, out.color, item);
        else if (key == "gradient") ReadGradient(*it, out.gradient, item);
        else if (key == "gradientColor") FieldCodec<Color>::Read(*it, out.gradientColor, item);
        else if (key == "cornerRadius") FieldCodec<float>::Read(*it, out.cornerRadius, item);
        else if (key == "sides") FieldCodec<int>::Read(*it, out.sides, item);
        else if (key == "innerRatio") FieldCodec<float>::Read(*it, out.innerRatio, item);
        else if (key == "outlineWidth") FieldCodec<float>::Read(*it, out.outlineWidth, item);
        else if (key == "outlineColor") FieldCodec<Color>::Read(*it, out.outlineColor, item);
        else if (key == "nativeSize") FieldCodec<Vector2>::Read(*it, out.nativeSize, item);
        else ctx.Fail("unknown key " + key);
    }
}

}  // namespace engine
