/*
 * Hands the dialogue to GameController at the first touch by a ball that has a Player component,
 * then destroys its own object.
 */
#include "objects/ObjectStory.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectStory::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_used || !ObjectRules::BallOf(other)) return;
    m_used = true;
    GameController::ShowStory(m_sotry);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan
