#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// PBKDF2 (RFC 2898) with HMAC-SHA1 over the pass phrase's bytes as given (UTF-8 for text).
// Empty on failure of the underlying library, which is logged.
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length);

}  // namespace engine
