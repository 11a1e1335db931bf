/*
 * Checks the catalogues in the source tree against the rules the game relies on. The skin and
 * store lists are parsed once and shared by the tests, which only read them. The tests then
 * cross-check ids between the lists, the order of prices and levels, and the look of each skin's
 * red and blue ball. Most loops record a failure and carry on, so one run can report several bad
 * entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "core/SkinConfig.hpp"
#include "core/StoreConfig.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/log/Log.hpp"

namespace velspan {
namespace {

// A file that cannot be opened gives an empty string, which the parsers log, so it appears as a
// failure of the clean-parse test.
std::string ReadCatalogue(const std::string& name) {
    std::ifstream in(std::string(VELSPAN_SOURCE_DIR) + "/assets/catalogues/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both ends count, so this covers 15 skins.
bool IsReserved(int skin) { return skin >= 24 && skin <= 38; }

// The shipped catalogues, read once for the suite.
class CatalogueShippedTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The log is kept in a member because the
    // parsing happens outside any test.
    static void SetUpTestSuite() {
        engine::Log::CaptureBegin();
        s_skins = SkinConfig::Parse(ReadCatalogue("skins.json"));
        s_store = StoreConfig::Parse(ReadCatalogue("store.json"));
        s_parseLog = engine::Log::CaptureEnd();
    }

    static inline SkinConfig s_skins;
    static inline StoreConfig s_store;
    static inline std::string s_parseLog;
};

TEST_F(CatalogueShippedTest, BothCataloguesParseCleanly) {
    EXPECT_EQ(s_parseLog, "");
    EXPECT_GE(s_skins.skins.size(), 40u);
    EXPECT_FALSE(s_store.premium_skins.empty());
    EXPECT_FALSE(s_store.coin_skins.empty());
    EXPECT_FALSE(s_store.rescue_skins.empty());
}

TEST_F(CatalogueShippedTest, SkinIdsAreUniquePositiveAndCoverTheFixedRewards) {
    std::set<int> ids;
    for (const SkinInfo& skin : s_skins.skins) {
        EXPECT_GE(skin.id, 1) << "0 and -1 mean no skin";
        // The second part of the insert result is false when the id was already in the set.
        EXPECT_TRUE(ids.insert(skin.id).second) << "duplicate id " << skin.id;
        EXPECT_FALSE(skin.red.empty()) << skin.id;
        EXPECT_FALSE(skin.blue.empty()) << skin.id;
    }
    EXPECT_EQ(s_skins.skins.front().id, 1);  // the fallback of every lookup is the starting skin
    // These ids have to stay in the catalogue even if the list is reordered or trimmed.
    for (int fixed : {1, 2, 7, 14}) EXPECT_TRUE(ids.count(fixed)) << fixed;
    for (int reserved = 24; reserved <= 38; ++reserved) EXPECT_TRUE(ids.count(reserved)) << reserved;
}

TEST_F(CatalogueShippedTest, StoreEntriesNameKnownSkinsOnceEach) {
    std::set<int> known;
    for (const SkinInfo& skin : s_skins.skins) known.insert(skin.id);
    // Counts across all three lists together, so a skin sold in two of them is caught as well.
    std::map<int, int> listed;  // skin -> number of store entries
    std::set<int> premium;
    for (const auto& e : s_store.premium_skins) { ++listed[e.skin]; premium.insert(e.skin); }
    for (const auto& e : s_store.coin_skins) ++listed[e.skin];
    for (const auto& e : s_store.rescue_skins) ++listed[e.skin];
    // Indexing adds a zero entry for a skin that no list mentions, so a missing skin fails here
    // with 0. The added keys are all known ids, so they do not disturb the next loop.
    for (int skin : known) EXPECT_EQ(listed[skin], 1) << "skin " << skin << " in the store";
    for (const auto& [skin, count] : listed) EXPECT_TRUE(known.count(skin)) << "unknown skin " << skin;
    // Together with the count of one above, this means a reserved skin is in the premium list and
    // in no other.
    for (int reserved = 24; reserved <= 38; ++reserved) EXPECT_TRUE(premium.count(reserved)) << reserved;

    // Each random reward needs a non-reserved candidate in its list.
    EXPECT_TRUE(std::any_of(s_store.coin_skins.begin(), s_store.coin_skins.end(),
                            [](const auto& e) { return !IsReserved(e.skin); }));
    // If all premium entries fell within 24 to 38, a random premium reward would have nothing to
    // pick.
    EXPECT_TRUE(std::any_of(s_store.premium_skins.begin(), s_store.premium_skins.end(),
                            [](const auto& e) { return !IsReserved(e.skin); }));
    EXPECT_TRUE(std::any_of(s_store.rescue_skins.begin(), s_store.rescue_skins.end(),
                            [](const auto& e) { return !IsReserved(e.skin); }));
    // The first daily-gift cycle hands out 2 (coin), 7 (rescue) and 14 (premium).
    EXPECT_TRUE(std::any_of(s_store.coin_skins.begin(), s_store.coin_skins.end(), [](auto& e) { return e.skin == 2; }));
    EXPECT_TRUE(std::any_of(s_store.rescue_skins.begin(), s_store.rescue_skins.end(), [](auto& e) { return e.skin == 7; }));
    EXPECT_TRUE(premium.count(14));
}

TEST_F(CatalogueShippedTest, PricesLevelsAndAdCoinsMakeSense) {
    // Starts below zero so that a first price of 0 passes.
    int lastPrice = -1;
    for (const CoinSkinConfig& e : s_store.coin_skins) {
        // Equal prices are allowed for neighbours; a drop is not.
        EXPECT_GE(e.price, lastPrice) << "coin skins cost more down the list";
        EXPECT_LE(e.price, 10000);
        // Compares two conditions, so it fails both for another skin at price 0 and for skin 1 at
        // any other price.
        EXPECT_EQ(e.price == 0, e.skin == 1) << "only the starting skin is free";
        lastPrice = e.price;
    }
    int lastLevel = -1;
    for (const RescueSkinConfig& e : s_store.rescue_skins) {
        // Strict, unlike the prices: two rescue skins for the same level would fail.
        EXPECT_GT(e.level, lastLevel) << "one rescue skin per level, earned in list order";
        lastLevel = e.level;
    }
    // Levels rise down the list, so checking the first one covers the rest.
    EXPECT_GE(s_store.rescue_skins.front().level, 1) << "the tutorial earns nothing";
    // The watch-ad button always grants 500 coins, so it shows 500.
    for (const auto& e : s_store.premium_skins) EXPECT_EQ(e.coin_ads, 500) << e.skin;
    for (const auto& e : s_store.coin_skins) EXPECT_EQ(e.coin_ads, 500) << e.skin;
    for (const auto& e : s_store.rescue_skins) EXPECT_EQ(e.coin_ads, 500) << e.skin;
}

// Hue in degrees of "#RRGGBB".
double Hue(const std::string& colour) {
    // The text must be a '#' and six hex digits; the offsets 1, 3 and 5 skip the '#', and stoi
    // throws on a pair that does not start with a number.
    const double r = std::stoi(colour.substr(1, 2), nullptr, 16) / 255.0;
    const double g = std::stoi(colour.substr(3, 2), nullptr, 16) / 255.0;
    const double b = std::stoi(colour.substr(5, 2), nullptr, 16) / 255.0;
    const double high = std::max({r, g, b});
    const double span = high - std::min({r, g, b});
    // A grey has no hue and would divide by zero below. Its result of 0 counts as warm, so a grey
    // body passes for a red ball and fails for a blue one.
    if (span == 0) return 0;
    // The largest channel picks the sector. "#3366FF" has blue highest and a span of 0.8, so 4 +
    // (0.2 - 0.4) / 0.8 = 3.75, or 225 degrees.
    double hue = high == r ? (g - b) / span : high == g ? 2 + (b - r) / span : 4 + (r - g) / span;
    hue *= 60;
    // Reds leaning to blue come out negative: "#FF3366" gives -15, which becomes 345.
    return hue < 0 ? hue + 360 : hue;
}

TEST_F(CatalogueShippedTest, EverySkinHasADistinctLookForBothBalls) {
    engine::Json looks;
    ASSERT_TRUE(engine::TryReadRecord(ReadCatalogue("skin-looks.json"), looks, "skin-looks.json"));
    ASSERT_TRUE(looks.is_object());
    // The whole text has to match, in upper case: "#ff3366" and "#FFF" both fail.
    const std::regex colour("#[0-9A-F]{6}");
    // These three sets are closed lists, so a new pattern, eye style or hat has to be added here
    // too.
    const std::set<std::string> patterns = {"plain", "stripes", "dots", "star", "heart",
                                            "ring",  "zigzag",  "checker", "spiral", "flame"};
    const std::set<std::string> eyes = {"round", "happy", "sleepy", "angry", "cool", "wink", "cute"};
    const std::set<std::string> hats = {"none", "cap", "crown", "bow", "horns", "antenna",
                                        "leaf", "halo", "tophat", "headband"};
    // A fatal assertion in here leaves only the lambda, so the loop below goes on to the next
    // look.
    const auto checkLook = [&](const std::string& name, bool warm) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(looks.contains(name));
        const engine::Json& look = looks[name];
        for (const char* field : {"body", "bodyDark", "patternColor"}) {
            ASSERT_TRUE(look.contains(field) && look[field].is_string()) << field;
            EXPECT_TRUE(std::regex_match(look[field].get<std::string>(), colour)) << field;
        }
        // A missing field reads as an empty string, which is in none of the sets, so it fails like
        // an unknown name.
        EXPECT_TRUE(patterns.count(look.value("pattern", "")));
        EXPECT_TRUE(eyes.count(look.value("eyes", "")));
        EXPECT_TRUE(hats.count(look.value("hat", "")));
        const double hue = Hue(look.value("body", "#000000"));
        // The warm range runs through 0 degrees, from 330 round to 60, so it needs "or"; the blue
        // range from 150 to 280 is unbroken and needs "and".
        if (warm) EXPECT_TRUE(hue >= 330 || hue <= 60) << "red ball body hue " << hue;
        else EXPECT_TRUE(hue >= 150 && hue <= 280) << "blue ball body hue " << hue;
    };
    std::set<std::string> pairs;
    std::set<std::string> used;
    for (const SkinInfo& skin : s_skins.skins) {
        checkLook(skin.red, true);
        checkLook(skin.blue, false);
        used.insert(skin.red);
        used.insert(skin.blue);
        // Compares the content of the looks and not their names, so two names with identical data
        // are caught. Skins may share one ball's look as long as the other ball differs.
        EXPECT_TRUE(pairs.insert(looks.value(skin.red, engine::Json()).dump() + looks.value(skin.blue, engine::Json()).dump()).second)
            << "skin " << skin.id << " looks like another";
    }
    // The reverse check: the loop above proves that the skins' looks exist, and this one finds
    // looks that no skin refers to.
    for (const auto& [name, look] : looks.items()) EXPECT_TRUE(used.count(name)) << "unused look " << name;
}

}  // namespace
}  // namespace velspan
