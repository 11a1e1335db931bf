/*
 * Chains the 32-byte block cipher over messages of arbitrary length. Encrypt pads a copy of the
 * plaintext and feeds each ciphertext block into the next; Decrypt reverses the chain, then checks
 * and strips the pad. Neither keeps state between messages, so the caller supplies the IV each
 * time and must give Decrypt the one used for Encrypt.
 */
#include "engine/crypto/RijndaelCbc.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {
using Block = std::array<std::uint8_t, RIJNDAEL_BLOCK_BYTES>;

void XorInto(Block& target, const std::uint8_t* source) {
    for (std::size_t i = 0; i < RIJNDAEL_BLOCK_BYTES; ++i) target[i] ^= source[i];
}
}  // namespace

std::vector<std::uint8_t> RijndaelCbc::Encrypt(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> iv,
                                               std::span<const std::uint8_t> plainText) const {
    // 40 bytes need 24 more and give 64; 32 bytes need a whole extra block, and an empty input
    // gives one block of pad.
    const std::size_t padLength = RIJNDAEL_BLOCK_BYTES - plainText.size() % RIJNDAEL_BLOCK_BYTES;
    std::vector<std::uint8_t> out(plainText.size() + padLength);
    std::copy(plainText.begin(), plainText.end(), out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(plainText.size()), out.end(),
              static_cast<std::uint8_t>(padLength));

    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t offset = 0; offset < out.size(); offset += RIJNDAEL_BLOCK_BYTES) {
        XorInto(chain, out.data() + offset);
        m_cipher.EncryptBlock(chain, chain);
        std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> RijndaelCbc::Decrypt(std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> iv,
                                                              std::span<const std::uint8_t> cipherText) const {
    if (cipherText.empty() || cipherText.size() % RIJNDAEL_BLOCK_BYTES != 0) return std::nullopt;

    std::vector<std::uint8_t> out(cipherText.size());
    // Points at the IV and then into cipherText, which stays intact because the plaintext goes to
    // its own buffer.
    const std::uint8_t* previous = iv.data();
    Block block;
    for (std::size_t offset = 0; offset < cipherText.size(); offset += RIJNDAEL_BLOCK_BYTES) {
        const std::span<const std::uint8_t, RIJNDAEL_BLOCK_BYTES> in(cipherText.data() + offset, RIJNDAEL_BLOCK_BYTES);
        m_cipher.DecryptBlock(in, block);
        XorInto(block, previous);
        std::copy(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
        previous = in.data();
    }

    const std::uint8_t padLength = out.back();
    // The range check comes first: it keeps padBegin inside out, and a zero would pass all_of over
    // an empty range.
    if (padLength == 0 || padLength > RIJNDAEL_BLOCK_BYTES) return std::nullopt;
    const auto padBegin = out.end() - padLength;
    if (!std::all_of(padBegin, out.end(), [padLength](std::uint8_t b) { return b == padLength; })) return std::nullopt;
    out.erase(padBegin, out.end());
    return out;
}

}  // namespace engine
