#pragma once
#include <string>

namespace engine {
struct ImpressionData;
}

namespace velspan {

// The one place that names the game's analytics events. Each operation logs the analytics event
// first, then sends the attribution event (integers as decimal text, an empty map when there is
// no parameter). Nothing is stored or returned; with no device services bound nothing is sent.
class TrackingManager {
public:
    TrackingManager() = delete;

    static constexpr const char* PARAM_GAME_LEVEL = "game_level";
    static constexpr const char* PARAM_SKIN = "skin";

    // Events without parameters.
    static void WatchAdsMenuLive();
    static void WatchAdsMenuCoin();
    static void WatchAdsGameLive();
    static void WatchAdsGameCoin();
    static void WatchAdsGameMagnet();
    static void WatchAdsX2Reward();
    static void WatchAdsX2DailyGift();
    static void WatchAdsSkipDailyGift();
    static void LuckySpin();
    static void LuckySpinX2();
    static void KeyTreasure();
    static void TreasureOpen();
    static void SpecialShopOpen();
    static void SpecialShopBuySkin();
    static void SpecialShopBuyCoin();
    static void SpecialShopBuyLive();
    static void VideoRewardShow();
    static void VideoRewardComplete();

    // Events whose name carries a suffix.
    /// "WATCH_AD_CHEST_INGAME_" + the type upper-cased (ASCII, as en-US does it).
    static void WatchAdsChestIngame(const std::string& chestType);
    static void GetDay7Reward(const std::string& ratio);
    static void WatchAdX2SpinChest(int chestIndex);
    static void OpenSpinChest(int chestIndex);

    // Skin events: "skin" = the skin id.
    static void UnlockSkin(int skinId);
    static void WatchAdsTrySkin(int skinId);
    static void WatchAdsUnlockSkin(int skinId);
    static void TrySkinAdsInGame(int skin);

    // Level events: "game_level" = level. Start and completion add a numbered event
    // (analytics up to level 50, attribution up to level 30).
    static void StartLevel(int level);
    static void CompleteLevel(int level);
    static void FailLevel(int level);
    /// Analytics "REVIVE_LEVEL", attribution "WATCH_AD_REVIVE".
    static void ReviveLevel(int level);
    static void Replay(int level);
    static void SkipLevel(int level);

    // Early-level events: nothing at all above level 3.
    /// playerType 0 is "red", 1 "blue"; any other value is logged and sends nothing.
    static void GoHomeDoor(int playerType, int level);
    static void PressSwitch(int level);

    /// The standard ad-impression event to both services; nothing without impression data.
    static void AdsImpression(const engine::ImpressionData* impressionData);

private:
    static void Send(const std::string& name);
    static void SendInt(const std::string& analyticsName, const std::string& attributionName,
                        const std::string& parameter, int value);
    static void SendNumbered(const std::string& name, int level);
};

}  // namespace velspan
