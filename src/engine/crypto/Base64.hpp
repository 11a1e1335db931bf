#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard alphabet (A-Z a-z 0-9 + /) with '=' padding.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Skips ASCII white space anywhere (resource files end in a newline, long texts may be wrapped).
// None on any other character outside the alphabet, on padding other than one or two '=' closing
// the last group, or when the groups do not come in fours.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
