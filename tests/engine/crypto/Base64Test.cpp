/*
 * Checks Base64 encoding and decoding, with the decoder returning an optional so that bad text
 * (nullopt) stays distinct from valid text that holds no bytes. Known pairs run in both
 * directions, a buffer of the 256 byte values covers the alphabet's last two characters, and two
 * further groups fix what the decoder skips and what it refuses.
 */
#include "engine/crypto/Base64.hpp"

#include <gtest/gtest.h>

#include "CryptoTestBytes.hpp"

namespace {
using crypto_test::Bytes;

struct Pair {
    const char* plain;
    const char* encoded;
};
void PrintTo(const Pair& p, std::ostream* os) { *os << '"' << p.plain << '"'; }

class CryptoBase64Standard : public ::testing::TestWithParam<Pair> {};

TEST_P(CryptoBase64Standard, EncodesAndDecodes) {
    const Pair& p = GetParam();
    EXPECT_EQ(engine::Base64Encode(Bytes(p.plain)), p.encoded);
    EXPECT_EQ(engine::Base64Decode(p.encoded), Bytes(p.plain));
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, CryptoBase64Standard,
                         ::testing::Values(Pair{"", ""}, Pair{"f", "Zg=="}, Pair{"fo", "Zm8="}, Pair{"foo", "Zm9v"},
                                           Pair{"foob", "Zm9vYg=="}, Pair{"fooba", "Zm9vYmE="},
                                           Pair{"foobar", "Zm9vYmFy"}));

TEST(CryptoBase64, RoundTripsEveryByteValueThroughBothHighCharacters) {
    // In counting order the triple starting at 249 (0xF9) has top six bits 62, which is '+', and
    // the one starting at 252 (0xFC) has 63, which is '/'.
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = engine::Base64Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(engine::Base64Decode(text), all);
}

TEST(CryptoBase64, SkipsAsciiWhiteSpaceAnywhere) {
    for (const char* text : {" Zm9vYmFy", "Zm9v\nYmFy\n", "Zm9v\r\nYmFy\r\n", "\tZm 9v Ym\vFy\f", "Zm9vYmE\n=\n"}) {
        // The text with '=' decodes to five bytes; its line break before the pad must not end the
        // group early.
        const std::string expected = std::string(text).find('=') == std::string::npos ? "foobar" : "fooba";
        EXPECT_EQ(engine::Base64Decode(text), Bytes(expected)) << text;
    }
    // White space alone is an empty success, not a failure.
    EXPECT_EQ(engine::Base64Decode(" \n\t"), std::vector<std::uint8_t>{});
}

// The parameter is std::string, not const char*, so the case with an embedded NUL keeps its fifth
// character.
class CryptoBase64Rejects : public ::testing::TestWithParam<std::string> {};

TEST_P(CryptoBase64Rejects, StrayOrMisplacedCharacters) { EXPECT_EQ(engine::Base64Decode(GetParam()), std::nullopt); }

INSTANTIATE_TEST_SUITE_P(Cases, CryptoBase64Rejects,
                         ::testing::Values("Zm9v!", "Zm9-", "Zm9_", "Zm9v.YmFy", std::string("Zm9v\0", 5),
                                           "Zm9v\xc3\xa9", "Zm9", "Zm9vY", "Zg=", "Z===", "====", "=Zm9",
                                           "Zm=9", "Zg==Zg==", "Zm8=Zm8=", "Zg===", "Zm9vYmFy="));

}  // namespace
