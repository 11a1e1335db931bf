#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Color.hpp"
#include "engine/render/Fill.hpp"
#include "engine/render/PointF.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

class Painter;

// The drawn shapes of sprites and masks. Scene files name them ("circle") or give the number.
enum class SpriteShape { Box = 0, RoundedBox, Circle, Capsule, Triangle, Polygon, Star, Ring, Heart };

// A shape fitted to a rectangle of its local space (y up).
//   Box, RoundedBox (cornerRadius), Capsule: the rectangle with square, rounded or half-round ends.
//   Circle: the ellipse inside it. Triangle: pointing up. Polygon: `sides` corners, one on top.
//   Star: `sides` points, the inner corners at innerRatio of the outer radius.
//   Ring: the ellipse's band from innerRatio of its radius out; it takes one colour.
//   Heart: a rounded heart.
struct ShapeDesc {
    SpriteShape shape = SpriteShape::Box;
    RectF rect{-0.5f, -0.5f, 1, 1};
    float cornerRadius = 0.15f;
    int sides = 5;
    float innerRatio = 0.5f;
};

// Painting of shapes through the painter; every function draws nothing for an empty rectangle.
class ShapePainter {
public:
    static constexpr int MAX_SIDES = 64;

    static std::optional<SpriteShape> FromName(std::string_view name);
    static const char* Name(SpriteShape shape);

    static void Fill(Painter& painter, const ShapeDesc& desc, const engine::Fill& fill);
    // Centre colour to rim colour. A translucent rim leaves the fan unsmoothed at the edge.
    static void FillRadial(Painter& painter, const ShapeDesc& desc, const Color& centre, const Color& rim);
    // An outline of the given width lying inside the shape's edge.
    static void Stroke(Painter& painter, const ShapeDesc& desc, float width, const Color& color);

    // The shape's edge as a closed polygon (for a ring, its outer edge), with enough points for
    // the painter's current scale.
    static void Outline(const Painter& painter, const ShapeDesc& desc, std::vector<PointF>& out);
    // The same shape shrunk by inset on every side.
    static ShapeDesc Inset(const ShapeDesc& desc, float inset);
};

// Shape names or numbers in scene files.
template <>
struct FieldCodec<SpriteShape> {
    static void Read(const nlohmann::json& j, SpriteShape& out, const FieldReadContext& ctx) {
        if (j.is_string()) {
            if (auto shape = ShapePainter::FromName(j.get<std::string>())) {
                out = *shape;
            } else {
                ctx.Fail("unknown shape \"" + j.get<std::string>() + "\"");
            }
        } else if (j.is_number_integer() && j.get<std::int64_t>() >= 0 &&
                   j.get<std::int64_t>() <= static_cast<std::int64_t>(SpriteShape::Heart)) {
            out = static_cast<SpriteShape>(j.get<std::int64_t>());
        } else {
            ctx.Fail("expected a shape name");
        }
    }
    static nlohmann::json Write(SpriteShape shape) { return ShapePainter::Name(shape); }
    static void Remap(SpriteShape&, const FieldRemapContext&) {}
};

}  // namespace engine
