/*
 * Makes tracking calls against services bound for the test and compares the JSON lines left in the
 * analytics and attribution files with the expected ones, in order. A table drives the simple
 * calls: a row holds a call and its lines for both files, and runs on a fixture of its own.
 * Separate tests cover chest type logging, ad revenue, null impression data and calls made while
 * no services are bound. Values are typed in analytics but text in attribution, so the two
 * expectations are written out apart.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.hpp"
#include "engine/services/AdService.hpp"
#include "services/AnalyticsRevenueAds.hpp"
#include "services/ServicesFixture.hpp"
#include "services/TrackingManager.hpp"

namespace velspan::testing {
namespace {

using nlohmann::json;
using TM = TrackingManager;

class TrackingManagerTest : public ServicesFixture {
protected:
    // The base SetUp has to come first: it creates the data folder that StartServices hands to the
    // services.
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices();
    }
};

// One call, and every line it must write to each service, in order: {"event", [[name, type, value]...]}.
struct TrackingCase {
    const char* call;
    // Called in the test body, not while the table is built, because Cases() runs before a fixture
    // has bound any services.
    std::function<void()> run;
    json analytics;
    json attribution;
};

void PrintTo(const TrackingCase& c, std::ostream* os) { *os << c.call; }

// Without parameters the empty vector becomes an empty JSON array, so a null or a missing key
// would not match. Objects compare by content, so key order does not matter, while the order of
// the parameters does.
json Event(const char* name, std::vector<json> parameters = {}) {
    json event = json::object();
    event["event"] = name;
    event["parameters"] = json(parameters);
    return event;
}
// The lines of one file, in order.
json Lines(std::vector<json> lines) { return json(lines); }
json Int(const char* name, int v) { return json::array({name, "int", v}); }
// The type tag is what tells an int from a long, as the JSON number is the same: ["level", "long",
// 3] does not equal ["level", "int", 3]. GoHomeDoor sends its level as a long, PressSwitch as an
// int.
json Long(const char* name, int64_t v) { return json::array({name, "long", v}); }
json Text(const char* name, const char* v) { return json::array({name, "string", v}); }

class TrackingTableTest : public TrackingManagerTest, public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(TrackingTableTest, SendsExactlyTheseEvents) {
    // The data folder belongs to this one test, so lines of earlier rows cannot show up here. A
    // call that must send nothing gives an empty list, also when the file was never created.
    GetParam().run();
    EXPECT_EQ(json(ReadLines("analytics.jsonl")), GetParam().analytics);
    EXPECT_EQ(json(ReadLines("attribution.jsonl")), GetParam().attribution);
}

std::vector<TrackingCase> Cases() {
    const json none = Lines({});
    // Rows sit on both sides of the limits. StartLevel sends attribution the numbered event at 30
    // but not at 31, while analytics still gets LEVEL_START_50; LEVEL_START with its parameter is
    // sent in all these rows. A negative level passes the limit too, giving LEVEL_START_-1.
    // GoHomeDoor maps player 0 to red and 1 to blue and sends nothing for player 2 or level 4;
    // PressSwitch sends at 3 but not at 4.
    std::vector<TrackingCase> cases = {
        {"StartLevel(0)", [] { TM::StartLevel(0); },
         Lines({Event("LEVEL_START_0"), Event("LEVEL_START", {Int("game_level", 0)})}),
         Lines({Event("LEVEL_START_0"), Event("LEVEL_START", {Text("game_level", "0")})})},
        {"StartLevel(7)", [] { TM::StartLevel(7); },
         Lines({Event("LEVEL_START_7"), Event("LEVEL_START", {Int("game_level", 7)})}),
         Lines({Event("LEVEL_START_7"), Event("LEVEL_START", {Text("game_level", "7")})})},
        {"StartLevel(30)", [] { TM::StartLevel(30); },
         Lines({Event("LEVEL_START_30"), Event("LEVEL_START", {Int("game_level", 30)})}),
         Lines({Event("LEVEL_START_30"), Event("LEVEL_START", {Text("game_level", "30")})})},
        {"StartLevel(31)", [] { TM::StartLevel(31); },
         Lines({Event("LEVEL_START_31"), Event("LEVEL_START", {Int("game_level", 31)})}),
         Lines({Event("LEVEL_START", {Text("game_level", "31")})})},
        {"StartLevel(50)", [] { TM::StartLevel(50); },
         Lines({Event("LEVEL_START_50"), Event("LEVEL_START", {Int("game_level", 50)})}),
         Lines({Event("LEVEL_START", {Text("game_level", "50")})})},
        {"StartLevel(-1)", [] { TM::StartLevel(-1); },
         Lines({Event("LEVEL_START_-1"), Event("LEVEL_START", {Int("game_level", -1)})}),
         Lines({Event("LEVEL_START_-1"), Event("LEVEL_START", {Text("game_level", "-1")})})},
        {"CompleteLevel(51)", [] { TM::CompleteLevel(51); }, Lines({Event("COMPLETE_LEVEL", {Int("game_level", 51)})}),
         Lines({Event("COMPLETE_LEVEL", {Text("game_level", "51")})})},
        {"CompleteLevel(3)", [] { TM::CompleteLevel(3); },
         Lines({Event("COMPLETE_LEVEL_3"), Event("COMPLETE_LEVEL", {Int("game_level", 3)})}),
         Lines({Event("COMPLETE_LEVEL_3"), Event("COMPLETE_LEVEL", {Text("game_level", "3")})})},
        {"FailLevel(4)", [] { TM::FailLevel(4); }, Lines({Event("FAIL_LEVEL", {Int("game_level", 4)})}),
         Lines({Event("FAIL_LEVEL", {Text("game_level", "4")})})},
        {"ReviveLevel(5)", [] { TM::ReviveLevel(5); }, Lines({Event("REVIVE_LEVEL", {Int("game_level", 5)})}),
         Lines({Event("WATCH_AD_REVIVE", {Text("game_level", "5")})})},
        {"Replay(6)", [] { TM::Replay(6); }, Lines({Event("REPLAY_LEVEL", {Int("game_level", 6)})}),
         Lines({Event("REPLAY_LEVEL", {Text("game_level", "6")})})},
        {"SkipLevel(8)", [] { TM::SkipLevel(8); }, Lines({Event("SKIP_LEVEL", {Int("game_level", 8)})}),
         Lines({Event("SKIP_LEVEL", {Text("game_level", "8")})})},
        {"GoHomeDoor(1, 3)", [] { TM::GoHomeDoor(1, 3); },
         Lines({Event("GO_HOME_DOOR", {Text("player_type", "blue"), Long("level", 3)})}),
         Lines({Event("GO_HOME_DOOR", {Text("player_type", "blue"), Text("level", "3")})})},
        {"GoHomeDoor(0, 0)", [] { TM::GoHomeDoor(0, 0); },
         Lines({Event("GO_HOME_DOOR", {Text("player_type", "red"), Long("level", 0)})}),
         Lines({Event("GO_HOME_DOOR", {Text("player_type", "red"), Text("level", "0")})})},
        {"GoHomeDoor(0, 4)", [] { TM::GoHomeDoor(0, 4); }, none, none},
        {"GoHomeDoor(2, 1)", [] { TM::GoHomeDoor(2, 1); }, none, none},
        {"PressSwitch(3)", [] { TM::PressSwitch(3); }, Lines({Event("BUTTON_SWITCH_PRESS", {Int("level", 3)})}),
         Lines({Event("BUTTON_SWITCH_PRESS", {Text("level", "3")})})},
        {"PressSwitch(4)", [] { TM::PressSwitch(4); }, none, none},
        {"UnlockSkin(12)", [] { TM::UnlockSkin(12); }, Lines({Event("UNLOCK_SKIN", {Int("skin", 12)})}),
         Lines({Event("UNLOCK_SKIN", {Text("skin", "12")})})},
        {"WatchAdsTrySkin(4)", [] { TM::WatchAdsTrySkin(4); }, Lines({Event("WATCH_AD_TRY_SKIN", {Int("skin", 4)})}),
         Lines({Event("WATCH_AD_TRY_SKIN", {Text("skin", "4")})})},
        {"WatchAdsUnlockSkin(5)", [] { TM::WatchAdsUnlockSkin(5); },
         Lines({Event("WATCH_AD_UNLOCK_SKIN", {Int("skin", 5)})}),
         Lines({Event("WATCH_AD_UNLOCK_SKIN", {Text("skin", "5")})})},
        {"TrySkinAdsInGame(6)", [] { TM::TrySkinAdsInGame(6); },
         Lines({Event("WATCH_AD_INGAME_TRY_SKIN", {Int("skin", 6)})}),
         Lines({Event("WATCH_AD_INGAME_TRY_SKIN", {Text("skin", "6")})})},
        {"WatchAdsChestIngame(gold)", [] { TM::WatchAdsChestIngame("gold"); },
         Lines({Event("WATCH_AD_CHEST_INGAME_GOLD")}), Lines({Event("WATCH_AD_CHEST_INGAME_GOLD")})},
        {"GetDay7Reward(2)", [] { TM::GetDay7Reward("2"); }, Lines({Event("GET_DAY_7_REWARD_2")}),
         Lines({Event("GET_DAY_7_REWARD_2")})},
        {"WatchAdX2SpinChest(1)", [] { TM::WatchAdX2SpinChest(1); }, Lines({Event("SPIN_X2REWARD_CHEST_1")}),
         Lines({Event("SPIN_X2REWARD_CHEST_1")})},
        {"OpenSpinChest(2)", [] { TM::OpenSpinChest(2); }, Lines({Event("SPIN_OPEN_CHEST_2")}),
         Lines({Event("SPIN_OPEN_CHEST_2")})},
    };
    // The events without parameters: the same name to both services, an empty map to attribution.
    const std::vector<std::pair<const char*, void (*)()>> plain = {
        {"WATCH_AD_MENU_LIVE", TM::WatchAdsMenuLive},       {"WATCH_AD_MENU_COIN", TM::WatchAdsMenuCoin},
        {"WATCH_AD_INGAME_LIVE", TM::WatchAdsGameLive},     {"WATCH_AD_INGAME_COIN", TM::WatchAdsGameCoin},
        {"WATCH_AD_INGAME_MAGNET", TM::WatchAdsGameMagnet}, {"WATCH_AD_X2REWARD", TM::WatchAdsX2Reward},
        {"WATCH_AD_X2_DAILY_GIFT", TM::WatchAdsX2DailyGift}, {"WATCH_AD_SKIP_DAILY_GIFT", TM::WatchAdsSkipDailyGift},
        {"WATCH_AD_LUCKY_SPIN", TM::LuckySpin},             {"WATCH_AD_LUCKY_SPIN_X2", TM::LuckySpinX2},
        {"WATCH_AD_TREASURE_KEY", TM::KeyTreasure},         {"TREASURE_OPEN", TM::TreasureOpen},
        {"SPECIAL_SHOP_OPEN", TM::SpecialShopOpen},         {"SPECIAL_SHOP_BUY_SKIN", TM::SpecialShopBuySkin},
        {"SPECIAL_SHOP_BUY_COIN", TM::SpecialShopBuyCoin},  {"SPECIAL_SHOP_BUY_LIVE", TM::SpecialShopBuyLive},
        {"rewarded_show", TM::VideoRewardShow},             {"rewarded_show_complete", TM::VideoRewardComplete},
    };
    for (const auto& [name, call] : plain) cases.push_back({name, call, Lines({Event(name)}), Lines({Event(name)})});
    return cases;
}

// GoogleTest wants unique names made of letters, digits and underscores. Dropping the other
// characters can make two calls look alike, which the index resolves: StartLevel(-1) is row 5 and
// becomes StartLevel1_5, distinct from what a StartLevel(1) row would get.
INSTANTIATE_TEST_SUITE_P(Calls, TrackingTableTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.call))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name + "_" + std::to_string(info.index);
});

// Capture has to begin before the call to catch its message. The mixed-case "Silver" must come out
// as SILVER in both the log line and the event name.
TEST_F(TrackingManagerTest, ChestTypesAreUpperCasedAndLoggedAsAnError) {
    engine::Log::CaptureBegin();
    TM::WatchAdsChestIngame("Silver");
    EXPECT_NE(engine::Log::CaptureEnd().find("error: Test chest type tracking: SILVER"), std::string::npos);
    EXPECT_EQ(EventNames("analytics.jsonl"), std::vector<std::string>{"WATCH_AD_CHEST_INGAME_SILVER"});
}

// These values are expected, in this order, as ad_source, ad_unit_name, ad_format, value and
// precision. The platform and the currency in the events are not among the values set here.
const engine::ImpressionData IMPRESSION{"network-x", "unit-y", "instance-z", 0.0123, "exact"};

std::vector<json> RevenueAnalytics() {
    return {Text("ad_platform", engine::AdService::MEDIATION_PLATFORM), Text("ad_source", "network-x"),
                        Text("ad_unit_name", "unit-y"), Text("ad_format", "instance-z"), Text("currency", "USD"),
                        json::array({"value", "double", 0.0123}), Text("precision", "exact")};
}
// Differs from the analytics list in the value alone: the text "0.0123" here, a double there.
std::vector<json> RevenueAttribution() {
    return {Text("ad_platform", engine::AdService::MEDIATION_PLATFORM), Text("ad_source", "network-x"),
                        Text("ad_unit_name", "unit-y"), Text("ad_format", "instance-z"), Text("currency", "USD"),
                        Text("value", "0.0123"), Text("precision", "exact")};
}

// The totals cover both calls together and do not show which call wrote which line. Attribution
// expects ad_revenue twice with equal parameters, so the repeated line is required.
TEST_F(TrackingManagerTest, AnImpressionGivesThreeAnalyticsAndTwoAttributionEvents) {
    TM::AdsImpression(&IMPRESSION);
    AnalyticsRevenueAds::SendEventRealtime(&IMPRESSION);
    EXPECT_EQ(json(ReadLines("analytics.jsonl")),
              Lines({Event("ad_revenue", RevenueAnalytics()), Event("ad_impression", RevenueAnalytics()),
                           Event("ad_impression_duda", RevenueAnalytics())}));
    EXPECT_EQ(json(ReadLines("attribution.jsonl")),
              Lines({Event("ad_revenue", RevenueAttribution()), Event("ad_revenue", RevenueAttribution())}));
}

// The assertion first establishes that Vietnamese uses a decimal comma. Index 5 is the value
// entry, after platform, source, unit, format and currency, so a pair inserted before it would
// shift this check.
TEST_F(TrackingManagerTest, RevenueTextIgnoresAVietnameseDevice) {
    engine::DeviceSettings vi;
    vi.language = "vi";
    ASSERT_EQ(engine::DeviceInfo(vi).DecimalSeparator(), ',');
    EXPECT_EQ(AnalyticsRevenueAds::AttributionValues(IMPRESSION)[5],
              (std::pair<std::string, std::string>{"value", "0.0123"}));
}

TEST_F(TrackingManagerTest, NoImpressionDataSendsNothing) {
    TM::AdsImpression(nullptr);
    AnalyticsRevenueAds::SendEventRealtime(nullptr);
    EXPECT_TRUE(ReadLines("analytics.jsonl").empty());
    EXPECT_TRUE(ReadLines("attribution.jsonl").empty());
}

// A plain TEST without the fixture, in a suite of its own since GoogleTest does not let TEST and
// TEST_F share one. The assertion guards the premise: fixtures that ran earlier in the process
// must have released their services scope, as ServicesFixture does in TearDown. Passing means that
// the four calls return.
TEST(TrackingManagerUnbound, WithoutServicesNothingIsSentAndNothingBreaks) {
    ASSERT_EQ(engine::DeviceServices::Current(), nullptr);
    TM::StartLevel(1);
    TM::GoHomeDoor(1, 1);
    TM::AdsImpression(&IMPRESSION);
    AnalyticsRevenueAds::SendEventRealtime(&IMPRESSION);
}

}  // namespace
}  // namespace velspan::testing
