#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

inline constexpr std::size_t RIJNDAEL_BLOCK_BYTES = 32;  // 256-bit block: this is not AES
inline constexpr std::size_t RIJNDAEL_KEY_BYTES = 32;    // 256-bit key

// Rijndael with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8, 14 rounds), one block at a time.
// Table-driven; the key schedule for both directions is expanded once in the constructor.
class Rijndael {
public:
    explicit Rijndael(std::span<const std::uint8_t, RIJNDAEL_KEY_BYTES> key);

    // in and out may be the same block.
    void EncryptBlock(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> in,
                      std::span<std::uint8_t, RIJNDAEL_BLOCK_BYTES> out) const;
    void DecryptBlock(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> in,
                      std::span<std::uint8_t, RIJNDAEL_BLOCK_BYTES> out) const;

private:
    static constexpr int ROUNDS = 14;
    static constexpr int COLUMNS = 8;
    static constexpr std::size_t SCHEDULE_WORDS = COLUMNS * (ROUNDS + 1);  // 120

    std::array<std::uint32_t, SCHEDULE_WORDS> m_encryptKeys{};
    // Round keys of the equivalent inverse cipher: reversed, with InvMixColumns applied to the inner ones.
    std::array<std::uint32_t, SCHEDULE_WORDS> m_decryptKeys{};
};

}  // namespace engine
