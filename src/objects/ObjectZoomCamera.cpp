/*
 * Asks for a camera zoom when the zone goes from no ball to one and for the way back when it
 * returns to none, using the list of ball objects inside to tell these changes from a second ball
 * coming or going.
 */
#include "objects/ObjectZoomCamera.hpp"

#include <algorithm>

#include "ball/Player.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectZoomCamera::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* ball = ObjectRules::BallOf(other);
    if (!ball) return;
    engine::Object* o = &ball->GetObject();
    // The ball's object is listed once, so several colliders of one ball do not count as several
    // balls.
    if (std::any_of(m_players.begin(), m_players.end(), [o](const auto& h) { return h.Get() == o; })) return;
    m_players.emplace_back(o);
    if (m_players.size() == 1) GameController::ZoomCamera(m_ratio, m_time);
}

void ObjectZoomCamera::OnTriggerExit2D(engine::Collider2D& other) {
    Player* ball = ObjectRules::BallOf(other);
    if (!ball) return;
    engine::Object* o = &ball->GetObject();
    auto it = std::find_if(m_players.begin(), m_players.end(), [o](const auto& h) { return h.Get() == o; });
    if (it == m_players.end()) return;
    m_players.erase(it);
    if (m_players.empty()) GameController::ZoomCamera(-1, m_time);
}

}  // namespace velspan
