#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/draw/SpriteShape.hpp"
#include "engine/render/Color.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

class Texture;

enum class UiGradient { None = 0, Vertical, Horizontal, Radial };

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

    bool operator==(const UiSprite&) const = default;
};

// Scene files write a look as an object with any of the keys "shape", "color", "gradient"
// ("none", "vertical", "horizontal", "radial"), "gradientColor", "cornerRadius", "sides",
// "innerRatio", "outlineWidth", "outlineColor", "nativeSize"; unknown keys are field errors.
template <>
struct FieldCodec<UiSprite> {
    static void Read(const nlohmann::json& j, UiSprite& out, const FieldReadContext& ctx);
    static void Remap(UiSprite&, const FieldRemapContext&) {}
};

}  // namespace engine
