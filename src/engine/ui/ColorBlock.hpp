#pragma once
#include <nlohmann/json.hpp>

#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/render/Color.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

// The tints a selectable element gives its target graphic in each state. Read it, change a
// colour and assign it back (Selectable::SetColors).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;  // scales the state colour, clamped to 0..1 per channel
    float fadeDuration = 0.1f;  // real seconds of the cross-fade between states

    // Scene files: an object with any of these keys; unknown keys are field errors.
    static constexpr bool STRICT_KEYS = true;
    static constexpr auto Fields() {
        using B = ColorBlock;
        return std::tuple{Field{"normalColor", &B::normalColor},         Field{"highlightedColor", &B::highlightedColor},
                          Field{"pressedColor", &B::pressedColor},       Field{"selectedColor", &B::selectedColor},
                          Field{"disabledColor", &B::disabledColor},     Field{"colorMultiplier", &B::colorMultiplier},
                          Field{"fadeDuration", &B::fadeDuration}};
    }
    bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
