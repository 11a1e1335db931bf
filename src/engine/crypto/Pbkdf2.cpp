#include "engine/crypto/Pbkdf2.hpp"

#include <openssl/evp.h>

#include <climits>

#include "engine/log/Log.hpp"

namespace engine {

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length) {
    if (iterations < 1 || length == 0 || length > INT_MAX || passPhrase.size() > INT_MAX || salt.size() > INT_MAX) {
        Log::Error("Key derivation: unsupported parameters (iterations %d, length %zu)", iterations, length);
        return {};
    }
    std::vector<std::uint8_t> key(length);
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                          static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                                          key.data());
    if (ok != 1) {
        Log::Error("Key derivation failed in the crypto library");
        return {};
    }
    return key;
}

}  // namespace engine
