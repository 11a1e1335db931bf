/*
 * Turns hex text and colour names into float colours and blends between two colours. FromHex wraps
 * TryParseHex and adds the warning and the white fallback, so the grammar lives in one place.
 * Names are looked up by a linear scan of a constant table, and no call changes shared state.
 */
#include "engine/render/Color.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/log/Log.hpp"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The usual web colour names, enough for labels and scene data.
constexpr std::array<NamedColor, 26> NAMED_COLORS{{
    {"black", 0x000000}, {"white", 0xFFFFFF},   {"red", 0xFF0000},       {"green", 0x008000},
    {"lime", 0x00FF00},  {"blue", 0x0000FF},    {"yellow", 0xFFFF00},    {"orange", 0xFFA500},
    {"cyan", 0x00FFFF},  {"aqua", 0x00FFFF},    {"magenta", 0xFF00FF},   {"fuchsia", 0xFF00FF},
    {"purple", 0x800080}, {"pink", 0xFFC0CB},   {"brown", 0xA52A2A},     {"grey", 0x808080},
    {"gray", 0x808080},  {"silver", 0xC0C0C0},  {"maroon", 0x800000},    {"navy", 0x000080},
    {"olive", 0x808000}, {"teal", 0x008080},    {"lightblue", 0xADD8E6}, {"darkblue", 0x00008B},
    {"gold", 0xFFD700},  {"violet", 0xEE82EE},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, so a char above 127 must
               // become unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<Color> Color::TryParseHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    const std::size_t n = hex.size();
    // Checking the length first also keeps the writes to digits within its 8 slots.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 8> digits{};
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha starts at 1, so the forms with 3 or 6 digits, which never write channel 3, come out
    // opaque.
    std::array<float, 4> channels{1, 1, 1, 1};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < count; ++c) {
        // A short digit is doubled, since 17 * d equals 16 * d + d: "F80" gives 255, 136, 0, the
        // same as "FF8800".
        int value = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(std::string_view hex) {
    if (auto parsed = TryParseHex(hex)) return *parsed;
    Log::Warning("colour \"%s\" is not #RRGGBB or #RRGGBBAA; using white", std::string(hex).c_str());
    return White();
}

std::optional<Color> Color::FromName(std::string_view name) {
    for (const NamedColor& named : NAMED_COLORS) {
        if (EqualsIgnoreCase(named.name, name)) {
            // The table packs red in the top byte: orange, 0xFFA500, splits into 255, 165 and 0.
            return Color{static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(named.rgb & 0xFF) / 255.0f, 1.0f};
        }
    }
    return std::nullopt;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Without the clamp, a t outside 0..1 would push channels beyond the two end colours.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
