/*
 * Operations here write the run's counters in MainModel first and raise events second, so a
 * handler that reads the model sees the new values. A run goes from Init, which has the map built,
 * through LevelReady, which counts the stars, to play; it ends in CompleteLevel, FailLevel or
 * QuitLevel. The optional levelResult carries the outcome out of the scene, and its flags stop
 * finishing and completing from happening twice. Many of the remaining methods only pass their
 * arguments on to an event.
 */
#include "play/GameController.hpp"

#include "ball/Player.hpp"
#include "core/GameAssetManager.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "services/TrackingManager.hpp"
#include "objects/ObjectStar.hpp"

namespace velspan {

namespace {

// The load is a sequence run by the asset manager, not by the scene being left. Without a manager
// the current scene stays open and the error is logged.
void OpenMainMenu() {
    if (GameAssetManager* assets = GameAssetManager::api) {
        assets->StartSequence(assets->LoadSceneMain(false));
    } else {
        engine::Log::Error("no asset manager to open the main menu with");
    }
}

}  // namespace

void GameController::Init() {
    MainModel::InitGameInfo();
    updateHealthEvent.Raise(MainModel::GetRemainHealth());
    // The level is built inside this call, so the lines below run after LevelReady. A coinRatio
    // set during loading is therefore put back to 1.
    loadMapEvent.Raise();
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys);
    coinRatio = 1;
}

// Stars are added onto the counters, which must be zero on entry; a second call in one run would
// count each star twice.
void GameController::LevelReady() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        // Each ball's save point starts where it starts, so a pair that dies before standing on
        // ground comes back in this level rather than at the previous run's spot.
        for (Player* p : runtime->FindObjectsOfType<Player>()) {
            const engine::Vector3 at = p->GetTransform().GetPosition();
            SavePoint({at.x, at.y}, p->playerType);
        }
        for (engine::Object* star : runtime->FindObjectsWithTag(GameConstant::TAG_STAR)) {
            ObjectStar* s = star->GetComponent<ObjectStar>();
            if (!s) {
                // Level data is meant to give every star its component; one without counts for nothing.
                engine::Log::Warning("a \"star\" object (%s) without ObjectStar is not counted", star->GetName().c_str());
                continue;
            }
            if (s->playerType == PlayerType::Blue) ++MainModel::bluePoint;
            else ++MainModel::redPoint;
        }
    }
    const int all = MainModel::redPoint + MainModel::bluePoint;
    // The total must go out before the points: the scene stores it and compares later counts with
    // it. With 5 red and 3 blue stars it hears 8, then (8, 5, Red) and (8, 3, Blue), and so knows
    // nothing is collected yet.
    initUIEvent.Raise(all);
    updatePointEvent.Raise(all, MainModel::redPoint, PlayerType::Red);
    updatePointEvent.Raise(all, MainModel::bluePoint, PlayerType::Blue);
    levelLoadedEvent.Raise();
    MainController::UpdateHeart(0);
}

void GameController::Ready() { readyEvent.Raise(); }

// Takes the number of stars collected and lowers what is left. From 5 red and 3 blue,
// UpdatePoint(1, Red) raises (7, 4, Red). The value is widened before the minus sign so that the
// lowest int can be negated.
void GameController::UpdatePoint(int value, PlayerType playerType) {
    int& points = playerType == PlayerType::Blue ? MainModel::bluePoint : MainModel::redPoint;
    points = MainModel::AddClamped(points, -static_cast<int64_t>(value));
    updatePointEvent.Raise(MainModel::redPoint + MainModel::bluePoint, points, playerType);
}

// Adds the value as given, without applying coinRatio, and raises no event.
void GameController::UpdateCoin(int value) { MainModel::levelCoin = MainModel::AddClamped(MainModel::levelCoin, value); }

void GameController::UpdateHealth(int heath) {
    if (MainModel::health <= 0) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    Player* player = runtime ? runtime->FindObjectOfType<Player>() : nullptr;
    if (!player) return;
    // Immunity blocks damage and a change of 0, but healing still gets through.
    if (heath <= 0 && player->immortal()) return;
    MainModel::health = MainModel::AddClamped(MainModel::health, heath);
    // The bar is updated before the hurt event. From 100, a change of -30 sends 0.7 and then
    // false; a change that brings health to 0 sends true.
    updateHealthEvent.Raise(static_cast<float>(MainModel::health / 100.0));
    ballHurtEvent.Raise(MainModel::health <= 0);
}

void GameController::Finish(engine::Vector3 finishPoint, PlayerType playerType) {
    finishEvent.Raise({finishPoint.x, finishPoint.y}, playerType);
}

void GameController::FinishLevel() {
    if (!MainModel::levelResult) MainModel::levelResult = LevelResult{};
    if (MainModel::levelResult->isFinish) return;
    // Set before the events, so a handler that calls FinishLevel again returns at once.
    MainModel::levelResult->isFinish = true;
    finishLevelEvent.Raise();
    stopPlayerEvent.Raise(false);
}

void GameController::SavePoint(engine::Vector2 position, PlayerType playerType) {
    (playerType == PlayerType::Blue ? MainModel::savePointBlue : MainModel::savePointRed) = position;
}

// With a heart left the revive is immediate. With none, nothing is revived here: reviveEvent only
// hands the countdown to the panel that makes the offer.
void GameController::RestartLevel() {
    stopPlayerEvent.Raise(false);
    if (MainModel::totalHeart > 0) {
        MainController::UpdateHeart(-1);
        Rivive();
    } else {
        reviveEvent.Raise(MainModel::S_TIME_RIVIVE);
    }
}

void GameController::Rivive() {
    // Comes first because the health and both save points are read after it. Both colours are sent
    // back, whichever ball died.
    MainModel::ResetSavePoint();
    updateHealthEvent.Raise(MainModel::GetRemainHealth());
    loadSavePointEvent.Raise(PlayerType::Red, MainModel::savePointRed);
    loadSavePointEvent.Raise(PlayerType::Blue, MainModel::savePointBlue);
    TrackingManager::ReviveLevel(MainModel::GetMapLevel());
}

void GameController::ResumePlayer() { resumePlayerEvent.Raise(); }

void GameController::StopPlayer(bool isFinish) { stopPlayerEvent.Raise(isFinish); }

void GameController::DoTrigger(const std::string& key, bool state) { triggerEvent.Raise(key, state); }

void GameController::PickupKey(const std::string& key) {
    MainModel::AddKey(key);
    // The event carries the number of keys held after the change, not the key. RemoveKey raises
    // the same event, so a listener tells gain from loss by comparing with its last count.
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::ActiveKey(const std::string& key, engine::Vector2 position) {
    // A door whose key is not held gets no event at all.
    if (MainModel::HasKey(key)) keyActiveEvent.Raise(key, position);
}

void GameController::RemoveKey(const std::string& key) {
    MainModel::RemoveKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::CompleteLevel() {
    if (!MainModel::levelResult) MainModel::levelResult = LevelResult{};
    if (MainModel::levelResult->isComplete) return;
    MainModel::trySkinCount = static_cast<int>(MainModel::trySkinCount) - 1;
    const int level = MainModel::GetMapLevel();
    LevelResult& result = *MainModel::levelResult;
    result.isComplete = true;
    // The old total must be noted before UpdateTotalCoin changes it, so that the result screen has
    // both the start and the gain.
    result.oldCoin = MainModel::totalCoin;
    result.coin = MainModel::levelCoin;
    result.mapLevel = level;
    // Passes a difference, not a count: ending with 2 keys when 1 was stored adds 1.
    MainModel::UpdateKeyTreasure(MainModel::levelTreasureKeys - MainModel::keyQuantity);
    // The product is made in 64 bits and then clamped, so a large coin count cannot overflow.
    MainModel::UpdateTotalCoin(MainModel::AddClamped(0, static_cast<int64_t>(MainModel::levelCoin) * GameConstant::COIN_RATIO));
    // With a bound of 3, level 4 goes to the menu, while level 3 reloads the active scene to play
    // on.
    if (MainModel::levelBackToMain < static_cast<int64_t>(level)) {
        OpenMainMenu();
    } else if (engine::Runtime* runtime = engine::Runtime::Current()) {
        runtime->LoadScene(runtime->ActiveScene().GetName());
    }
    TrackingManager::CompleteLevel(level - 1);
}

void GameController::FailLevel() {
    const int level = MainModel::GetMapLevel();
    // Starts from a copy of any existing result, so isFinish survives while the completion flag
    // and coins are cleared.
    LevelResult result = MainModel::levelResult.value_or(LevelResult{});
    result.isComplete = false;
    result.oldCoin = MainModel::totalCoin;
    result.coin = 0;
    result.mapLevel = level;
    MainModel::levelResult = result;
    TrackingManager::FailLevel(level);
}

void GameController::QuitLevel() {
    // Cleared before the menu opens, so it finds no result to present.
    MainModel::levelResult.reset();
    OpenMainMenu();
}

void GameController::UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Raise(y); }
void GameController::ZoomCamera(float ratio, float time) { zoomCameraEvent.Raise(ratio, time); }
void GameController::ActiveMagnet() { activeMagnetEvent.Raise(); }
void GameController::ShakeCamera() { shakeCameraEvent.Raise(); }
void GameController::UpdateCameraTarget(engine::Transform& target) { updateCameraTargetEvent.Raise(target); }

void GameController::UpdateKeyTreasure(int value) {
    // Only the level's own count changes; the stored quantity is settled by CompleteLevel.
    MainModel::levelTreasureKeys = MainModel::AddClamped(MainModel::levelTreasureKeys, value);
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys);
}

void GameController::ShowSkipLevel(bool active) { showSkipLevelEvent.Raise(active); }
void GameController::LockSwapPlayer(bool locked) { lockSwapPlayerEvent.Raise(locked); }
void GameController::ShowLevelGuide(const std::string& text) { showLevelGuideEvent.Raise(text); }
void GameController::ShowStory(const std::vector<StoryInfo>& story) { showStoryEvent.Raise(story); }
void GameController::FinishStory() { finishStoryEvent.Raise(); }

// Handlers are dropped along with the events' listeners list, so components must subscribe again
// to hear anything. Any new event needs its line here. Counters in MainModel are left alone.
void GameController::ResetEvents() {
    coinRatio = 1;
    loadMapEvent.Clear();
    initUIEvent.Clear();
    updatePointEvent.Clear();
    levelLoadedEvent.Clear();
    readyEvent.Clear();
    updateHealthEvent.Clear();
    ballHurtEvent.Clear();
    reviveEvent.Clear();
    loadSavePointEvent.Clear();
    stopPlayerEvent.Clear();
    resumePlayerEvent.Clear();
    finishEvent.Clear();
    finishLevelEvent.Clear();
    triggerEvent.Clear();
    keyPickupEvent.Clear();
    keyActiveEvent.Clear();
    updateTreasureKeyEvent.Clear();
    activeMagnetEvent.Clear();
    zoomCameraEvent.Clear();
    shakeCameraEvent.Clear();
    updateCameraTargetEvent.Clear();
    updateTargetYCameraEvent.Clear();
    showSkipLevelEvent.Clear();
    lockSwapPlayerEvent.Clear();
    showLevelGuideEvent.Clear();
    showStoryEvent.Clear();
    finishStoryEvent.Clear();
}

}  // namespace velspan
