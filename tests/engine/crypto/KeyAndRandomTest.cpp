/*
 * Checks key derivation against fixed answers and the random source by size and difference, since
 * its output cannot be predicted. Derivation reports bad parameters as an empty key plus a log
 * line, whereas the random source returns an optional.
 */
#include <gtest/gtest.h>

#include "CryptoTestBytes.hpp"
#include "engine/crypto/Pbkdf2.hpp"
#include "engine/crypto/SecureRandom.hpp"
#include "engine/log/Log.hpp"

namespace {
using crypto_test::Counting;
using crypto_test::FromHex;

TEST(CryptoPbkdf2, MatchesKnownKeys) {
    const std::vector<std::uint8_t> salt = Counting(0x00, 32);
    // SHA-1 yields 20 bytes a block, so 32 bytes need a second block cut to 12.
    EXPECT_EQ(engine::Pbkdf2HmacSha1("test-phrase", salt, 1000, 32),
              FromHex("df3e11557c52ec73ad6a20325a68979bc674501f2be30884732dd6bc20ad6601"));
    EXPECT_EQ(engine::Pbkdf2HmacSha1("Qd4#kPz9!wLm2$Rt", salt, 1000, 32),
              FromHex("e6b559f9de388340a3f7c4d7f074c34b3d7f8c246e26b57c6c89bc259f064578"));
}

TEST(CryptoPbkdf2, RejectsNonsenseParameters) {
    const std::vector<std::uint8_t> salt = Counting(0x00, 32);
    engine::Log::CaptureBegin();
    EXPECT_TRUE(engine::Pbkdf2HmacSha1("p", salt, 0, 32).empty());
    EXPECT_TRUE(engine::Pbkdf2HmacSha1("p", salt, 1000, 0).empty());
    EXPECT_NE(engine::Log::CaptureEnd(), "");
}

TEST(CryptoSecureRandom, DeliversTheAskedCountAndFreshBytes) {
    const auto a = engine::SecureRandomBytes(32);
    const auto b = engine::SecureRandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    // Asking for nothing succeeds with an empty vector, not nullopt.
    EXPECT_EQ(engine::SecureRandomBytes(0), std::vector<std::uint8_t>{});
}

}  // namespace
