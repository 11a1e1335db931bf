/*
 * Takes a point when a ball of the matching colour enters. The touch plays the sound, hides the
 * looks, starts the icon and the burst, and sets m_stop; CountPoint then waits, adds the point and
 * destroys the star.
 */
#include "objects/ObjectStar.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"

namespace velspan {

void ObjectStar::Start() {
    m_stop = false;
}

void ObjectStar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !ObjectRules::BallOfColour(other, playerType)) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    engine::Object& star = GetObject();
    for (int i : {1, 2})
        if (engine::Object* look = star.GetChild(i)) look->SetActive(false);
    if (GamePlayScene* scene = ObjectRules::FindGamePlayScene()) scene->MovePoint(GetTransform().GetPosition(), playerType);
    // The star stays in the scene during the wait, so this keeps a second touch from counting
    // another point.
    m_stop = true;
    ObjectRules::RunPickupEffect(star, m_effect.Get());
    StartSequence(CountPoint());
}

engine::Sequence ObjectStar::CountPoint() {
    co_await engine::WaitSeconds{POINT_DELAY};
    GameController::UpdatePoint(1, playerType);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan
