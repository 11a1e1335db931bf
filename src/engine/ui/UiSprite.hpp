#pragma once
#include <memory>
#include <tuple>
#include <nlohmann/json.hpp>

#include "engine/draw/ColorField.hpp"
#include "engine/draw/SpriteShape.hpp"
#include "engine/render/Color.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

class Texture;

enum class UiGradient { None = 0, Vertical, Horizontal, Radial };

// Gradients in scene files: "none", "vertical", "horizontal", "radial" (or their numbers).
template <>
struct FieldCodec<UiGradient> {
    static void Read(const nlohmann::json& j, UiGradient& out, const FieldReadContext& ctx);
    static nlohmann::json Write(UiGradient gradient);
    static void Remap(UiGradient&, const FieldRemapContext&) {}
};

// The look an Image shows: the game's art is drawn by the program, so a "sprite" is a shape with
// its colours, or a texture made at run time (the avatar pictures). Images swap whole looks
// (filled and empty key, the frames of an animator).
struct UiSprite {
    SpriteShape shape = SpriteShape::Box;
    Color color = Color::White();
    UiGradient gradient = UiGradient::None;
    Color gradientColor = Color::White();  // bottom (vertical), right (horizontal) or rim (radial)
    float cornerRadius = 12;               // canvas units, RoundedBox
    int sides = 5;                         // Polygon, Star
    float innerRatio = 0.5f;               // Star, Ring
    float outlineWidth = 0;                // canvas units, inside the edge; 0 for none
    Color outlineColor = Color::Black();
    Vector2 nativeSize{100, 100};          // what SetNativeSize gives when there is no texture
    // Drawn over the whole rectangle instead of the shape; SetNativeSize gives its pixel size.
    std::shared_ptr<const Texture> texture;

    // Scene files write a look as an object with any of these keys (the texture is set in code);
    // unknown keys are field errors.
    static constexpr bool STRICT_KEYS = true;
    static constexpr auto Fields() {
        using S = UiSprite;
        return std::tuple{Field{"shape", &S::shape},
                          Field{"color", &S::color},
                          Field{"gradient", &S::gradient},
                          Field{"gradientColor", &S::gradientColor},
                          Field{"cornerRadius", &S::cornerRadius},
                          Field{"sides", &S::sides},
                          Field{"innerRatio", &S::innerRatio},
                          Field{"outlineWidth", &S::outlineWidth},
                          Field{"outlineColor", &S::outlineColor},
                          Field{"nativeSize", &S::nativeSize}};
    }
    bool operator==(const UiSprite&) const = default;
};

}  // namespace engine
