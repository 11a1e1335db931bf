#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Straight (not premultiplied) RGBA colour, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    // "#RRGGBB", "#RRGGBBAA" (also "#RGB", "#RGBA"; the '#' may be left out). Text that is not a
    // colour logs a warning and gives opaque white.
    static Color FromHex(std::string_view hex);
    // The same grammar without the log line: nullopt for anything else.
    static std::optional<Color> TryParseHex(std::string_view hex);
    // Common colour names ("red", "orange", "cyan", ...), case-insensitive.
    static std::optional<Color> FromName(std::string_view name);
    // Channel-wise blend; t is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
