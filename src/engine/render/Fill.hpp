#pragma once
#include "engine/render/Color.hpp"

namespace engine {

// How a filled shape is coloured: one colour, or a linear gradient across the shape's local
// bounding box. A colour converts to a solid fill, so FillRect(rect, color) reads naturally.
struct Fill {
    enum class Kind { Solid, Vertical, Horizontal };

    Kind kind = Kind::Solid;
    Color first;   // solid colour; gradient colour at the smallest local y (vertical) or x (horizontal)
    Color second;  // gradient colour at the largest local y or x

    constexpr Fill() = default;
    constexpr Fill(const Color& color) : kind(Kind::Solid), first(color), second(color) {}  // implicit on purpose
    static constexpr Fill Vertical(const Color& atMinY, const Color& atMaxY) { return {Kind::Vertical, atMinY, atMaxY}; }
    static constexpr Fill Horizontal(const Color& atMinX, const Color& atMaxX) {
        return {Kind::Horizontal, atMinX, atMaxX};
    }

    // Colour at fractions (u, v) of the bounding box's width and height.
    Color At(float u, float v) const {
        switch (kind) {
            case Kind::Solid: return first;
            case Kind::Vertical: return Color::Lerp(first, second, v);
            case Kind::Horizontal: return Color::Lerp(first, second, u);
        }
        return first;
    }

private:
    constexpr Fill(Kind k, const Color& a, const Color& b) : kind(k), first(a), second(b) {}
};

}  // namespace engine
