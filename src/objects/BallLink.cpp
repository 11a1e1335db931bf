/*
 * Gets from a touched collider to the ball behind it, either by tag or through a PlayerChild link,
 * and from the ball to its controller and rigidbody. Lookups that fail return null, so callers
 * must check the result before use.
 */
#include "objects/BallLink.hpp"

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameConstant.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "play/GameController.hpp"

namespace velspan::BallLink {

bool IsTaggedPlayer(const engine::Collider2D& other) {
    return other.GetObject().CompareTag(GameConstant::TAG_PLAYER);
}

Player* TaggedPlayer(const engine::Collider2D& other) {
    if (!IsTaggedPlayer(other)) return nullptr;
    return other.GetObject().GetComponent<Player>();
}

Player* CarriedPlayer(const engine::Collider2D& other) {
    auto* child = other.GetObject().GetComponent<PlayerChild>();
    if (!child) return nullptr;
    Player* player = child->player.Get();
    if (!player) return nullptr;
    CharacterController2D* controller = Controller(*player);
    // Comparing addresses admits one collider per ball. If a ball has three colliders, its others
    // give null, and a carrier does not react to the same ball several times.
    if (!controller || controller->m_collider.Get() != &other) return nullptr;
    return player;
}

CharacterController2D* Controller(Player& player) { return player.m_controller.Get(); }

engine::Rigidbody2D* Body(Player& player) {
    CharacterController2D* controller = Controller(player);
    return controller ? controller->m_rigidbody2D.Get() : nullptr;
}

// UpdateHealth takes a change, not an amount of damage, hence the sign: Hurt(1) passes -1.
void Hurt(int damage) { GameController::UpdateHealth(-damage); }

}  // namespace velspan::BallLink
