/*
 * Balls that enter the trigger are listed in m_players, and while the list has entries the left
 * and right input shifts m_target within the rail. The input handlers never touch the body:
 * LateUpdate eases it toward m_target and turns the wheels by the distance covered in that frame.
 * ObjectCar shares no state with the cart; it keeps two local end points and stretches a line
 * sprite between them.
 */
#include "objects/ObjectCarTruckle.hpp"

#include <algorithm>
#include <cmath>

#include "ball/CharacterController2D.hpp"
#include "ball/InputController.hpp"
#include "ball/Player.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectCarTruckle::Start() {
    if (engine::Object* body = m_truckle.Get()) m_startPos = body->GetTransform().GetLocalPosition();
    m_target = m_startPos;
    m_players.clear();
}

void ObjectCarTruckle::OnDestroy() { m_input.Clear(); }

void ObjectCarTruckle::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = ObjectRules::CarriedBall(other);
    // A ball already parented to this cart is skipped, so it is not listed a second time.
    if (!player || player->GetObject().GetParent() == &GetObject()) return;
    m_players.emplace_back(player);
    ObjectRules::TakeOnCarrier(*player, GetObject(), false);
    if (CharacterController2D* controller = player->m_controller.Get()) {
        controller->LockMove();
        controller->UnFreezeX();
    }
    // With two balls aboard, a second pair of handlers would move the target 0.2 per input step
    // instead of 0.1.
    m_input.Clear();  // attached once
    m_input.Add(InputController::leftAction, this, &ObjectCarTruckle::OnMoveLeft);
    m_input.Add(InputController::rightAction, this, &ObjectCarTruckle::OnMoveRight);
}

void ObjectCarTruckle::OnTriggerExit2D(engine::Collider2D& other) {
    Player* player = ObjectRules::CarriedBall(other);
    if (!player) return;
    // Entries whose ball no longer exists go too, or they would keep the list from becoming empty
    // and the input attached.
    std::erase_if(m_players, [player](auto& h) { return !h || h.Get() == player; });
    player->Reset();
    if (CharacterController2D* controller = player->m_controller.Get()) controller->FreezeX();
    if (m_players.empty()) m_input.Clear();
}

void ObjectCarTruckle::OnMoveLeft(PlayerType /*playerType*/) {
    m_target.x -= STEP;
    Clamp();
}

void ObjectCarTruckle::OnMoveRight(PlayerType /*playerType*/) {
    m_target.x += STEP;
    Clamp();
}

void ObjectCarTruckle::Clamp() {
    const float railWidth = m_line ? m_line->GetWidth() : 0.0f;
    if (m_target.x < m_startPos.x) m_target = m_startPos;
    // On a rail 10 wide the travel is 10 - 2.3 = 7.7, so a body that starts at x = 1 has its
    // target held between 1 and 8.7.
    if (m_target.x > m_startPos.x + (railWidth - RAIL_MARGIN)) m_target = m_startPos + engine::Vector3{railWidth - RAIL_MARGIN, 0, 0};
}

void ObjectCarTruckle::LateUpdate() {
    engine::Object* body = m_truckle.Get();
    if (!body) return;
    const bool driven = std::any_of(m_players.begin(), m_players.end(), [](auto& h) {
        CharacterController2D* controller = h ? h->m_controller.Get() : nullptr;
        return controller && controller->m_active;
    });
    if (!driven) return;
    engine::Transform& t = body->GetTransform();
    const engine::Vector3 from = t.GetLocalPosition();
    m_lastPosX = from.x;
    // With the target 1 unit away the body moves 0.05 in this frame and 0.0475 in the next, so it
    // slows as it nears the target.
    t.SetLocalPosition(from + (m_target - from) * EASE);
    const float dx = t.GetLocalPosition().x - m_lastPosX;
    for (auto* wheel : {m_wheelLeft.Get(), m_wheelRight.Get()}) {
        if (!wheel) continue;
        const float z = wheel->GetTransform().GetLocalRotation();
        // The z terms cancel, which leaves a turn of -WHEEL_TURN * EASE * dx, or -100 degrees per
        // unit: a move of 0.05 to the right turns the wheel by -5 degrees.
        wheel->GetTransform().SetLocalRotation(z + ((z - WHEEL_TURN * dx) - z) * EASE);
    }
}

void ObjectCar::InitPoint() {
    if (auto* start = m_startPointObj.Get()) {
        auto p = start->GetTransform().GetLocalPosition();
        m_startPoint = {p.x, p.y};
    }
    if (auto* end = m_endPointObj.Get()) {
        auto p = end->GetTransform().GetLocalPosition();
        m_endPoint = {p.x, p.y};
    }
}

engine::Vector2 ObjectCar::GetStartPoint() const {
    if (!m_startPointObj) return {};
    auto p = m_startPointObj->GetTransform().GetPosition();
    return {p.x, p.y};
}

engine::Vector2 ObjectCar::GetEndPoint() const {
    if (!m_endPointObj) return {};
    auto p = m_endPointObj->GetTransform().GetPosition();
    return {p.x, p.y};
}

void ObjectCar::UpdatePos(engine::Vector2 startPos, engine::Vector2 endPos) {
    // The arguments are world positions, while UpdateLine writes local ones, so both are converted
    // first.
    m_startPoint = GetTransform().InverseTransformPoint(startPos);
    m_endPoint = GetTransform().InverseTransformPoint(endPos);
    UpdateLine();
}

void ObjectCar::UpdateLine() {
    if (auto* start = m_startPointObj.Get()) start->GetTransform().SetLocalPosition({m_startPoint.x, m_startPoint.y, 0});
    if (auto* end = m_endPointObj.Get()) end->GetTransform().SetLocalPosition({m_endPoint.x, m_endPoint.y, 0});
    engine::SpriteRenderer* line = m_line.Get();
    if (!line) return;
    line->GetTransform().SetLocalPosition({m_startPoint.x, m_startPoint.y, 0});
    const engine::Vector2 delta = m_endPoint - m_startPoint;
    const float distance = delta.Length();
    line->SetWidth(distance);
    // The factor turns radians into degrees. A delta of (3, 4) gives a width of 5 and an angle of
    // about 53.13; points that coincide give angle 0.
    const float angle = distance > 1e-5f ? std::atan2(delta.y, delta.x) * 57.29578f : 0.0f;
    line->GetTransform().SetLocalRotation(angle);
}

}  // namespace velspan
