#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/crypto/Rijndael.hpp"

namespace engine {

// Rijndael-256 in CBC mode with PKCS#7 padding to the 32-byte block (1 to 32 pad bytes, always present).
class RijndaelCbc {
public:
    explicit RijndaelCbc(std::span<const std::uint8_t, RIJNDAEL_KEY_BYTES> key) : m_cipher(key) {}

    // The result is the plaintext length rounded up to the next multiple of 32 (a full block when it
    // already is one).
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> iv,
                                      std::span<const std::uint8_t> plainText) const;

    // None unless the ciphertext is a non-zero multiple of 32 bytes and ends in a well-formed pad.
    // There is no integrity check: a wrong key fails here only when its pad comes out malformed.
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> iv,
                                                     std::span<const std::uint8_t> cipherText) const;

private:
    Rijndael m_cipher;
};

}  // namespace engine
