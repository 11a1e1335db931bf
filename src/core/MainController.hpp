#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/LevelResult.hpp"
#include "core/PopupType.hpp"
#include "engine/scene/Event.hpp"

namespace velspan {

// The static hub of the menu side. Wallet, skin, spin and key operations change MainModel, save
// the persisted state, then raise their event, so a handler always reads a model that is already
// saved; the relays only raise an event for the screen or service that listens. Main thread only;
// every handler has run when an operation returns.
class MainController {
public:
    MainController() = delete;

    // Popups (PopupManager, MainScene). The data is the store catalogue text for Store, else none.
    static inline engine::Event<PopupType, std::optional<std::string>> openPopupEvent;
    static inline engine::Event<PopupType> closePopupEvent;
    static inline engine::Event<> showMainUIEvent;
    // Wallet: update events carry the new total, bonus events the amount added.
    static inline engine::Event<int> updateCoinEvent;
    static inline engine::Event<int> updateHeartEvent;
    static inline engine::Event<int> bonusHeartEvent;
    static inline engine::Event<int> bonusCoinEvent;
    static inline engine::Event<int> bonusSkinEvent;  // nothing raises it
    static inline engine::Event<> updateSpinEvent;
    static inline engine::Event<> updateKeyTreasureEvent;
    // Skins: the skin id; changeSkinEvent carries the previous and the new skin.
    static inline engine::Event<int> updateStoreSkinEvent;
    static inline engine::Event<int, int> changeSkinEvent;
    static inline engine::Event<int> trySkinUIEvent;
    // Screens and rewards. The level result is none until a level has been played.
    static inline engine::Event<std::optional<LevelResult>> updateLevelResultEvent;
    static inline engine::Event<> claimX2DailyRewardEvent;
    static inline engine::Event<> showDailyRewardEvent;
    static inline engine::Event<> noVideoRewardEvent;
    static inline engine::Event<> resetUiEvent;
    static inline engine::Event<bool> activeLoadingEvent;
    static inline engine::Event<> doLuckySpinEvent;
    static inline engine::Event<> skipDailyGiftEvent;
    static inline engine::Event<> spinCompleteEvent;
    static inline engine::Event<int> openSpinChest;  // chest index; nothing raises it but OpenSpinChest

    // Where skin unlocks and trials are reported (skin id): TrackingManager, unless a test
    // listens in; empty reports nothing.
    static std::function<void(int)> trackUnlockSkin;
    static std::function<void(int)> trackWatchAdsTrySkin;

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

    /// Empties every event and points the reports back at TrackingManager (tests).
    static void ResetEvents();

    static constexpr const char* LOADING_SCENE = "Loading";
    static constexpr int X2_LEVEL_REWARD_COINS = 1000;
};

}  // namespace velspan
