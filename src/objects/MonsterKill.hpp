#pragma once

namespace engine {
class Collider2D;
class Component;
class Object;
}  // namespace engine

namespace velspan {

// The steps every killable monster shares when it dies: the kill sound, switching off what still
// touches balls, and the ending that leaves the death effect where the monster was.
namespace MonsterKill {

// Hearing distance of the monsters' sounds, world units.
inline constexpr float SOUND_DISTANCE = 10;
// A death effect clone removes itself after this long (its animation is shorter).
inline constexpr float EFFECT_LIFETIME = 1.5f;

// "ball-hurt-enemi" once at the monster's world position.
void PlayKillSound(const engine::Component& monster);
// Switches off the point effector and the first collider on the monster's own object.
void SwitchOffContacts(engine::Object& monster);
// Clones effectDead under the monster's parent at the monster's local position, shows it, and
// destroys the monster's object (at the end of this frame).
void Finish(engine::Component& monster, const engine::Object* effectDead);
// Whether a ball already touches the weak spot's first collider (on weakSpot itself). A ball
// dropping onto the head reaches the body in the same step, in the engine's order: a body that
// asks this first lets the stomp win over the bite. The ball counts as the circle its bounds
// hold, so a ball beside the head, level with the body, does not touch it.
bool TouchesWeakSpot(const engine::Object* weakSpot, const engine::Collider2D& ball);

}  // namespace MonsterKill

}  // namespace velspan

#include "engine/scene/Object.hpp"

namespace velspan {

// The monster a weak spot or side trigger belongs to: on the child's parent, or further up when
// the hurting part hangs below a moving piece of the monster (the spider under its body).
template <class T>
T* FindMonsterAbove(const engine::Object& child) {
    for (engine::Object* o = child.GetParent(); o; o = o->GetParent())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace velspan
