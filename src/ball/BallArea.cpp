/*
 * Registers the ball's drawer and components with the game registry, along with a reset that
 * empties the shared input actions and zeroes the finish counters.
 */
#include "ball/BallArea.hpp"

#include "ball/CameraMovement.hpp"
#include "ball/CharacterController2D.hpp"
#include "ball/EffectDead.hpp"
#include "ball/InputController.hpp"
#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "ball/art/BallDrawer.hpp"
#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterBallArea(GameRegistry& registry) {
    registry.Drawer<BallDrawer>("ball", registry.Looks());
    registry.Component<Player>("Player");
    registry.Component<PlayerChild>("PlayerChild");
    registry.Component<CharacterController2D>("CharacterController2D");
    registry.Component<InputController>("InputController");
    registry.Component<CameraMovement>("CameraMovement");
    registry.Component<EffectDead>("EffectDead");
    registry.Component<EffectJump>("EffectJump");

    // The input bus and the win's shared counters start each process afresh.
    registry.Reset([] {
        // These members are static, so destroying the objects that use them does not by itself
        // empty them.
        InputController::instance = nullptr;
        InputController::leftAction.Clear();
        InputController::rightAction.Clear();
        InputController::jumpAction.Clear();
        InputController::releaseMove.Clear();
        InputController::switchAction.Clear();
        // Both counters are shared by the balls and not tied to one of them, so they go back to 0
        // here.
        Player::s_finishAnimIndex = 0;
        Player::s_readyFinishCounter = 0;
    });
}

}  // namespace velspan
