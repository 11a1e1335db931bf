#pragma once

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace velspan {

class CharacterController2D;
class Player;

// How this area's level objects recognise a ball and reach it, in one place.
namespace BallLink {

// The standard contact test: the collider's object is tagged "Player".
bool IsTaggedPlayer(const engine::Collider2D& other);
// The tag test, then the Player on the collider's own object (null when either fails).
Player* TaggedPlayer(const engine::Collider2D& other);
// The carrier test: the collider's object carries a PlayerChild and the collider is that ball's
// movement collider. Any other collider of the ball, and everything else, gives null.
Player* CarriedPlayer(const engine::Collider2D& other);

CharacterController2D* Controller(Player& player);
engine::Rigidbody2D* Body(Player& player);

// The damage rule: the level's shared health drops by damage (the hub drops it while the ball is
// immune or dead).
void Hurt(int damage);

}  // namespace BallLink
}  // namespace velspan
