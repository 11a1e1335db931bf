#pragma once

namespace engine {
class Object;
}

namespace velspan {

class Player;

// Platforms that carry a ball make it a child of a moving object and give it back afterwards.
namespace CarrierRule {

// Makes the ball a child of carrier (world position kept) unless it already is; with
// setInterpolation the ball's body stops interpolating. Returns whether it was taken in now.
bool TakeIn(Player& player, engine::Object& carrier, bool setInterpolation = true);
// Player::Reset (back under its normal parent) and, with setInterpolation, interpolation on.
void LetGo(Player& player, bool setInterpolation = true);

}  // namespace CarrierRule
}  // namespace velspan
