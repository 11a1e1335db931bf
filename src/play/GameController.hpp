#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/PlayerType.hpp"
#include "core/StoryInfo.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Math.hpp"

namespace engine {
class Transform;
}

namespace velspan {

// The static hub of one level run in the gameplay scene. Level objects, the balls, the pad, the
// panels and the ad service call its operations; each changes the level counters in MainModel
// and raises the events the gameplay components hear. It also runs the run's life cycle (start,
// death and revive, finish and completion, failure, quit) and carries the trigger channel that
// links switches, plates, receivers and keys to the mechanisms reacting to them.
// Main thread only; every handler has run when an operation returns.
class GameController {
public:
    GameController() = delete;

    // Coin units one collected coin adds to the level's count: 1 from each Init, the in-level
    // chest sets its multiplier. Not persisted.
    static inline int coinRatio = 1;

    // Level start.
    static inline engine::Event<> loadMapEvent;
    static inline engine::Event<int> initUIEvent;                                  // all stars of the level
    static inline engine::Event<int, int, PlayerType> updatePointEvent;            // left in all, left of the colour, colour
    static inline engine::Event<> levelLoadedEvent;
    static inline engine::Event<> readyEvent;                                      // the intro has ended: input starts
    // Health, death and revive.
    static inline engine::Event<float> updateHealthEvent;                          // health / 100
    static inline engine::Event<bool> ballHurtEvent;                               // health is 0 or below
    static inline engine::Event<int> reviveEvent;                                  // countdown seconds
    static inline engine::Event<PlayerType, engine::Vector2> loadSavePointEvent;
    static inline engine::Event<bool> stopPlayerEvent;                             // isFinish
    static inline engine::Event<> resumePlayerEvent;
    // Finish.
    static inline engine::Event<engine::Vector2, PlayerType> finishEvent;          // a home's finish point
    static inline engine::Event<> finishLevelEvent;
    // Triggers and keys.
    static inline engine::Event<const std::string&, bool> triggerEvent;            // key, state
    static inline engine::Event<int> keyPickupEvent;                               // door keys held
    static inline engine::Event<const std::string&, engine::Vector2> keyActiveEvent;  // key, door position
    static inline engine::Event<int> updateTreasureKeyEvent;                       // level treasure keys
    static inline engine::Event<> activeMagnetEvent;
    // Camera.
    static inline engine::Event<float, float> zoomCameraEvent;                     // ratio (< 0: back), seconds
    static inline engine::Event<> shakeCameraEvent;
    static inline engine::Event<engine::Transform&> updateCameraTargetEvent;       // the newly driven ball
    static inline engine::Event<float> updateTargetYCameraEvent;                   // ground y of the driven ball
    // Level settings and story.
    static inline engine::Event<bool> showSkipLevelEvent;
    static inline engine::Event<bool> lockSwapPlayerEvent;
    static inline engine::Event<const std::string&> showLevelGuideEvent;
    static inline engine::Event<const std::vector<StoryInfo>&> showStoryEvent;
    static inline engine::Event<> finishStoryEvent;

    /// Starts a level run: resets the counters, fills the health bar, has the level built
    /// (loadMapEvent, inside which LevelReady runs), shows the treasure keys, coinRatio = 1.
    static void Init();
    /// Counts the stars of each colour and announces the built level.
    static void LevelReady();
    static void Ready();
    static void UpdatePoint(int value, PlayerType playerType);
    static void UpdateCoin(int value);
    /// A hazard's change (negative hurts); ignored while dead, with no ball, or within immunity.
    static void UpdateHealth(int heath);
    static void Finish(engine::Vector3 finishPoint, PlayerType playerType);
    /// Once per run: the finish flag, finishLevelEvent, then stopPlayerEvent(false).
    static void FinishLevel();
    static void SavePoint(engine::Vector2 position, PlayerType playerType);
    /// After a death: stops the balls, then spends a heart and revives, or offers the revive.
    static void RestartLevel();
    /// Both balls back at their save points with full health; nothing else is reset.
    static void Rivive();
    static void ResumePlayer();
    static void StopPlayer(bool isFinish);
    static void DoTrigger(const std::string& key, bool state);
    static void PickupKey(const std::string& key);
    static void ActiveKey(const std::string& key, engine::Vector2 position);
    static void RemoveKey(const std::string& key);
    /// Once per run: credits the level (coins x5, treasure keys), records the result, saves, then
    /// the main menu or, below the remote "NOT_BACK_TO_MAIN" bound, the next level at once.
    static void CompleteLevel();
    /// Records a failure; the caller leaves the scene.
    static void FailLevel();
    /// No result; back to the main menu. Nothing of the level is credited.
    static void QuitLevel();
    static void UpdateTargetYCamera(float y);
    static void ZoomCamera(float ratio, float time);
    static void ActiveMagnet();
    static void ShakeCamera();
    static void UpdateCameraTarget(engine::Transform& target);
    static void UpdateKeyTreasure(int value);
    static void ShowSkipLevel(bool active);
    static void LockSwapPlayer(bool locked);
    static void ShowLevelGuide(const std::string& text);
    static void ShowStory(const std::vector<StoryInfo>& story);
    static void FinishStory();

    /// Empties every event, coinRatio back to 1 (tests).
    static void ResetEvents();
};

}  // namespace velspan
