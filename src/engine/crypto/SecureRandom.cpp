/*
 * Fills a buffer from OpenSSL's RAND_bytes, whose length is an int, so a zero request skips the
 * call and one above INT_MAX fails.
 */
#include "engine/crypto/SecureRandom.hpp"

#include <openssl/rand.h>

#include <climits>

#include "engine/log/Log.hpp"

namespace engine {

std::optional<std::vector<std::uint8_t>> SecureRandomBytes(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    if (n == 0) return bytes;
    if (n > INT_MAX || RAND_bytes(bytes.data(), static_cast<int>(n)) != 1) {
        Log::Error("Secure random source failed to deliver %zu bytes", n);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
