/*
 * Reads a configuration value's optional text as a boolean or a whole number. BooleanValue gives
 * false for absent or unrecognized text, while the Try methods give nullopt, so only they tell a
 * real "false" from a missing or malformed value.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/services/RemoteConfigService.hpp"

namespace engine {

namespace {

std::string Lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    if (!text) return false;
    const std::string v = Lower(*text);
    return v == "true" || v == "1";
}

std::optional<int64_t> ConfigValue::TryLong() const {
    if (!text || text->empty()) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (*begin == '+') {  // from_chars takes no plus sign
        ++begin;
        // A lone "+" is refused, and so is "+-5", which would otherwise parse as -5.
        if (begin == end || *begin == '-') return std::nullopt;
    }
    int64_t value = 0;
    auto [p, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12.5" stops at the point and gives nullopt, as does a
    // number outside int64_t.
    if (ec != std::errc() || p != end) return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::TryBoolean() const {
    if (!text) return std::nullopt;
    const std::string v = Lower(*text);
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    return std::nullopt;
}

}  // namespace engine
