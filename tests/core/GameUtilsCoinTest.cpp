/*
 * Checks how coin amounts become text and how the language that picks the separator is found. A
 * language set by hand comes first, then the one of a bound device, and English formatting is used
 * when neither gives one. The setting outlives a single call, so each test sets what it needs and
 * the fixture clears it afterwards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameUtils.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {
namespace {

// Each test sets the system language it needs; none is left behind.
class GameUtilsCoinTest : public ::testing::Test {
protected:
    void TearDown() override { GameUtils::SetSystemLanguage(""); }
};

struct CoinCase {
    int coin;
    const char* english;
    const char* vietnamese;
};

// Digits are grouped in threes from the right and the sign is not counted: -999999 gives
// "-999,999" with no separator after the minus. The smallest int is the hard case, because its
// magnitude 2,147,483,648 does not fit in an int and cannot be reached by negating one.
TEST_F(GameUtilsCoinTest, GroupsThousandsInTheSystemCulture) {
    const std::vector<CoinCase> cases = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {12345, "12,345", "12.345"},
        {100000, "100,000", "100.000"},
        {1234567, "1,234,567", "1.234.567"},
        {-5, "-5", "-5"},
        {-1234, "-1,234", "-1.234"},
        {-999999, "-999,999", "-999.999"},
        {std::numeric_limits<int>::max(), "2,147,483,647", "2.147.483.647"},
        {std::numeric_limits<int>::min(), "-2,147,483,648", "-2.147.483.648"},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.coin);
        // Both languages are tried on the same amount in turn, which also shows that a change of
        // language takes effect on the next call.
        GameUtils::SetSystemLanguage("English");
        EXPECT_EQ(GameUtils::CoinToString(c.coin), c.english);
        GameUtils::SetSystemLanguage("vi");
        EXPECT_EQ(GameUtils::CoinToString(c.coin), c.vietnamese);
    }
}

// Letter case and a region after "-" or "_" make no difference, so "VI" and "vi_VN" both give
// "vi". A matching start is not enough: "video" begins with the same two letters and still gets
// "en-US", as does any other language listed here.
TEST_F(GameUtilsCoinTest, OnlyVietnameseGetsTheVietnameseCulture) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"vi", "vi"},          {"vi-VN", "vi"},   {"vi_VN", "vi"},    {"VI", "vi"},
        {"Vietnamese", "vi"},  {"en", "en-US"},   {"en-US", "en-US"}, {"fr-FR", "en-US"},
        {"", "en-US"},         {"video", "en-US"}, {"v", "en-US"},
    };
    for (const auto& [language, culture] : cases) {
        SCOPED_TRACE(language);
        EXPECT_EQ(GameUtils::GetLanguageString(language), culture);
    }
}

TEST_F(GameUtilsCoinTest, AnUnsetLanguageFormatsInEnglish) {
    GameUtils::SetSystemLanguage("");
    EXPECT_EQ(GameUtils::CoinToString(25000), "25,000");
}

// The device's locale "vi_VN.UTF-8" is cut down to "vi", so region and encoding do not reach the
// caller. Setting "en-US" afterwards wins over the device, which is still bound.
TEST_F(GameUtilsCoinTest, TheBoundDeviceGivesTheLanguageUnlessOneIsSet) {
    engine::DeviceSettings settings;
    settings.dataDir = ::testing::TempDir();
    settings.language = "vi_VN.UTF-8";
    engine::DeviceServices device(settings);
    // Declared after the device, so the binding ends before the device is destroyed.
    engine::DeviceServicesScope bound(device);
    GameUtils::SetSystemLanguage("");
    EXPECT_EQ(GameUtils::GetSystemLanguage(), "vi");
    EXPECT_EQ(GameUtils::CoinToString(25000), "25.000");
    GameUtils::SetSystemLanguage("en-US");
    EXPECT_EQ(GameUtils::CoinToString(25000), "25,000");
}

}  // namespace
}  // namespace velspan
