/*
 * Proves that one ResetGameStatics call undoes what a running game leaves in global state, and
 * that the same call fills the ad grant table. The first test dirties the model, two event hubs,
 * three component bindings and the table, then resets while the components still exist. The second
 * looks up the placements after a reset.
 */
#include <gtest/gtest.h>

#include "app/GameStatics.hpp"
#include "core/AdsGrants.hpp"
#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "services/AdsManager.hpp"

namespace velspan {
namespace {

namespace C = GameConstant;

// Declared before the runtime fixture, it is destroyed after it, so the last reset runs once the
// components are gone, also when an ASSERT leaves the test early.
struct StaticsGuard {
    ~StaticsGuard() { ResetGameStatics(); }
};

TEST(GameStatics, OneCallPutsModelHubsBindingsAndGrantsBack) {
    StaticsGuard guard;
    RuntimeFixture f;
    MainModel::totalCoin = 4321;
    MainModel::mapLevel = 7;
    int heard = 0;
    // The address of the counter serves as the listener's identity; the test later looks at how
    // many listeners remain, not at the counter.
    MainController::updateCoinEvent.Add(&heard, 0, [&heard](int) { ++heard; });
    GameAssetManager::completeEvent.Add(&heard, 0, [&heard] { ++heard; });
    auto* loader = f.runtime.CreateObject("GameAssetManager")->AddComponent<GameAssetManager>();
    auto* ads = f.runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
    auto* sound = f.runtime.CreateObject("SoundManager")->AddComponent<SoundManager>();
    // Without these the null checks after the reset could pass simply because nothing had been
    // bound.
    ASSERT_EQ(GameAssetManager::api, loader);
    ASSERT_EQ(AdsManager::Instance, ads);
    ASSERT_EQ(SoundManager::InstanceIfAny(), sound);
    AdsGrants::Table().Clear();

    ResetGameStatics();

    EXPECT_EQ(MainModel::totalCoin, MainModelState{}.totalCoin);
    EXPECT_EQ(MainModel::mapLevel, MainModelState{}.mapLevel);
    EXPECT_EQ(MainController::updateCoinEvent.Count(), 0u);
    EXPECT_EQ(GameAssetManager::completeEvent.Count(), 0u);
    EXPECT_EQ(GameAssetManager::api, nullptr);
    EXPECT_EQ(AdsManager::Instance, nullptr);
    EXPECT_EQ(SoundManager::InstanceIfAny(), nullptr);
    EXPECT_FALSE(SoundManager::IsMusicOn());  // no bound service answers
    // The table was emptied just before the reset, so an entry found here must have been
    // registered again by it.
    EXPECT_NE(AdsGrants::Table().Find(C::ADS_HEART), nullptr);
}

// Every placement the menu, the rewards and the level ask for has its entry, registered by its
// area; the level hub's own two (revive, magnet) come with the hub.
TEST(GameStatics, TheAreasFillTheGrantTable) {
    StaticsGuard guard;
    ResetGameStatics();
    for (const char* placement :
         {C::ADS_HEART, C::ADS_HEART_ONLY, C::ADS_COIN_ONLY, C::ADS_SPECIAL_SHOP_BUY_COIN, C::ADS_COINS_500,
          C::ADS_COIN_HEART, C::ADS_TRY_SKIN, C::ADS_GAME_TRY_SKIN, C::ADS_GET_SKIN, C::ADS_SPECIAL_SHOP_BUY_SKIN,
          C::ADS_GET_KEY_TREASURE, C::ADS_LUCKY_SPIN, C::ADS_X2_LEVEL_REWARD, C::ADS_DAILY_REWARD_X2,
          C::ADS_SKIP_DAILY_GIFT, C::ADS_SKIP_LEVEL, C::ADS_GAME_COIN, C::ADS_GAME_HEART, C::ADS_GET_CHEST_INGAME,
          C::ADS_X2_SPIN_CHEST})
        EXPECT_NE(AdsGrants::Table().Find(placement), nullptr) << placement;
    EXPECT_EQ(AdsGrants::Table().Find("ads-unknown"), nullptr);
}

}  // namespace
}  // namespace velspan
