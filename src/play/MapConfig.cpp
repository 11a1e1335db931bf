/*
 * Publishes a level's settings when it starts, then times the skip button with a chain of
 * sequences, in which each waits, switches the button and may start the next.
 */
#include "play/MapConfig.hpp"

#include "play/GameController.hpp"

namespace velspan {

void MapConfig::Start() {
    maxCameraRatio = maxScaleCamera;
    if (m_waitFirstTimeSkip >= 0) StartSequence(ShowSkip());
    else GameController::ShowSkipLevel(true);
    GameController::LockSwapPlayer(m_lockSwapPlayer);
    GameController::ShowLevelGuide(m_message);
}

engine::Sequence MapConfig::ShowSkip() {
    co_await engine::WaitSeconds{m_waitFirstTimeSkip};
    GameController::ShowSkipLevel(true);
    if (m_visibleTimeSkip >= 0) StartSequence(HideSkip());
}

engine::Sequence MapConfig::HideSkip() {
    co_await engine::WaitSeconds{m_visibleTimeSkip};
    GameController::ShowSkipLevel(false);
    StartSequence(AgainSkip());
}

engine::Sequence MapConfig::AgainSkip() {
    co_await engine::WaitSeconds{m_waitAfterFirstTimeSkip};
    GameController::ShowSkipLevel(true);
    // HideSkip and AgainSkip start each other in turn: with a first wait of 20, 5 visible and 10
    // hidden, the button shows at 20 s, hides at 25 and shows at 35.
    if (m_visibleTimeSkip >= 0) StartSequence(HideSkip());
}

}  // namespace velspan
