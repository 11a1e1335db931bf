#include "objects/MonsterKill.hpp"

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
            clone->GetTransform().SetLocalPosition(self.GetTransform().GetLocalPosition());
            clone->SetActive(true);
            runtime->Destroy(clone, EFFECT_LIFETIME);
        }
    }
    runtime->Destroy(&self);
}

}  // namespace velspan::MonsterKill
