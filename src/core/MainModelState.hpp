#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelResult.hpp"
#include "core/PlayerType.hpp"
#include "core/SkinConfig.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// Everything MainModel holds, with the values a process starts with. MainModel's static fields
// are references into one instance, so these initializers are the only defaults and a reset is
// one assignment.
struct MainModelState {
    bool configLoaded = false;
    std::string storeConfig = "{}";  // store catalogue text, parsed where it is used
    SkinConfig skinConfig;

    // Remote-tunable (RemoteConfig overwrites them once per launch); the remote key is in the comment.
    bool activeAdsLevel0 = true;                 // ACTIVE_ADS_LEVEL_0
    bool forcePlayBegin = true;                  // FORCE_PLAY_BEGIN
    int64_t timeDelayNothanks = 0;               // TIME_DELAY_NOTHANKS
    std::vector<std::string> mapSortOrder;       // MAP_SORT_ORDER
    std::vector<std::string> levelsSpecialShop;  // SHOW_SPECIAL_SHOP
    int64_t levelShowInterstitial = 1;           // SHOW_INTER_AT_LEVEL
    int64_t levelShowPopupRateUs = -1;           // LEVEL_SHOW_POPUP_RATE_US
    int64_t levelShowLuckySpin = 5;              // LEVEL_SHOW_LUCKY_SPIN
    int64_t levelShowX2Reward = 5;               // LEVEL_SHOW_X2_LEVEL_REWARD
    int64_t levelShowInterstitialResume = 5;     // SHOW_INTER_ON_RESUME_AT_LEVEL
    bool showAdBanner = false;                   // SHOW_ADS_BANNER
    bool showIntersNextLevel = true;             // SHOW_AD_INTERS_FACEBOOK
    std::map<std::string, std::string> testLevels;  // LEVEL_TEST_LIST
    int64_t levelBackToMain = -1;                // NOT_BACK_TO_MAIN
    int64_t trySkinTime = 0;                     // TRY_SKIN_TIME: completed levels a skin trial lasts
    int64_t durationShowLuckySpin = 0;           // DURATION_SHOW_LUCKY_SPIN
    int64_t luckSpinDuration = 0;                // LUCKYSPIN_TIME: s of the free-spin countdown

    // Persisted player state.
    int m_currentSkin = 1;         // the owned skin the player selected
    int m_trySkinCount = 0;        // completed levels left in the trial
    std::vector<int> unlockSkins;  // owned skin ids in the order they were gained
    int totalCoin = 0;
    int totalHeart = 0;
    int spinQuatity = 0;  // lucky-spin tokens (a new player gets 1 from the load)
    int keyQuantity = 0;  // treasure keys

    PlayerType m_currentType = PlayerType::Red;  // the ball under control
    int trySkin = -1;                            // skin on trial, -1 when none; persisted
    int levelCompletedFromLastLuckySpin = 0;     // persisted
    bool justOpenApp = false;
    int mapLevel = 0;  // cached index of the level to play: stored "map-level" + 1

    // The level being played.
    int health = 0;  // 0 to S_MAX_HEALTH
    int redPoint = 0;
    int bluePoint = 0;
    int levelCoin = 0;  // coin units; credited COIN_RATIO times over
    int levelTreasureKeys = 0;
    std::vector<std::string> keys;  // door keys held, a name may occur twice
    engine::Vector2 savePointRed;
    engine::Vector2 savePointBlue;
    std::optional<LevelResult> levelResult;  // none: no result for the menu to show
    bool pressedZoom = false;
    bool pressedJump = false;
};

}  // namespace velspan
