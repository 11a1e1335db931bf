/*
 * Checks the raw block cipher with a 32-byte key and 32-byte blocks, without chaining or padding.
 * Fixed vectors pin the exact ciphertext, which a round trip alone cannot do, since two matching
 * mistakes would cancel out. A second test runs both directions with input and output in the same
 * array.
 */
#include "engine/crypto/Rijndael.hpp"

#include <gtest/gtest.h>

#include "CryptoTestBytes.hpp"

namespace {
using crypto_test::Counting;
using crypto_test::FromHex;
using Block = std::array<std::uint8_t, engine::RIJNDAEL_BLOCK_BYTES>;

// Takes at most one block: std::copy does not check the array's size. Shorter input would leave
// zeros at the end.
Block ToBlock(const std::vector<std::uint8_t>& bytes) {
    Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

struct BlockVector {
    const char* name;
    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> plain;
    const char* cipherHex;
};
void PrintTo(const BlockVector& v, std::ostream* os) { *os << v.name; }

class CryptoRijndaelKnownAnswer : public ::testing::TestWithParam<BlockVector> {};

TEST_P(CryptoRijndaelKnownAnswer, EncryptsAndDecryptsOneBlock) {
    const BlockVector& v = GetParam();
    // The fixed-size span does not measure the vector, so a vector's key must hold at least 32
    // bytes.
    const engine::Rijndael cipher(std::span<const std::uint8_t, 32>(v.key.data(), 32));
    const Block plain = ToBlock(v.plain);
    const Block expected = ToBlock(FromHex(v.cipherHex));

    Block out{};
    cipher.EncryptBlock(plain, out);
    EXPECT_EQ(out, expected);
    Block back{};
    cipher.DecryptBlock(out, back);
    EXPECT_EQ(back, plain);
}

// A 128-bit-block cipher (AES-256) gives different answers for both.
INSTANTIATE_TEST_SUITE_P(
    Vectors, CryptoRijndaelKnownAnswer,
    ::testing::Values(
        BlockVector{"CountingKeyAndBlock", Counting(0x00, 32), Counting(0x00, 32),
                    "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d"},
        BlockVector{"ZeroKeyAndBlock", std::vector<std::uint8_t>(32, 0), std::vector<std::uint8_t>(32, 0),
                    "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CryptoRijndael, WorksInPlaceAndInvertsArbitraryBlocks) {
    const std::vector<std::uint8_t> key = Counting(0x80, 32);
    const engine::Rijndael cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
    for (int seed = 0; seed < 16; ++seed) {
        // The start value wraps at 256: seed 7 gives 259, stored as 3. As 37 is odd, the 16 starts
        // differ.
        const Block original = ToBlock(Counting(static_cast<std::uint8_t>(seed * 37), 32));
        Block block = original;
        // Source and destination are the same array, so the cipher must not overwrite input bytes
        // it has yet to read.
        cipher.EncryptBlock(block, block);
        EXPECT_NE(block, original);
        cipher.DecryptBlock(block, block);
        EXPECT_EQ(block, original);
    }
}

}  // namespace
