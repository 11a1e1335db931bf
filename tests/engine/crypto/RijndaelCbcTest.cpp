/*
 * Checks CBC chaining and padding over the 32-byte-block cipher, using one fixed key and IV.
 * Encrypt always adds 1 to 32 pad bytes, each holding the pad's length, and Decrypt returns an
 * optional that is empty when the length or the pad is wrong. The padding cases get a chosen pad
 * past Encrypt by cutting off the block it appended.
 */
#include "engine/crypto/RijndaelCbc.hpp"

#include <gtest/gtest.h>

#include "CryptoTestBytes.hpp"

namespace {
using crypto_test::Bytes;
using crypto_test::Counting;
using crypto_test::FromHex;

// The key PBKDF2-HMAC-SHA1 gives for "test-phrase" over salt 00..1f; with IV 20..3f it turns
// "aGVsbG8=" into the ciphertext of the reference resource text.
const std::vector<std::uint8_t> KEY = FromHex("df3e11557c52ec73ad6a20325a68979bc674501f2be30884732dd6bc20ad6601");
const std::vector<std::uint8_t> IV = Counting(0x20, 32);

engine::RijndaelCbc MakeCbc() { return engine::RijndaelCbc(std::span<const std::uint8_t, 32>(KEY.data(), 32)); }
std::span<const std::uint8_t, 32> Iv() { return std::span<const std::uint8_t, 32>(IV.data(), 32); }

TEST(CryptoCbc, MatchesTheKnownCiphertext) {
    const std::vector<std::uint8_t> expected = FromHex("f8ccdbec7ac12ebd68cc0379c7b912a8304deb6603fe8242727d7ab1a6f312bd");
    // Encryption and decryption use separate objects, so the result cannot lean on state left by
    // the other call.
    EXPECT_EQ(MakeCbc().Encrypt(Iv(), Bytes("aGVsbG8=")), expected);
    EXPECT_EQ(MakeCbc().Decrypt(Iv(), expected), Bytes("aGVsbG8="));
}

TEST(CryptoCbc, PadsToWholeBlocksWithAFullBlockForAlignedInput) {
    // One const object serves all lengths; the IV is passed on each call, so no chaining carries
    // over between messages.
    const engine::RijndaelCbc cbc = MakeCbc();
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 100u}) {
        const std::vector<std::uint8_t> plain = Counting(static_cast<std::uint8_t>(length), length);
        const std::vector<std::uint8_t> cipher = cbc.Encrypt(Iv(), plain);
        // Length 31 gives 32 bytes, 32 gives 64 and 33 gives 64; an empty input still gives one
        // block.
        EXPECT_EQ(cipher.size(), (length / 32 + 1) * 32) << "length " << length;
        EXPECT_EQ(cbc.Decrypt(Iv(), cipher), plain) << "length " << length;
    }
}

TEST(CryptoCbc, RejectsLengthsThatAreNotWholeBlocks) {
    const engine::RijndaelCbc cbc = MakeCbc();
    const std::vector<std::uint8_t> cipher = cbc.Encrypt(Iv(), Counting(0, 40));  // 64 bytes
    // Length 0 is refused although it divides by 32, since even an empty message has a pad block.
    // Length 32 is left out because it would pass this check and reach the pad check.
    for (std::size_t length : {0u, 1u, 31u, 33u, 63u}) {
        const std::span<const std::uint8_t> truncated(cipher.data(), length);
        EXPECT_EQ(cbc.Decrypt(Iv(), truncated), std::nullopt) << "length " << length;
    }
}

// Encrypting one 32-byte block yields it plus a pad block; the first 32 bytes alone decrypt to that
// block, so its tail is read as the pad.
struct PadCase {
    const char* name;
    std::vector<std::uint8_t> tail;  // last bytes of the block, the rest is 0xaa
    // Plaintext length left after the pad is removed, or nullopt when the pad must be refused.
    // Zero is a success with empty text.
    std::optional<std::size_t> keptBytes;
};
void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

class CryptoCbcPadding : public ::testing::TestWithParam<PadCase> {};

TEST_P(CryptoCbcPadding, ChecksEveryPadByte) {
    const PadCase& c = GetParam();
    std::vector<std::uint8_t> block(32, 0xaa);
    // Aligns the tail with the end of the block, where Decrypt looks for the pad.
    std::copy(c.tail.begin(), c.tail.end(), block.end() - static_cast<std::ptrdiff_t>(c.tail.size()));
    const engine::RijndaelCbc cbc = MakeCbc();
    std::vector<std::uint8_t> cipher = cbc.Encrypt(Iv(), block);
    cipher.resize(32);

    const auto plain = cbc.Decrypt(Iv(), cipher);
    // Asserted first, so that keptBytes is known to hold a value when it is dereferenced below.
    ASSERT_EQ(plain.has_value(), c.keptBytes.has_value());
    if (plain) {
        EXPECT_EQ(*plain, std::vector<std::uint8_t>(block.begin(), block.begin() + *c.keptBytes));
    }
}

// 0x21 is 33, one more than a block. "Mixed" and "ShortByOne" end in 3 but have a 0x02 or 0xaa
// among the last three bytes, so checking the final byte alone would accept them. "WholeBlock" is
// 32 bytes of 0x20 and keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CryptoCbcPadding,
    ::testing::Values(PadCase{"Zero", {0x00}, std::nullopt}, PadCase{"TooLong", {0x21}, std::nullopt},
                      PadCase{"Max", {0xff}, std::nullopt}, PadCase{"Mixed", {0x03, 0x02, 0x03}, std::nullopt},
                      PadCase{"ShortByOne", {0x03, 0x03}, std::nullopt}, PadCase{"One", {0x01}, 31},
                      PadCase{"Three", {0x03, 0x03, 0x03}, 29},
                      PadCase{"WholeBlock", std::vector<std::uint8_t>(32, 0x20), 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
