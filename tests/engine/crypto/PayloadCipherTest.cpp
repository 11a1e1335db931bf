/*
 * Checks the encrypted text format end to end: Base64 around a 32-byte salt, a 32-byte IV and the
 * ciphertext. Two layers are tested together: the payload-text calls encrypt a string as it is,
 * and the resource calls add an inner Base64 step so that binary data can pass through. Known
 * answers need a fixed salt and IV, so they go through EncryptFixed, while the round trips use the
 * calls that choose their own. Failures are told apart by the captured log, because each returns
 * the same nullopt.
 */
#include "engine/crypto/PayloadCipher.hpp"

#include <gtest/gtest.h>

#include <random>

#include "CryptoTestBytes.hpp"
#include "engine/crypto/Base64.hpp"
#include "engine/log/Log.hpp"

namespace {
using crypto_test::Bytes;
using crypto_test::Counting;

// Salt 00..1f, IV 20..3f, plaintext "aGVsbG8=" (the payload "hello"), under two pass phrases.
constexpr const char* PASS = crypto_test::KNOWN_PASS;
constexpr const char* KNOWN = crypto_test::KNOWN_HELLO;
constexpr const char* SYMBOL_PASS = "Qd4#kPz9!wLm2$Rt";
constexpr const char* SYMBOL_KNOWN =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+"
    "PxFVupBWO5gXyNBHtVJ/v+y3Z3fsTszBef4hIwAnkw3Q";

const std::vector<std::uint8_t> SALT = Counting(0x00, 32);
const std::vector<std::uint8_t> IV = Counting(0x20, 32);

// Supplies the salt and IV explicitly, which makes the output repeatable and comparable with a
// stored text.
std::optional<std::string> EncryptFixed(std::string_view plain, std::string_view pass) {
    return engine::EncryptPayloadText(plain, pass, std::span<const std::uint8_t, 32>(SALT.data(), 32),
                                      std::span<const std::uint8_t, 32>(IV.data(), 32));
}

TEST(CryptoPayload, MatchesKnownTextsUnderBothPassPhrases) {
    EXPECT_EQ(EncryptFixed("aGVsbG8=", PASS), KNOWN);
    EXPECT_EQ(EncryptFixed("aGVsbG8=", SYMBOL_PASS), SYMBOL_KNOWN);
    EXPECT_EQ(engine::DecryptPayloadText(KNOWN, PASS), "aGVsbG8=");
    EXPECT_EQ(engine::DecryptPayloadText(SYMBOL_KNOWN, SYMBOL_PASS), "aGVsbG8=");
    EXPECT_EQ(engine::DecodeResource(KNOWN, PASS), Bytes("hello"));
    // A trailing newline, as a text file would have, is skipped by the outer Base64 decoding.
    EXPECT_EQ(engine::DecodeResource(std::string(KNOWN) + "\n", PASS), Bytes("hello"));
}

TEST(CryptoPayload, AlignedPlaintextGetsAFullPadBlock) {
    const auto text = EncryptFixed(std::string(32, 'A'), PASS);
    ASSERT_TRUE(text);
    // 32 salt + 32 IV + 32 text + 32 pad = 128 bytes. Without the full pad block the decoder could
    // not tell text from pad.
    EXPECT_EQ(engine::Base64Decode(*text)->size(), 128u);
    EXPECT_EQ(engine::DecryptPayloadText(*text, PASS), std::string(32, 'A'));
}

TEST(CryptoPayload, RoundTripsPayloadsOfEveryShape) {
    // A fixed seed gives the same payloads on each run, so a failing length can be reproduced.
    std::mt19937 rng(7);
    // Base64 of 31, 32 and 33 bytes is 44 characters with two, one and no '=', so the inner text's
    // endings are covered too. Length 0 encrypts an empty string, which is one block of pad.
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 1u << 20}) {
        std::vector<std::uint8_t> payload(length);
        for (auto& b : payload) b = static_cast<std::uint8_t>(rng());
        const auto text = engine::EncodeResource(payload, PASS);
        ASSERT_TRUE(text) << "length " << length;
        EXPECT_EQ(engine::DecodeResource(*text, PASS), payload) << "length " << length;
    }
}

TEST(CryptoPayload, TwoEncryptionsOfOneTextDiffer) {
    const auto a = engine::EncryptPayloadText("aGVsbG8=", PASS);
    const auto b = engine::EncryptPayloadText("aGVsbG8=", PASS);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // Both still decrypt with the phrase alone because the salt and IV travel inside the text.
    EXPECT_EQ(engine::DecryptPayloadText(*a, PASS), "aGVsbG8=");
    EXPECT_EQ(engine::DecryptPayloadText(*b, PASS), "aGVsbG8=");
}

TEST(CryptoPayload, WrongPassPhraseFailsOnThePadAndKeepsThePhraseOutOfTheLog) {
    engine::Log::CaptureBegin();
    // A wrong key leaves effectively random bytes where the pad should be, and about one phrase in
    // 256 would end in a valid pad by chance. This phrase is known to fail for this text, so keep
    // the two together.
    EXPECT_EQ(engine::DecryptPayloadText(KNOWN, "wrong-phrase"), std::nullopt);
    EXPECT_EQ(engine::DecodeResource(KNOWN, "wrong-phrase"), std::nullopt);
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find("bad padding"), std::string::npos) << log;
    EXPECT_EQ(log.find("wrong-phrase"), std::string::npos) << log;
}

struct Damage {
    const char* name;
    std::string text;
    const char* reason;  // part of the logged line
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// Well-formed Base64, so decoding succeeds and the length check is what fails: 64 raw bytes leave
// no ciphertext, while 65 and 95 leave 1 and 31 bytes.
std::string RawWithLength(std::size_t length) { return engine::Base64Encode(Counting(0x40, length)); }

std::string KnownWithIvByteFlipped(std::uint8_t mask) {
    // Byte 63 is the IV's last, so this flips the same bit of the pad's last byte.
    std::vector<std::uint8_t> raw = *engine::Base64Decode(KNOWN);
    // The 8-character plaintext has 24 pad bytes of 0x18. Mask 0x01 makes the last one 0x19, which
    // disagrees with its neighbours; mask 0x40 makes it 0x58 (88), more than a block.
    raw[63] ^= mask;
    return engine::Base64Encode(raw);
}

class CryptoPayloadRejects : public ::testing::TestWithParam<Damage> {};

TEST_P(CryptoPayloadRejects, DamagedTextsWithALogLine) {
    const Damage& d = GetParam();
    engine::Log::CaptureBegin();
    EXPECT_EQ(engine::DecryptPayloadText(d.text, PASS), std::nullopt);
    EXPECT_EQ(engine::DecodeResource(d.text, PASS), std::nullopt);
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find(d.reason), std::string::npos) << log;
}

// The known text is 128 characters for 96 bytes. Cut to 124 it is still valid Base64 but leaves 29
// bytes of ciphertext; cut to 127 its last group is incomplete, so the Base64 step refuses it
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CryptoPayloadRejects,
    ::testing::Values(Damage{"Empty", "", "needs more than 64"},
                      Damage{"Raw63", RawWithLength(63), "needs more than 64"},
                      Damage{"Raw64", RawWithLength(64), "needs more than 64"},
                      Damage{"Raw65", RawWithLength(65), "not whole blocks"},
                      Damage{"Raw95", RawWithLength(95), "not whole blocks"},
                      Damage{"TruncatedText", std::string(KNOWN).substr(0, 124), "not whole blocks"},
                      Damage{"NotBase64", std::string(KNOWN) + "!", "not valid Base64"},
                      Damage{"UnpaddedTail", std::string(KNOWN).substr(0, 127), "not valid Base64"},
                      Damage{"PadByteOff", KnownWithIvByteFlipped(0x01), "bad padding"},
                      Damage{"PadByteTooLarge", KnownWithIvByteFlipped(0x40), "bad padding"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CryptoPayload, DecryptedTextThatIsNotBase64FailsOnlyTheResourceLayer) {
    // Encryption accepts arbitrary text; the spaces would be skipped by a Base64 decoder, but the
    // '!' is refused.
    const auto text = EncryptFixed("not base64 at all!", PASS);
    ASSERT_TRUE(text);
    EXPECT_EQ(engine::DecryptPayloadText(*text, PASS), "not base64 at all!");
    engine::Log::CaptureBegin();
    EXPECT_EQ(engine::DecodeResource(*text, PASS), std::nullopt);
    EXPECT_NE(engine::Log::CaptureEnd().find("decrypted text is not Base64"), std::string::npos);
}

}  // namespace
