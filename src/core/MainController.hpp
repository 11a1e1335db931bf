#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/LevelResult.hpp"
#include "core/PopupType.hpp"
#include "engine/scene/Event.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

// Every event and report hook of MainController, with what a process starts with: the hub's
// static members are references into one instance, so a reset is one assignment (as
// MainModelState does for the model).
struct MainControllerEvents {
    // Popups (PopupManager, MainScene). The data is the store catalogue text for Store, else none.
    engine::Event<PopupType, std::optional<std::string>> openPopupEvent;
    engine::Event<PopupType> closePopupEvent;
    engine::Event<> showMainUIEvent;
    // Wallet: update events carry the new total, bonus events the amount added.
    engine::Event<int> updateCoinEvent;
    engine::Event<int> updateHeartEvent;
    engine::Event<int> bonusHeartEvent;
    engine::Event<int> bonusCoinEvent;
    engine::Event<int> bonusSkinEvent;  // nothing raises it
    engine::Event<> updateSpinEvent;
    engine::Event<> updateKeyTreasureEvent;
    // Skins: the skin id; changeSkinEvent carries the previous and the new skin.
    engine::Event<int> updateStoreSkinEvent;
    engine::Event<int, int> changeSkinEvent;
    engine::Event<int> trySkinUIEvent;
    // Screens and rewards. The level result is none until a level has been played.
    engine::Event<std::optional<LevelResult>> updateLevelResultEvent;
    engine::Event<> claimX2DailyRewardEvent;
    engine::Event<> showDailyRewardEvent;
    engine::Event<> noVideoRewardEvent;
    engine::Event<> resetUiEvent;
    engine::Event<bool> activeLoadingEvent;
    engine::Event<> doLuckySpinEvent;
    engine::Event<> skipDailyGiftEvent;
    engine::Event<> spinCompleteEvent;
    engine::Event<int> openSpinChest;  // chest index; nothing raises it but OpenSpinChest

    // Where skin unlocks and trials are reported (skin id): TrackingManager, unless a test
    // listens in; empty reports nothing.
    std::function<void(int)> trackUnlockSkin = &TrackingManager::UnlockSkin;
    std::function<void(int)> trackWatchAdsTrySkin = &TrackingManager::WatchAdsTrySkin;
};

// The static hub of the menu side. Wallet, skin, spin and key operations change MainModel, save
// the persisted state, then raise their event, so a handler always reads a model that is already
// saved; the relays only raise an event for the screen or service that listens. Main thread only;
// every handler has run when an operation returns.
class MainController {
public:
    MainController() = delete;

    static inline MainControllerEvents s_events{};

    static inline engine::Event<PopupType, std::optional<std::string>>& openPopupEvent = s_events.openPopupEvent;
    static inline engine::Event<PopupType>& closePopupEvent = s_events.closePopupEvent;
    static inline engine::Event<>& showMainUIEvent = s_events.showMainUIEvent;
    static inline engine::Event<int>& updateCoinEvent = s_events.updateCoinEvent;
    static inline engine::Event<int>& updateHeartEvent = s_events.updateHeartEvent;
    static inline engine::Event<int>& bonusHeartEvent = s_events.bonusHeartEvent;
    static inline engine::Event<int>& bonusCoinEvent = s_events.bonusCoinEvent;
    static inline engine::Event<int>& bonusSkinEvent = s_events.bonusSkinEvent;
    static inline engine::Event<>& updateSpinEvent = s_events.updateSpinEvent;
    static inline engine::Event<>& updateKeyTreasureEvent = s_events.updateKeyTreasureEvent;
    static inline engine::Event<int>& updateStoreSkinEvent = s_events.updateStoreSkinEvent;
    static inline engine::Event<int, int>& changeSkinEvent = s_events.changeSkinEvent;
    static inline engine::Event<int>& trySkinUIEvent = s_events.trySkinUIEvent;
    static inline engine::Event<std::optional<LevelResult>>& updateLevelResultEvent = s_events.updateLevelResultEvent;
    static inline engine::Event<>& claimX2DailyRewardEvent = s_events.claimX2DailyRewardEvent;
    static inline engine::Event<>& showDailyRewardEvent = s_events.showDailyRewardEvent;
    static inline engine::Event<>& noVideoRewardEvent = s_events.noVideoRewardEvent;
    static inline engine::Event<>& resetUiEvent = s_events.resetUiEvent;
    static inline engine::Event<bool>& activeLoadingEvent = s_events.activeLoadingEvent;
    static inline engine::Event<>& doLuckySpinEvent = s_events.doLuckySpinEvent;
    static inline engine::Event<>& skipDailyGiftEvent = s_events.skipDailyGiftEvent;
    static inline engine::Event<>& spinCompleteEvent = s_events.spinCompleteEvent;
    static inline engine::Event<int>& openSpinChest = s_events.openSpinChest;
    static inline std::function<void(int)>& trackUnlockSkin = s_events.trackUnlockSkin;
    static inline std::function<void(int)>& trackWatchAdsTrySkin = s_events.trackWatchAdsTrySkin;

    // Wallet, spins and treasure keys: add the argument (negative spends; callers check the
    // balance), save, raise. Totals saturate at the int range instead of wrapping.
    static void UpdateCoin(int coin);
    static void UpdateHeart(int heart);
    static void BonusCoin(int coin);
    static void BonusHeart(int heart);
    static void UpdateSpin(int quantity);
    static void UpdateKeyTreasure(int key);
    /// BonusCoin(1000), then resetUiEvent.
    static void X2LevelReward();

    /// With fewer than @p coin coins does nothing at all; else owns the skin (again, if owned),
    /// spends the coins, raises updateCoinEvent then updateStoreSkinEvent, and reports the unlock.
    /// It does not select the skin.
    static void BuyCoinSkin(int coin, int skin);
    /// Starts a trial (saved), raises changeSkinEvent(effective skin after the start, skin), then
    /// updateStoreSkinEvent(skin), and reports the trial.
    static void TrySkin(int skin);
    /// Ends any trial and selects @p skin; raises changeSkinEvent(previous effective, skin), then
    /// updateStoreSkinEvent(skin). Saves nothing: the next save of any kind stores it.
    static void SelectSkin(int skin);
    static void TrySkinUI(int skin);

    /// Fills the main menu: changeSkinEvent(0, current), updateLevelResultEvent, updateHeartEvent,
    /// updateSpinEvent, updateKeyTreasureEvent, in this order.
    static void UpdateUI();
    static void OpenPopup(PopupType type);
    static void ClosePopup(PopupType type);
    static void ShowMainUI();
    static void CheckAndShowDailyReward();
    static void ShowNoVideoReward();
    static void ActiveLoading(bool active);
    static void ClaimX2DailyReward();
    static void SkipDailyGift();
    static void DoLuckySpin();
    static void SpinComplete();
    static void OpenSpinChest(int index);

    /// Marks the next level as reached ("map-level" + 1, saved at once) and reloads the gameplay
    /// scene without the loading tween. Raises nothing.
    static void SkipLevel();
    /// @return true once the configuration is loaded; otherwise loads the start-up scene
    ///         "Loading" at the end of the frame and returns false.
    static bool ConfigLoaded();
    static void LoadConfig(std::string storeConfig, std::string_view skinConfig);

    /// Empties every event and points the reports back at TrackingManager (ResetGameStatics).
    static void ResetEvents();

    static constexpr const char* LOADING_SCENE = "Loading";
    static constexpr int X2_LEVEL_REWARD_COINS = 1000;
};

}  // namespace velspan
