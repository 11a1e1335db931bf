/*
 * Reads a colour block from JSON key by key, handing each value to the codec for its type along
 * with a path that names the key.
 */
#include "engine/ui/ColorBlock.hpp"

#include <string>

#include "engine/draw/ColorField.hpp"

namespace engine {

void FieldCodec<ColorBlock>::Read(const nlohmann::json& j, ColorBlock& out, const FieldReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected a colour block: {\"normalColor\": ..., ...}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Copied afresh for each key, so paths do not pile up: from "m_colors" the fadeDuration
        // item gets "m_colors.fadeDuration".
        FieldReadContext item = ctx;
        item.where += "." + it.key();
        const std::string& key = it.key();
        // Only keys found in the object are passed on to a codec, so the others leave their
        // members of out as they were.
        if (key == "normalColor") FieldCodec<Color>::Read(*it, out.normalColor, item);
        else if (key == "highlightedColor") FieldCodec<Color>::Read(*it, out.highlightedColor, item);
        else if (key == "pressedColor") FieldCodec<Color>::Read(*it, out.pressedColor, item);
        else if (key == "selectedColor") FieldCodec<Color>::Read(*it, out.selectedColor, item);
        else if (key == "disabledColor") FieldCodec<Color>::Read(*it, out.disabledColor, item);
        else if (key == "colorMultiplier") FieldCodec<float>::Read(*it, out.colorMultiplier, item);
        else if (key == "fadeDuration") FieldCodec<float>::Read(*it, out.fadeDuration, item);
        else ctx.Fail("unknown key " + key);
    }
}

}  // namespace engine
