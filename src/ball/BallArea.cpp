#include "ball/BallArea.hpp"

#include "ball/CameraMovement.hpp"
#include "ball/CharacterController2D.hpp"
#include "ball/EffectDead.hpp"
#include "ball/InputController.hpp"
#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameRegistry.hpp"

namespace velspan {

void RegisterBallArea(GameRegistry& registry) {
    registry.Component<Player>("Player");
    registry.Component<PlayerChild>("PlayerChild");
    registry.Component<CharacterController2D>("CharacterController2D");
    registry.Component<InputController>("InputController");
    registry.Component<CameraMovement>("CameraMovement");
    registry.Component<EffectDead>("EffectDead");
    registry.Component<EffectJump>("EffectJump");
}

}  // namespace velspan
