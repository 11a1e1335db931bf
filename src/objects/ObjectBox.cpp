#include "objects/ObjectBox.hpp"

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectBox::OnDestroy() {
    auto heard = std::move(m_heard);
    for (auto& controller : heard) StopHearing(controller.Get());
}

void ObjectBox::Hear(CharacterController2D* controller) {
    if (!controller) return;
    StopHearing(controller);  // heard once
    controller->moveEvent.Add(this, &ObjectBox::OnPlayerMove);
    m_heard.emplace_back(controller);
}

void ObjectBox::StopHearing(CharacterController2D* controller) {
    std::erase_if(m_heard, [controller](auto& h) { return !h || h.Get() == controller; });
    if (controller) controller->moveEvent.Remove(this, &ObjectBox::OnPlayerMove);
}

void ObjectBox::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = ObjectRules::CarriedBall(other);
    if (!player || player->GetObject().GetParent() == &GetObject()) return;
    ObjectRules::TakeOnCarrier(*player, GetObject());
    ++m_counter;
    Hear(player->m_controller.Get());
}

void ObjectBox::OnTriggerExit2D(engine::Collider2D& other) {
    Player* player = ObjectRules::CarriedBall(other);
    if (!player) return;
    ObjectRules::LetGoOfCarrier(*player);
    --m_counter;
    // Every leaving ball stops being heard, not only the last one: a ball that left first would
    // otherwise slide the box whenever it walked into a wall anywhere in the level.
    StopHearing(player->m_controller.Get());
}

void ObjectBox::OnPlayerMove(int direction, const std::string& tag, engine::Transform& sender) {
    if (tag.empty()) return;  // nothing ahead of the ball, or the ball in the air
    if (sender.GetParent() != &GetTransform()) return;  // only a ball riding this box pushes it
    engine::Rigidbody2D* body = m_rigidbody.Get();
    engine::Transform& moved = body ? body->GetTransform() : GetTransform();
    const engine::Vector3 ballPosition = sender.GetPosition();
    // The box's local left axis, mirrored with the box: a piece with x scale -1 slides away from
    // the ball that pushes it.
    const float mirror = moved.GetLossyScale().x < 0 ? -1.0f : 1.0f;
    const engine::Vector2 step =
        moved.TransformDirection({-mirror * static_cast<float>(direction) * engine::Time::DeltaTime() * PUSH_SPEED, 0});
    moved.Translate({step.x, step.y, 0});
    sender.SetPosition(ballPosition);
}

}  // namespace velspan
