/*
 * Moves a ball under a carrier object and back, switching its body's interpolation to match.
 * TakeIn and LetGo should get the same setInterpolation value, or the body keeps the wrong mode.
 */
#include "objects/CarrierRule.hpp"

#include "ball/Player.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/BallLink.hpp"

namespace velspan::CarrierRule {

bool TakeIn(Player& player, engine::Object& carrier, bool setInterpolation) {
    engine::Object& ball = player.GetObject();
    // Repeated contacts end here, so the caller gets true just once per ride and can count on it.
    if (ball.GetParent() == &carrier) return false;
    ball.SetParent(&carrier, true);
    if (setInterpolation) {
        if (engine::Rigidbody2D* body = BallLink::Body(player))
            body->SetInterpolation(engine::RigidbodyInterpolation2D::None);
    }
    return true;
}

void LetGo(Player& player, bool setInterpolation) {
    player.Reset();
    if (setInterpolation) {
        if (engine::Rigidbody2D* body = BallLink::Body(player))
            body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    }
}

}  // namespace velspan::CarrierRule
