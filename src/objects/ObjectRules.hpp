#pragma once
#include <string>
#include <vector>

#include "core/PlayerType.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace velspan {

class GamePlayScene;
class Player;

// The rules the level objects share, written once: how a touching collider is recognised as a
// ball, how carriers take a ball and let it go, the path mover, the pickup burst, looping sounds
// and the damage rule. Every object family of src/objects builds on these; keep them stable.
namespace ObjectRules {

// Hearing distances of positional sounds, world units.
inline constexpr float SOUND_DISTANCE_FAR = 10;   // homes, doors, lifts, trapped balls, monsters
inline constexpr float SOUND_DISTANCE_NEAR = 5;   // levers, clouds, check points, springs, key pickup

// Contact tests. A collider is a ball when its own object is tagged "Player".
bool IsBall(const engine::Collider2D& other);
// The ball's Player on that object (tag "Player" first); nullptr for anything else.
Player* BallOf(const engine::Collider2D& other);
// The same, only for a ball of the given colour.
Player* BallOfColour(const engine::Collider2D& other, PlayerType colour);
// Carrier test: the collider is a ball's movement collider (its object carries a PlayerChild
// whose ball's controller moves with this very collider); nullptr for every other collider.
Player* CarriedBall(const engine::Collider2D& other);

// Carrier rule. Take: the ball hangs under carrier keeping its world position (nothing when it
// already does), its body no longer interpolates unless keepInterpolation. Let go: the ball goes
// back under its own parent (Player::Reset) and interpolates again unless keepInterpolation.
void TakeOnCarrier(Player& ball, engine::Object& carrier, bool keepInterpolation = false);
void LetGoOfCarrier(Player& ball, bool keepInterpolation = false);

// Path mover: places moved at the first point and runs it through the points in moveTime
// seconds, linear, forth and back for ever. An empty path leaves it standing (dead handle).
engine::TweenHandle StartPathMover(engine::Object& moved, const std::vector<engine::Vector3>& path, float moveTime);

// Pickup burst: the hidden effect object moves under the pickup's parent (its local rotation
// and scale values kept) at the pickup's world position, shows, and destroys itself at the
// first completion of any animation on its skeleton (at once when it has none).
void RunPickupEffect(engine::Object& pickup, engine::Object* effect);

// Damage rule: a hazard's hit of n takes n off the level's health (the hub ignores it while the
// pair is dead or immune).
void Hurt(int healthReduce);

// The gameplay scene's controller, looked up at each use; nullptr in scenes without one.
GamePlayScene* FindGamePlayScene();

}  // namespace ObjectRules

// A looping positional sound owned by one object: a new loop starts only while no live one is
// held, and Stop ends it. The handle compares to none once the sound object is gone.
class LoopingSound {
public:
    void Start(const std::string& clip, float distance, engine::Vector3 position);
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(m_sound); }

private:
    engine::Handle<engine::Object> m_sound;
};

}  // namespace velspan
