/*
 * Changes the player's totals and skins in MainModel and tells listeners through events. The
 * operations on coins, hearts, spins and keys share one order (add, save, raise), and the skin
 * purchase and level reward build on them, so one call may raise several events in turn. Many
 * other methods only pass a request on as an event. SkipLevel and ConfigLoaded change scenes
 * instead, through the asset manager and the runtime.
 */
#include "core/MainController.hpp"

#include <limits>

#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {


namespace {
// Calling an empty std::function throws, so an unset hook is skipped here.
void Track(const std::function<void(int)>& report, int skin) {
    if (report) report(skin);
}
}  // namespace

void MainController::UpdateCoin(int coin) {
    MainModel::totalCoin = MainModel::AddClamped(MainModel::totalCoin, coin);
    MainModel::SaveAllInfo();
    updateCoinEvent.Raise(MainModel::totalCoin);
}

void MainController::UpdateHeart(int heart) {
    MainModel::totalHeart = MainModel::AddClamped(MainModel::totalHeart, heart);
    MainModel::SaveAllInfo();
    updateHeartEvent.Raise(MainModel::totalHeart);
}

// Does not raise updateCoinEvent: a display fed only by that event keeps its old number until the
// next UpdateCoin.
void MainController::BonusCoin(int coin) {
    MainModel::totalCoin = MainModel::AddClamped(MainModel::totalCoin, coin);
    MainModel::SaveAllInfo();
    bonusCoinEvent.Raise(coin);
}

void MainController::BonusHeart(int heart) {
    MainModel::totalHeart = MainModel::AddClamped(MainModel::totalHeart, heart);
    MainModel::SaveAllInfo();
    bonusHeartEvent.Raise(heart);
}

void MainController::UpdateSpin(int quantity) {
    MainModel::spinQuatity = MainModel::AddClamped(MainModel::spinQuatity, quantity);
    MainModel::SaveAllInfo();
    updateSpinEvent.Raise();
}

void MainController::UpdateKeyTreasure(int key) {
    MainModel::keyQuantity = MainModel::AddClamped(MainModel::keyQuantity, key);
    MainModel::SaveAllInfo();
    updateKeyTreasureEvent.Raise();
}

void MainController::X2LevelReward() {
    BonusCoin(X2_LEVEL_REWARD_COINS);
    resetUiEvent.Raise();
}

// A price equal to the balance passes. The skin is bought before UpdateCoin raises its event, so a
// wallet handler already finds it owned. With 500 coins and a price of 300, UpdateCoin gets -300
// and raises 200.
void MainController::BuyCoinSkin(int coin, int skin) {
    if (MainModel::totalCoin < coin) return;  // silent refusal: no save, no event, no report
    MainModel::BuySkin(skin);
    // The price as a spend; a price of INT_MIN cannot be negated, so it spends nothing rather than wrap.
    UpdateCoin(coin == std::numeric_limits<int>::min() ? 0 : -coin);
    updateStoreSkinEvent.Raise(skin);
    Track(trackUnlockSkin, skin);
}

void MainController::TrySkin(int skin) {
    MainModel::TrySkin(skin);
    changeSkinEvent.Raise(MainModel::currentSkin, skin);
    updateStoreSkinEvent.Raise(skin);
    Track(trackWatchAdsTrySkin, skin);
}

void MainController::SelectSkin(int skin) {
    // Taken before the two writes below, which change the effective skin; read after them, the
    // event would carry the new skin twice.
    const int previous = MainModel::currentSkin;
    MainModel::trySkin = -1;
    MainModel::m_currentSkin = skin;
    changeSkinEvent.Raise(previous, skin);
    updateStoreSkinEvent.Raise(skin);
}

void MainController::TrySkinUI(int skin) { trySkinUIEvent.Raise(skin); }

// The 0 is fixed, whatever skin was worn before. No coin event is raised, so a coin display needs
// its total from elsewhere.
void MainController::UpdateUI() {
    changeSkinEvent.Raise(0, MainModel::currentSkin);
    updateLevelResultEvent.Raise(MainModel::levelResult);
    updateHeartEvent.Raise(MainModel::totalHeart);
    updateSpinEvent.Raise();
    updateKeyTreasureEvent.Raise();
}

void MainController::OpenPopup(PopupType type) {
    std::optional<std::string> data;
    if (type == PopupType::Store) data = MainModel::storeConfig;
    openPopupEvent.Raise(type, std::move(data));
}

void MainController::ClosePopup(PopupType type) { closePopupEvent.Raise(type); }

void MainController::ShowMainUI() { showMainUIEvent.Raise(); }

void MainController::CheckAndShowDailyReward() { showDailyRewardEvent.Raise(); }

void MainController::ShowNoVideoReward() { noVideoRewardEvent.Raise(); }

void MainController::ActiveLoading(bool active) { activeLoadingEvent.Raise(active); }

void MainController::ClaimX2DailyReward() { claimX2DailyRewardEvent.Raise(); }

void MainController::SkipDailyGift() { skipDailyGiftEvent.Raise(); }

void MainController::DoLuckySpin() { doLuckySpinEvent.Raise(); }

void MainController::SpinComplete() { spinCompleteEvent.Raise(); }

void MainController::OpenSpinChest(int index) { openSpinChest.Raise(index); }

void MainController::SkipLevel() {
    // Counts from the stored level, not from MainModel::mapLevel: a stored 4 gives 5. Without an
    // asset manager the new level is still saved and only the scene change is left out.
    const int next = MainModel::AddClamped(MainModel::ReadStoredMapLevel(), 1);
    MainModel::mapLevel = next;
    MainModel::SaveMapLevel(next);
    if (GameAssetManager* assets = GameAssetManager::api) assets->OpenSceneLevel(false);
    else engine::Log::Error("SkipLevel: no asset manager to open the gameplay scene");
}

// On false the caller's own code still runs on until the scene changes, so it has to return early
// itself.
bool MainController::ConfigLoaded() {
    if (MainModel::configLoaded) return true;
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        engine::Log::Info("configuration not loaded; back to the start-up scene \"%s\"", LOADING_SCENE);
        runtime->LoadScene(LOADING_SCENE);
    } else {
        engine::Log::Error("configuration not loaded and no runtime to load \"%s\" in", LOADING_SCENE);
    }
    return false;
}

void MainController::LoadConfig(std::string storeConfig, std::string_view skinConfig) {
    MainModel::LoadConfig(std::move(storeConfig), skinConfig);
}

// The static references stay bound to s_events, so replacing its contents in place leaves them
// valid.
void MainController::ResetEvents() { s_events = MainControllerEvents{}; }

}  // namespace velspan
