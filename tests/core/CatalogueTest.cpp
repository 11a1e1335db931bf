/*
 * Feeds JSON text to the skin and store catalogue parsers and compares the records and the log
 * with what is expected. Parsing reports problems through the log and still returns a usable
 * catalogue: text that cannot be used gives an empty one, a bad entry is dropped and a bad field
 * gets its default. Each log capture is ended before the next begins, so the two parsers' messages
 * can be checked apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SkinConfig.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"

namespace velspan {
namespace {

TEST(CatalogueTest, SkinCatalogueReadsByFieldNameInOrder) {
    engine::Log::CaptureBegin();
    const SkinConfig config = SkinConfig::Parse(R"({"version": 3, "skins": [
        {"id": 4, "red": "r4", "blue": "b4", "extra": true},
        {"blue": "b0"},
        {"id": 4, "red": "again", "blue": "again"}]})");
    // An unknown field and missing fields are both accepted without a message.
    EXPECT_EQ(engine::Log::CaptureEnd(), "");
    ASSERT_EQ(config.skins.size(), 3u);
    EXPECT_EQ(config.skins[0], (SkinInfo{4, "r4", "b4"}));
    // A missing id reads as 0 and a missing name as an empty string.
    EXPECT_EQ(config.skins[1], (SkinInfo{0, "", "b0"}));
    EXPECT_EQ(config.GetSkin(4).red, "r4");  // the first entry with the id
    EXPECT_EQ(config.GetSkin(0).blue, "b0");
    // Compares addresses: the lookup returns a reference into the catalogue, so it is valid only
    // as long as the catalogue is.
    EXPECT_EQ(&config.GetSkin(77), &config.skins.front());  // an unknown id gets the first entry
}

TEST(CatalogueTest, StoreCatalogueReadsEveryList) {
    engine::Log::CaptureBegin();
    const StoreConfig config = StoreConfig::Parse(R"({
        "premium_skins": [{"id": 1, "skin": 24, "coin_ads": 500, "isHot": true}, {"skin": 14}],
        "coin_skins": [{"id": 1, "price": 3000, "skin": 2, "coin_ads": 1000}],
        "rescue_skins": [{"id": 1, "skin": 7, "level": 4, "coin_ads": 500, "unknown": "x"}]})");
    EXPECT_EQ(engine::Log::CaptureEnd(), "");
    // The values are in member order: id, skin, coin_ads, isHot. The second entry gave only its
    // skin, so the others are 0 and false.
    EXPECT_EQ(config.premium_skins, (std::vector<PremiumSkinConfig>{{1, 24, 500, true}, {0, 14, 0, false}}));
    // Here the price comes before the skin, unlike the other two lists, where the skin follows the
    // id.
    EXPECT_EQ(config.coin_skins, (std::vector<CoinSkinConfig>{{1, 3000, 2, 1000}}));
    EXPECT_EQ(config.rescue_skins, (std::vector<RescueSkinConfig>{{1, 7, 4, 500}}));
    const StoreConfig empty = StoreConfig::Parse("{}");
    EXPECT_TRUE(empty.premium_skins.empty() && empty.coin_skins.empty() && empty.rescue_skins.empty());
}

TEST(CatalogueTest, UnreadableTextGivesEmptyCataloguesAndALogLine) {
    struct Case {
        const char* text;
        bool storeLogged;  // a good object without the store's lists is merely an empty store
    };
    // Empty text, cut-off text, an array, a bare string, a list of the wrong type and an object
    // without skins. The fifth is a good object for the store, so only the skin parser complains
    // about it.
    const Case cases[] = {
        {"", true},
        {"{\"skins\": [", true},
        {"[1, 2]", true},
        {"\"skins\"", true},
        {"{\"skins\": {\"id\": 1}}", false},
        {"{\"premium_skins\": 5, \"coin_skins\": \"x\", \"rescue_skins\": null}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Log::CaptureBegin();
        const SkinConfig skins = SkinConfig::Parse(c.text);
        const std::string skinLog = engine::Log::CaptureEnd();
        EXPECT_TRUE(skins.skins.empty());
        EXPECT_NE(skinLog.find("skin catalogue"), std::string::npos) << skinLog;
        // With no first entry to fall back on, the lookup returns a default record.
        EXPECT_EQ(skins.GetSkin(1), SkinInfo{});  // an empty catalogue still answers, never out of range

        engine::Log::CaptureBegin();
        const StoreConfig store = StoreConfig::Parse(c.text);
        const std::string storeLog = engine::Log::CaptureEnd();
        EXPECT_TRUE(store.premium_skins.empty() && store.coin_skins.empty() && store.rescue_skins.empty());
        EXPECT_EQ(storeLog.find("store catalogue") != std::string::npos, c.storeLogged) << storeLog;
    }
}

TEST(CatalogueTest, ABadEntryOrMemberIsLoggedAndTheRestIsRead) {
    engine::Log::CaptureBegin();
    // The number 17 is no object and is dropped, so four entries give three. The others stay, with
    // only the bad field at its default: "two" and 2.5 both become id 0.
    const SkinConfig skins = SkinConfig::Parse(R"({"skins": [
        {"id": "two", "red": "r2", "blue": "b2"}, 17, {"id": 3, "red": 5, "blue": "b3"}, {"id": 2.5}]})");
    const std::string log = engine::Log::CaptureEnd();
    ASSERT_EQ(skins.skins.size(), 3u);
    EXPECT_EQ(skins.skins[0], (SkinInfo{0, "r2", "b2"}));
    EXPECT_EQ(skins.skins[1], (SkinInfo{3, "", "b3"}));
    EXPECT_EQ(skins.skins[2], SkinInfo{});
    // The log uses positions in the source list. Entry skins[3] is reported under that name
    // although it ends up at index 2.
    for (const char* place : {"skins[0]", "skins[1]", "skins[2]", "skins[3]"}) {
        EXPECT_NE(log.find(place), std::string::npos) << place << " in " << log;
    }

    engine::Log::CaptureBegin();
    // The level is too large for a 32-bit int and becomes 0 instead of wrapping round. The number
    // 1 is not taken as true for isHot, nor text as a price.
    const StoreConfig store = StoreConfig::Parse(R"({"coin_skins": [{"skin": 3, "price": "cheap"}],
        "premium_skins": [{"skin": 30, "isHot": 1}], "rescue_skins": [{"skin": 9, "level": 99999999999}]})");
    const std::string storeLog = engine::Log::CaptureEnd();
    EXPECT_EQ(store.coin_skins, (std::vector<CoinSkinConfig>{{0, 0, 3, 0}}));
    EXPECT_EQ(store.premium_skins, (std::vector<PremiumSkinConfig>{{0, 30, 0, false}}));
    EXPECT_EQ(store.rescue_skins, (std::vector<RescueSkinConfig>{{0, 9, 0, 0}}));
    for (const char* place : {"coin_skins[0]", "premium_skins[0]", "rescue_skins[0]"}) {
        EXPECT_NE(storeLog.find(place), std::string::npos) << place << " in " << storeLog;
    }
}

}  // namespace
}  // namespace velspan
