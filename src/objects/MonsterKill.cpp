/*
 * Holds the shared steps of a monster's death as free functions that keep no state of their own.
 * Callers pass in the monster, and the component lookups and the runtime are checked for null, so
 * a monster without an effector, collider or death effect still goes through the rest.
 */
#include "objects/MonsterKill.hpp"

#include <algorithm>
#include <cmath>

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PointEffector2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace velspan::MonsterKill {

void PlayKillSound(const engine::Component& monster) {
    const engine::Vector3 at = monster.GetTransform().GetPosition();
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HURT_ENEMI, SOUND_DISTANCE, false, {at.x, at.y});
}

void SwitchOffContacts(engine::Object& monster) {
    if (auto* effector = monster.GetComponent<engine::PointEffector2D>()) effector->SetEnabled(false);
    if (auto* collider = monster.GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void Finish(engine::Component& monster, const engine::Object* effectDead) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    engine::Object& self = monster.GetObject();
    if (self.IsPendingDestroy()) return;  // the ending runs once
    if (effectDead) {
        if (engine::Object* clone = runtime->Instantiate(*effectDead, self.GetParent())) {
            // The clone hangs under the same parent as the monster, so copying the local position
            // puts both at the same world point.
            clone->GetTransform().SetLocalPosition(self.GetTransform().GetLocalPosition());
            clone->SetActive(true);
            runtime->Destroy(clone, EFFECT_LIFETIME);
        }
    }
    runtime->Destroy(&self);
}

// Measures from the ball's centre to the nearest point of the spot's bounds. With half sizes 1 and
// 0.5 and a ball of radius 0.5 offset by (1.3, 0.8), dx and dy are 0.3 and 0.18 < 0.25 touches; at
// (1.4, 0.9) the sum is 0.32 and misses, although the bounding boxes overlap.
bool TouchesWeakSpot(const engine::Object* weakSpot, const engine::Collider2D& ball) {
    if (!weakSpot || !weakSpot->IsActiveInHierarchy()) return false;
    const auto* spot = weakSpot->GetComponent<engine::Collider2D>();
    if (!spot || !spot->IsEnabled()) return false;
    const engine::Bounds box = spot->GetBounds();
    const engine::Bounds round = ball.GetBounds();
    const float radius = std::min(round.Extents().x, round.Extents().y);
    const float dx = std::max(std::fabs(round.center.x - box.center.x) - box.Extents().x, 0.0f);
    const float dy = std::max(std::fabs(round.center.y - box.center.y) - box.Extents().y, 0.0f);
    return dx * dx + dy * dy < radius * radius;
}

}  // namespace velspan::MonsterKill
