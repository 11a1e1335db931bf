/*
 * Marks a ball entering the wind column as jumping, and fits the column, wind art and effector to
 * one height.
 */
#include "objects/ObjectFan.hpp"

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/BuoyancyEffector2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectFan::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = ObjectRules::BallOf(other);
    if (!player) return;
    if (CharacterController2D* controller = player->m_controller.Get()) controller->FakeJump();
}

// Half the height as offset keeps the column's base at its local origin. For m_height 5 the column
// spans 0 to 5, the art's y scale is 0.7 and the surface level is 6.
void ObjectFan::UpdateHeight() {
    if (auto* column = m_collider.Get()) {
        column->SetSize({column->GetSize().x, m_height});
        column->SetOffset({0, m_height * 0.5f});
    }
    if (auto* wind = m_wind.Get()) {
        engine::Vector3 scale = wind->GetTransform().GetLocalScale();
        wind->GetTransform().SetLocalScale({scale.x, 0.2f + 0.1f * m_height, 1});
    }
    if (auto* effector = m_effector.Get()) effector->SetSurfaceLevel(m_height + 1);
}

}  // namespace velspan
