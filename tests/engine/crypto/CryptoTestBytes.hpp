#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace crypto_test {

inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// first, first + 1, ... (the fixed salts, keys and vectors of the known answers)
inline std::vector<std::uint8_t> Counting(std::uint8_t first, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

inline std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A known payload text: salt 00..1f, IV 20..3f, plaintext "aGVsbG8=" (the payload "hello") under
// KNOWN_PASS; under "wrong-phrase" its pad is invalid.
inline constexpr const char* KNOWN_PASS = "test-phrase";
inline constexpr const char* KNOWN_HELLO =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P/"
    "jM2+x6wS69aMwDece5EqgwTetmA/6CQnJ9erGm8xK9";

}  // namespace crypto_test
