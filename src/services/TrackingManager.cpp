/*
 * Turns game events into named events for both the analytics and the attribution service. Most
 * public methods only pick a name and pass it to Send, SendInt or SendNumbered; GoHomeDoor and
 * AdsImpression call the services themselves because they send several parameters at once. The
 * services are looked up on each call, and without them the event is dropped, not queued. No state
 * is kept, so calls need no particular order.
 */
#include "services/TrackingManager.hpp"

#include <cctype>

#include "engine/log/Log.hpp"
#include "engine/services/AdService.hpp"
#include "engine/services/AnalyticsService.hpp"
#include "engine/services/AttributionService.hpp"
#include "engine/services/DeviceServices.hpp"
#include "services/AnalyticsRevenueAds.hpp"

namespace velspan {

namespace {

// The limits are inclusive: level 50 still has its own analytics event, level 51 does not.
constexpr int NUMBERED_ANALYTICS_UP_TO = 50;    // levels with their own analytics event
constexpr int NUMBERED_ATTRIBUTION_UP_TO = 30;  // levels with their own attribution event
constexpr int EARLY_LEVELS_UP_TO = 3;           // levels whose first steps are reported

engine::DeviceServices* Services() { return engine::DeviceServices::Current(); }

}  // namespace

// For events without parameters; attribution gets an empty value list.
void TrackingManager::Send(const std::string& name) {
    engine::DeviceServices* services = Services();
    if (!services) return;
    services->Analytics().LogEvent(name);
    services->Attribution().TrackEvent(name, {});
}

// Takes two event names because the services may know the same event differently: ReviveLevel
// sends REVIVE_LEVEL to analytics and WATCH_AD_REVIVE to attribution. The value stays a number for
// analytics and becomes text for attribution.
void TrackingManager::SendInt(const std::string& analyticsName, const std::string& attributionName,
                              const std::string& parameter, int value) {
    engine::DeviceServices* services = Services();
    if (!services) return;
    services->Analytics().LogEvent(analyticsName, parameter, value);
    services->Attribution().TrackEvent(attributionName, {{parameter, std::to_string(value)}});
}

// The plain event with the level as parameter goes to both services at any level; the numbered one
// depends on the limits. StartLevel(30) sends LEVEL_START_30 to both, StartLevel(40) sends
// LEVEL_START_40 to analytics only, and StartLevel(60) sends just LEVEL_START. There is no lower
// limit, so level 0 gives LEVEL_START_0.
void TrackingManager::SendNumbered(const std::string& name, int level) {
    engine::DeviceServices* services = Services();
    if (!services) return;
    const std::string numbered = name + "_" + std::to_string(level);
    if (level <= NUMBERED_ANALYTICS_UP_TO) services->Analytics().LogEvent(numbered);
    services->Analytics().LogEvent(name, PARAM_GAME_LEVEL, level);
    if (level <= NUMBERED_ATTRIBUTION_UP_TO) services->Attribution().TrackEvent(numbered, {});
    services->Attribution().TrackEvent(name, {{PARAM_GAME_LEVEL, std::to_string(level)}});
}

void TrackingManager::WatchAdsMenuLive() { Send("WATCH_AD_MENU_LIVE"); }
void TrackingManager::WatchAdsMenuCoin() { Send("WATCH_AD_MENU_COIN"); }
void TrackingManager::WatchAdsGameLive() { Send("WATCH_AD_INGAME_LIVE"); }
void TrackingManager::WatchAdsGameCoin() { Send("WATCH_AD_INGAME_COIN"); }
void TrackingManager::WatchAdsGameMagnet() { Send("WATCH_AD_INGAME_MAGNET"); }
void TrackingManager::WatchAdsX2Reward() { Send("WATCH_AD_X2REWARD"); }
void TrackingManager::WatchAdsX2DailyGift() { Send("WATCH_AD_X2_DAILY_GIFT"); }
void TrackingManager::WatchAdsSkipDailyGift() { Send("WATCH_AD_SKIP_DAILY_GIFT"); }
void TrackingManager::LuckySpin() { Send("WATCH_AD_LUCKY_SPIN"); }
void TrackingManager::LuckySpinX2() { Send("WATCH_AD_LUCKY_SPIN_X2"); }
void TrackingManager::KeyTreasure() { Send("WATCH_AD_TREASURE_KEY"); }
void TrackingManager::TreasureOpen() { Send("TREASURE_OPEN"); }
void TrackingManager::SpecialShopOpen() { Send("SPECIAL_SHOP_OPEN"); }
void TrackingManager::SpecialShopBuySkin() { Send("SPECIAL_SHOP_BUY_SKIN"); }
void TrackingManager::SpecialShopBuyCoin() { Send("SPECIAL_SHOP_BUY_COIN"); }
void TrackingManager::SpecialShopBuyLive() { Send("SPECIAL_SHOP_BUY_LIVE"); }
void TrackingManager::VideoRewardShow() { Send("rewarded_show"); }
void TrackingManager::VideoRewardComplete() { Send("rewarded_show_complete"); }

void TrackingManager::WatchAdsChestIngame(const std::string& chestType) {
    std::string upper = chestType;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "gold" becomes GOLD, and the event WATCH_AD_CHEST_INGAME_GOLD.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    engine::Log::Error("Test chest type tracking: %s", upper.c_str());
    Send("WATCH_AD_CHEST_INGAME_" + upper);
}

// The ratio is appended as given, with no change of case, so its spelling becomes part of the
// event name.
void TrackingManager::GetDay7Reward(const std::string& ratio) { Send("GET_DAY_7_REWARD_" + ratio); }
// The index goes into the name unshifted: chest 0 is reported as SPIN_X2REWARD_CHEST_0.
// OpenSpinChest does the same.
void TrackingManager::WatchAdX2SpinChest(int chestIndex) { Send("SPIN_X2REWARD_CHEST_" + std::to_string(chestIndex)); }
void TrackingManager::OpenSpinChest(int chestIndex) { Send("SPIN_OPEN_CHEST_" + std::to_string(chestIndex)); }

void TrackingManager::UnlockSkin(int skinId) { SendInt("UNLOCK_SKIN", "UNLOCK_SKIN", PARAM_SKIN, skinId); }
void TrackingManager::WatchAdsTrySkin(int skinId) {
    SendInt("WATCH_AD_TRY_SKIN", "WATCH_AD_TRY_SKIN", PARAM_SKIN, skinId);
}
void TrackingManager::WatchAdsUnlockSkin(int skinId) {
    SendInt("WATCH_AD_UNLOCK_SKIN", "WATCH_AD_UNLOCK_SKIN", PARAM_SKIN, skinId);
}
void TrackingManager::TrySkinAdsInGame(int skin) {
    SendInt("WATCH_AD_INGAME_TRY_SKIN", "WATCH_AD_INGAME_TRY_SKIN", PARAM_SKIN, skin);
}

void TrackingManager::StartLevel(int level) { SendNumbered("LEVEL_START", level); }
void TrackingManager::CompleteLevel(int level) { SendNumbered("COMPLETE_LEVEL", level); }
void TrackingManager::FailLevel(int level) { SendInt("FAIL_LEVEL", "FAIL_LEVEL", PARAM_GAME_LEVEL, level); }
void TrackingManager::ReviveLevel(int level) { SendInt("REVIVE_LEVEL", "WATCH_AD_REVIVE", PARAM_GAME_LEVEL, level); }
void TrackingManager::Replay(int level) { SendInt("REPLAY_LEVEL", "REPLAY_LEVEL", PARAM_GAME_LEVEL, level); }
void TrackingManager::SkipLevel(int level) { SendInt("SKIP_LEVEL", "SKIP_LEVEL", PARAM_GAME_LEVEL, level); }

void TrackingManager::GoHomeDoor(int playerType, int level) {
    // Tested before the player type, so beyond level 3 even an unknown type returns without a
    // warning.
    if (level > EARLY_LEVELS_UP_TO) return;
    if (playerType != 0 && playerType != 1) {
        engine::Log::Warning("GO_HOME_DOOR not sent: %d is no ball colour", playerType);
        return;
    }
    engine::DeviceServices* services = Services();
    if (!services) return;
    // Only 0 and 1 get this far, so anything but 0 is blue.
    const std::string colour = playerType == 0 ? "red" : "blue";
    // Analytics gets the level as a 64-bit number, attribution as text, the same split as in
    // SendInt.
    services->Analytics().LogEvent("GO_HOME_DOOR", {{"player_type", colour}, {"level", static_cast<int64_t>(level)}});
    services->Attribution().TrackEvent("GO_HOME_DOOR", {{"player_type", colour}, {"level", std::to_string(level)}});
}

void TrackingManager::PressSwitch(int level) {
    // Levels 1 to 3 are reported, level 4 and up are not. The parameter is the literal "level", as
    // in GoHomeDoor, not PARAM_GAME_LEVEL.
    if (level > EARLY_LEVELS_UP_TO) return;
    SendInt("BUTTON_SWITCH_PRESS", "BUTTON_SWITCH_PRESS", "level", level);
}

// Uses the builders of AnalyticsRevenueAds, so a change to their keys or order shows up in this
// report too. Does nothing without an impression, which the builders need by reference.
void TrackingManager::AdsImpression(const engine::ImpressionData* impressionData) {
    engine::DeviceServices* services = Services();
    if (!impressionData || !services) return;
    services->Analytics().LogEvent(engine::AnalyticsService::EVENT_AD_IMPRESSION,
                                   AnalyticsRevenueAds::AnalyticsParameters(*impressionData));
    services->Attribution().TrackEvent(engine::AnalyticsService::EVENT_AD_IMPRESSION,
                                       AnalyticsRevenueAds::AttributionValues(*impressionData));
}

}  // namespace velspan
