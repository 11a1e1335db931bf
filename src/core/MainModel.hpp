#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/MainModelState.hpp"

namespace engine {
class PreferenceStore;
}

namespace velspan {

// The app's one model, static for the life of the process: the persisted player state, the
// remote-tunable thresholds, the two catalogues and the counters of the level being played.
// Main thread only. It raises no events: MainController and GameController tell the screens.
//
// The preference store is the app's; it is bound with BindPrefs (tests: MainModelPrefsScope).
// Nothing is saved until LoadUserInfo has read the bound store, so a save can never write the
// compiled initial values over a player's wallet.
class MainModel {
    static inline MainModelState s_state{};

public:
    MainModel() = default;  // never used

    static constexpr int S_MAX_HEALTH = 100;
    static constexpr int S_TIME_RIVIVE = 10;  // s of the revive countdown

    static inline bool& configLoaded = s_state.configLoaded;
    static inline std::string& storeConfig = s_state.storeConfig;
    static inline SkinConfig& skinConfig = s_state.skinConfig;
    static inline bool& activeAdsLevel0 = s_state.activeAdsLevel0;
    static inline bool& forcePlayBegin = s_state.forcePlayBegin;
    static inline int64_t& timeDelayNothanks = s_state.timeDelayNothanks;
    static inline std::vector<std::string>& mapSortOrder = s_state.mapSortOrder;
    static inline std::vector<std::string>& levelsSpecialShop = s_state.levelsSpecialShop;
    static inline int64_t& levelShowInterstitial = s_state.levelShowInterstitial;
    static inline int64_t& levelShowPopupRateUs = s_state.levelShowPopupRateUs;
    static inline int64_t& levelShowLuckySpin = s_state.levelShowLuckySpin;
    static inline int64_t& levelShowX2Reward = s_state.levelShowX2Reward;
    static inline int64_t& levelShowInterstitialResume = s_state.levelShowInterstitialResume;
    static inline bool& showAdBanner = s_state.showAdBanner;
    static inline bool& showIntersNextLevel = s_state.showIntersNextLevel;
    static inline std::map<std::string, std::string>& testLevels = s_state.testLevels;
    static inline int64_t& levelBackToMain = s_state.levelBackToMain;
    static inline int64_t& trySkinTime = s_state.trySkinTime;
    static inline int64_t& durationShowLuckySpin = s_state.durationShowLuckySpin;
    static inline int64_t& luckSpinDuration = s_state.luckSpinDuration;
    static inline int& m_currentSkin = s_state.m_currentSkin;
    static inline std::vector<int>& unlockSkins = s_state.unlockSkins;
    static inline int& totalCoin = s_state.totalCoin;
    static inline int& totalHeart = s_state.totalHeart;
    static inline int& spinQuatity = s_state.spinQuatity;
    static inline int& keyQuantity = s_state.keyQuantity;
    static inline PlayerType& m_currentType = s_state.m_currentType;
    static inline int& trySkin = s_state.trySkin;
    static inline int& levelCompletedFromLastLuckySpin = s_state.levelCompletedFromLastLuckySpin;
    static inline bool& justOpenApp = s_state.justOpenApp;
    static inline int& mapLevel = s_state.mapLevel;
    static inline int& health = s_state.health;
    static inline int& redPoint = s_state.redPoint;
    static inline int& bluePoint = s_state.bluePoint;
    static inline int& levelCoin = s_state.levelCoin;
    static inline int& levelTreasureKeys = s_state.levelTreasureKeys;
    static inline std::vector<std::string>& keys = s_state.keys;
    static inline engine::Vector2& savePointRed = s_state.savePointRed;
    static inline engine::Vector2& savePointBlue = s_state.savePointBlue;
    static inline std::optional<LevelResult>& levelResult = s_state.levelResult;
    static inline bool& pressedZoom = s_state.pressedZoom;
    static inline bool& pressedJump = s_state.pressedJump;

    // `currentSkin` reads the effective skin: trySkin while a trial runs (>= 0), else
    // m_currentSkin. Assigning stores m_currentSkin only and saves nothing.
    struct CurrentSkinProperty {
        operator int() const { return Get(); }
        int Get() const;
        CurrentSkinProperty& operator=(int skin);
    };
    // `trySkinCount` reads the completed levels left in the trial. Assigning v stores max(v, 0)
    // and, when v <= 0, ends the trial (trySkin = -1). It saves nothing.
    struct TrySkinCountProperty {
        operator int() const { return Get(); }
        int Get() const;
        TrySkinCountProperty& operator=(int count);
    };
    static inline CurrentSkinProperty currentSkin{};
    static inline TrySkinCountProperty trySkinCount{};

    /// Keeps the store text, parses the skin catalogue, marks the configuration loaded, then LoadUserInfo().
    static void LoadConfig(std::string store, std::string_view skins);
    /// Reads the persisted keys of the bound store. A damaged value is logged and replaced; it never stops the load.
    static void LoadUserInfo();
    /// Writes every persisted key and saves the store (nothing before LoadUserInfo, or with no store bound).
    static void SaveAllInfo();

    /// @return the index of the level to play (stored "map-level", absent -1, plus 1); also cached in mapLevel.
    static int GetMapLevel();
    /// @return the stored "map-level": the index of the last completed level, -1 when none.
    static int ReadStoredMapLevel();
    /// Writes "map-level" and saves the store at once.
    static void SaveMapLevel(int level);

    /// Resets the counters of a new level run.
    static void InitGameInfo();
    static float GetRemainHealth();  // health / 100, the health bar's fill
    static void ResetSavePoint();    // health back to full, nothing else
    static int GetRemainTotalPoint();
    static void AddKey(const std::string& key);
    static bool HasKey(std::string_view key);
    static void RemoveKey(std::string_view key);  // the first occurrence only

    // Wallet changes that save and raise nothing (the MainController versions tell the screens).
    static void UpdateTotalCoin(int coin);
    static void UpdateKeyTreasure(int count);
    static void UpdateHeart(int heart);
    /// Appends @p skin to the owned list (an owned skin is appended again) and saves.
    static void BuySkin(int skin);
    /// Starts a trial lasting trySkinTime completed levels (none when it is <= 0) and saves.
    static void TrySkin(int skin);
    /// @return the rescue skin the last completed level earns, -1 when none; refreshes mapLevel.
    static int GetUnlockRescueSkin();
    static bool CanShowInterstitial();  // always false
    static bool CheckForcePlayTutorial();

    /// @return value + delta held to the int range: wallets and level numbers saturate, never wrap.
    static int AddClamped(int value, int64_t delta);

    /// Binds the preference store the model reads and writes (nullptr unbinds). Binding another
    /// store forgets that the player state was read, so nothing is saved until it is read again.
    static void BindPrefs(engine::PreferenceStore* prefs);
    static engine::PreferenceStore* Prefs() { return s_prefs; }
    /// Every field back to its initial value (test fixtures); the bound store stays bound.
    static void Reset();

private:
    static inline int& m_trySkinCount = s_state.m_trySkinCount;
    static inline engine::PreferenceStore* s_prefs = nullptr;
    static inline bool s_userInfoLoaded = false;
};

// Binds a preference store to the model for the scope's life, then restores the previous one.
class MainModelPrefsScope {
public:
    explicit MainModelPrefsScope(engine::PreferenceStore& prefs);
    ~MainModelPrefsScope();
    MainModelPrefsScope(const MainModelPrefsScope&) = delete;
    MainModelPrefsScope& operator=(const MainModelPrefsScope&) = delete;

private:
    engine::PreferenceStore* m_previous;
};

}  // namespace velspan
