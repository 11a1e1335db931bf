/*
 * Plays a zero-length video for a table of rewarded placements and checks what the player gets.
 * Each case goes through ShowVideoReward and three frames; the recorder must then hold the grant's
 * MainController events followed by the caller's continuation, and the analytics file the grant's
 * own reports between the show and its completion. Expected totals build on the balances present
 * at the start, 1000 coins and 5 hearts. Two plain tests add a placement whose grant has been
 * removed and level coins at the top of their range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/MainModel.hpp"
#include "services/AdsManager.hpp"
#include "services/AdsFixture.hpp"

namespace velspan::testing {
namespace {

namespace C = GameConstant;
using Data = AdsManager::AdsData;
using Coins = std::map<std::string, int>;

// A completed video of each placement: the MainController events of its grant, in order, then the
// caller's continuation; and whatever else the grant must change.
struct GrantCase {
    std::string placement;
    // Empty, a single number (an amount or a skin) or a map of named amounts; the grant for the
    // placement decides which form it reads.
    Data data;
    std::vector<std::string> events;
    // Runs after the event comparison, for model state that the events don't show. The default
    // does nothing, so a case may leave it out.
    std::function<void()> check = [] {};
    std::vector<std::string> reports = {};  // analytics the grant itself sends
};

// GoogleTest finds this by argument-dependent lookup and prints the placement in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.placement; }

// The table as the game fills it, with the level hub's two grants stood in for (the play area
// registers the real ones).
class AdsManagerGrantTest : public AdsFixture, public ::testing::WithParamInterface<GrantCase> {
protected:
    // The model values are set after the base SetUp so that nothing done there can replace them.
    // The ADS_GAME_COIN case counts on levelCoin: 4 + 3 gives its expected 7.
    void SetUp() override {
        AdsFixture::SetUp();
        MainModel::trySkinTime = 2;
        MainModel::levelCoin = 4;
        Grants().Add(C::ADS_RIVIVE, [this](const std::string&, const Data&) { recorder.log.push_back("rivive"); });
        Grants().Add(C::ADS_GAME_MAGNET, [this](const std::string&, const Data&) { recorder.log.push_back("magnet"); });
    }
    static AdsGrants& Grants() { return AdsGrants::Table(); }
};

TEST_P(AdsManagerGrantTest, GrantsThenContinuesThenReports) {
    const GrantCase& c = GetParam();
    // With ads.impression=none no revenue events reach analytics.jsonl, which lets the reports
    // below be compared as an exact list.
    AdsManager* ads = &MakeAds({"ads.length=0", "ads.impression=none"});
    ads->ShowVideoReward(c.placement, c.data, [this] { recorder.log.push_back("continuation"); });
    Frames(3);

    // For ADS_HEART this becomes bonusHeart(1), continuation: the caller goes on after the grant
    // has been made, so it can already count on the new balance.
    std::vector<std::string> expected = c.events;
    expected.push_back("continuation");
    EXPECT_EQ(recorder.Grants(), expected);
    c.check();
    // The grant's own reports sit in the middle. ADS_TRY_SKIN gives rewarded_show,
    // WATCH_AD_TRY_SKIN, rewarded_show_complete, so completion must be reported after the grant
    // has run.
    std::vector<std::string> reports = {"rewarded_show"};
    reports.insert(reports.end(), c.reports.begin(), c.reports.end());
    reports.push_back("rewarded_show_complete");
    EXPECT_EQ(EventNames("analytics.jsonl"), reports);
}

// Looks in the model's list itself, because updateStoreSkin(12) alone would not prove that the
// skin was added.
bool Owns(int skin) {
    return std::find(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), skin) !=
           MainModel::unlockSkins.end();
}

// The bonus events carry the amount given, the update events the new total: 250 coins on top of
// 1000 show as updateCoin(1250), while 500 show as bonusCoin(500). Unlocking a skin sends
// updateCoin(1000), so the video costs no coins. An empty event list still demands the
// continuation and both show reports.
INSTANTIATE_TEST_SUITE_P(
    Placements, AdsManagerGrantTest,
    ::testing::Values(
        GrantCase{C::ADS_HEART, {}, {"bonusHeart(1)"}, [] { EXPECT_EQ(MainModel::totalHeart, 6); }},
        GrantCase{C::ADS_HEART_ONLY, 3, {"bonusHeart(3)"}, [] { EXPECT_EQ(MainModel::totalHeart, 8); }},
        GrantCase{C::ADS_COIN_ONLY, 250, {"updateCoin(1250)"}},
        GrantCase{C::ADS_SPECIAL_SHOP_BUY_COIN, 400, {"updateCoin(1400)"}},
        GrantCase{C::ADS_COINS_500, {}, {"bonusCoin(500)"}, [] { EXPECT_EQ(MainModel::totalCoin, 1500); }},
        GrantCase{C::ADS_COIN_HEART, Coins{{"coin", 100}, {"heart", 2}}, {"updateCoin(1100)", "updateHeart(7)"}},
        GrantCase{C::ADS_TRY_SKIN,
                  7,
                  {"changeSkin(7,7)", "updateStoreSkin(7)"},
                  [] { EXPECT_EQ(MainModel::trySkin, 7); },
                  {"WATCH_AD_TRY_SKIN"}},
        GrantCase{C::ADS_GAME_TRY_SKIN, 8, {"changeSkin(8,8)", "updateStoreSkin(8)"}, [] {}, {"WATCH_AD_TRY_SKIN"}},
        GrantCase{C::ADS_GET_SKIN,
                  12,
                  {"updateCoin(1000)", "updateStoreSkin(12)"},
                  [] { EXPECT_TRUE(Owns(12)); },
                  {"UNLOCK_SKIN"}},
        GrantCase{C::ADS_SPECIAL_SHOP_BUY_SKIN,
                  13,
                  {"updateCoin(1000)", "updateStoreSkin(13)"},
                  [] { EXPECT_TRUE(Owns(13)); },
                  {"UNLOCK_SKIN"}},
        GrantCase{C::ADS_GET_KEY_TREASURE, {}, {"updateKeyTreasure"}, [] { EXPECT_EQ(MainModel::keyQuantity, 3); }},
        GrantCase{C::ADS_LUCKY_SPIN, {}, {"doLuckySpin"}},
        GrantCase{C::ADS_X2_LEVEL_REWARD, {}, {"bonusCoin(1000)", "resetUi"}},
        GrantCase{C::ADS_DAILY_REWARD_X2, {}, {"claimX2DailyReward"}},
        GrantCase{C::ADS_SKIP_DAILY_GIFT, {}, {"skipDailyGift"}},
        GrantCase{C::ADS_SKIP_LEVEL, {}, {}, [] { EXPECT_EQ(MainModel::ReadStoredMapLevel(), 0); }},
        GrantCase{C::ADS_RIVIVE, {}, {"rivive"}}, GrantCase{C::ADS_GAME_MAGNET, 1, {"magnet"}},
        GrantCase{C::ADS_GAME_COIN, 3, {}, [] { EXPECT_EQ(MainModel::levelCoin, 7); }},
        GrantCase{C::ADS_GAME_HEART, 1, {}, [] { EXPECT_EQ(MainModel::totalHeart, 5); }},
        GrantCase{C::ADS_GET_CHEST_INGAME, {}, {}}, GrantCase{C::ADS_X2_SPIN_CHEST, {}, {}},
        GrantCase{"ads-unknown", 5, {}, [] { EXPECT_EQ(MainModel::totalCoin, 1000); }},
        // A missing datum grants nothing of it; the rest of the request goes on.
        GrantCase{C::ADS_COIN_ONLY, {}, {}, [] { EXPECT_EQ(MainModel::totalCoin, 1000); }},
        GrantCase{C::ADS_COIN_HEART, Coins{{"coin", 50}}, {"updateCoin(1050)"}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, and names must be unique.
        // The index separates placements listed twice, such as ADS_COIN_ONLY; ads-unknown at index
        // 22 becomes ads_unknown_22.
        std::string name = info.param.placement + "_" + std::to_string(info.index);
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(AdsManagerGrantTest, MagnetWithoutALevelHubGrantsNothingAndStillContinues) {
    Grants().Remove(C::ADS_GAME_MAGNET);
    AdsManager* ads = &MakeAds({"ads.length=0", "ads.impression=none"});
    ads->ShowVideoReward(C::ADS_GAME_MAGNET, 1, [this] { recorder.log.push_back("continuation"); });
    Frames(3);
    EXPECT_EQ(recorder.Grants(), std::vector<std::string>{"continuation"});
}

// Calls Grant directly, with no video or manager object. Adding 5 to one below the maximum would
// overflow a signed int, which is undefined behaviour, so the sum has to stop at the maximum.
TEST_F(AdsManagerGrantTest, LevelCoinsSaturateInsteadOfWrapping) {
    MainModel::levelCoin = std::numeric_limits<int>::max() - 1;
    AdsManager::Grant(C::ADS_GAME_COIN, 5);
    EXPECT_EQ(MainModel::levelCoin, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace velspan::testing
