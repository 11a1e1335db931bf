/*
 * Turns bus orders into velocity on a rigid body and works out on each fixed step whether that
 * body rests on something. Move and Jump write the velocity; FixedUpdate reads it back through
 * VyGate to decide when to cast for ground and when a jump's flag ends. m_isGrounded, m_jumping
 * and m_lockGround tie the two sides together: a jump needs ground and no jump under way, and
 * FixedUpdate looks for ground only while neither a jump nor a lock is on.
 */
#include "ball/CharacterController2D.hpp"

#include <cmath>

#include "ball/InputController.hpp"
#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "play/GameController.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace C = GameConstant;
using engine::RigidbodyConstraints2D;

// Scales vy to a whole number, rounding down: 1.00005 gives 10000 and -0.00005 gives -1. A test
// for <= 10000 therefore passes for vy up to just under 1.0001.
double CharacterController2D::VyGate(float vy) {
    // The product is taken in float, as the levels were tuned with.
    return std::floor(static_cast<double>(vy * 10000.0f));
}

void CharacterController2D::Awake() {
    Subscribe(InputController::leftAction, this, &CharacterController2D::OnMoveLeft);
    Subscribe(InputController::rightAction, this, &CharacterController2D::OnMoveRight);
    Subscribe(InputController::jumpAction, this, &CharacterController2D::OnJump);
    Subscribe(InputController::releaseMove, this, &CharacterController2D::OnReleaseMove);
    Subscribe(InputController::switchAction, this, &CharacterController2D::OnSwitch);
    Subscribe(GameController::stopPlayerEvent, this, &CharacterController2D::Stop);
    Subscribe(GameController::resumePlayerEvent, this, &CharacterController2D::Resume);
    m_keepMove = false;
    // Without a Player on the same object the colour stays at its default, Red.
    if (Player* player = GetObject().GetComponent<Player>()) m_playerType = player->playerType;
    m_active = false;
}

void CharacterController2D::FixedUpdate() {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    // While stopped, the flags keep their last values and no ground or fall event is raised from
    // here.
    if (m_stop || !body) return;
    if (!m_lockGround && !m_jumping) {
        // Rising faster than about 1 unit/s skips the cast and leaves m_isGrounded as it was.
        if (VyGate(body->GetVelocity().y) <= 10000) CheckGrounded();
    }
    if (m_isGrounded) return;
    // The jump flag ends when vy drops below 1 or the ball is more than 0.1 from its take-off
    // height. A jump from y = 3 at vy = 20 clears it just past y = 3.1; the gate above then still
    // holds off the cast until the rise has slowed to about 1.
    if (VyGate(body->GetVelocity().y) < 10000) {
        m_jumping = false;
    } else if (std::fabs(body->GetPosition().y - m_lastJumpY) > JUMP_CLEAR) {
        m_jumping = false;
    }
    // Raised on every airborne step below -0.1, not once per fall.
    if (body->GetVelocity().y < FALL_SPEED) fallEvent.Raise();
}

// Sweeps a box of the collider's size 0.2 down and raises groundEvent with the result on every
// call, changed or not. With no hit the tag is empty.
void CharacterController2D::CheckGrounded() {
    m_isGrounded = false;
    std::string tag;
    engine::Collider2D* collider = m_collider.Get();
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    if (collider && body && world) {
        const engine::Bounds bounds = collider->GetBounds();
        auto hit = world->BoxCast(bounds.center, bounds.size, 0, {0, -1}, GROUND_CAST, m_groundLayer);
        if (hit && hit->collider) {
            tag = hit->collider->GetObject().GetTag();
            const bool soft = tag == C::TAG_CLOUD || tag == C::TAG_ELEVATOR || tag == C::TAG_PRESS;
            // These three surfaces don't count as ground while vy is 1 or more, so a ball rising
            // through one isn't caught by it. The event still carries their tag, with false.
            if (!(soft && VyGate(body->GetVelocity().y) >= 10000)) {
                m_isGrounded = true;
                if (tag == C::TAG_GROUND) {
                    // Each colour has its own save point, overwritten on every check that finds
                    // this tag; other surfaces leave the last one in place.
                    const engine::Vector3 p = GetTransform().GetPosition();
                    (m_playerType == PlayerType::Blue ? MainModel::savePointBlue : MainModel::savePointRed) = {p.x, p.y};
                }
            }
        }
    }
    if (m_isGrounded && m_active && body) GameController::updateTargetYCameraEvent.Raise(body->GetPosition().y);
    groundEvent.Raise(m_isGrounded, tag);
}

void CharacterController2D::OnMoveLeft(PlayerType type) {
    if (type == m_playerType) Move(-1);
}

void CharacterController2D::OnMoveRight(PlayerType type) {
    if (type == m_playerType) Move(1);
}

// The pad repeats its order every step. A held button thus jumps again after landing, because Jump
// refuses until the ball is grounded.
void CharacterController2D::OnJump(bool active, PlayerType type) {
    if (type == m_playerType && active) Jump();
}

void CharacterController2D::OnReleaseMove(PlayerType type) {
    // Release orders also repeat while no direction is held; DelayReleaseMove clears m_keepMove,
    // so later ones do nothing until the next Move.
    if (type == m_playerType && m_keepMove) StartSequence(DelayReleaseMove());
}

void CharacterController2D::OnSwitch(PlayerType type) {
    if (type == m_playerType) {
        m_active = true;
        GameController::updateCameraTargetEvent.Raise(GetTransform());
        TrackingManager::PressSwitch(MainModel::GetMapLevel());
    } else {
        m_active = false;
        // The ball losing control is halted even if it had no move order, so it can't run on
        // unattended.
        StartSequence(DelayReleaseMove());
    }
}

void CharacterController2D::Move(int move) {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!body) return;
    // Lifts the x freeze that DelayFreeX leaves behind, which would otherwise hold the ball
    // against the new velocity.
    body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    m_keepMove = true;
    std::string tag;
    const engine::Vector2 v = body->GetVelocity();
    engine::Collider2D* collider = m_collider.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    if (m_isGrounded && collider && world) {
        const engine::Bounds bounds = collider->GetBounds();
        const engine::Vector2 origin{bounds.center.x, bounds.center.y + SIDE_RAY_RISE};
        const engine::Vector2 direction{move == 1 ? 1.0f : -1.0f, 0};
        // With a collider 1 wide the ray is 0.5 + 0.1 = 0.6 long. It runs only on the ground; in
        // the air the tag stays empty and the speed is full.
        auto hit = world->Raycast(origin, direction, bounds.Extents().x + SIDE_RAY_REACH, m_groundLayer);
        if (hit && hit->collider) tag = hit->collider->GetObject().GetTag();
        // Against a box the ball runs at half speed: 20 becomes 10. vy is passed through so a run
        // doesn't disturb a rise or fall.
        const float speed = tag == C::TAG_OBJECT_BOX ? m_maxVelocity * static_cast<float>(move) * 0.5f
                                                     : m_maxVelocity * static_cast<float>(move);
        body->SetVelocity({speed, v.y});
    } else {
        body->SetVelocity({m_maxVelocity * static_cast<float>(move), v.y});
    }
    moveEvent.Raise(move, tag, GetTransform());
}

void CharacterController2D::Jump() {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!m_isGrounded || m_jumping || !body) return;
    m_jumping = true;
    m_isGrounded = false;
    m_lastJumpY = GetTransform().GetPosition().y;
    body->SetVelocity({body->GetVelocity().x, m_maxForceVelocityY});
    jumpEvent.Raise();
}

void CharacterController2D::FakeJump() {
    if (!m_isGrounded || m_jumping) return;
    // The velocity isn't changed here, so vy may be low enough for the very next step to cast and
    // ground the ball again; the lock prevents that.
    m_lockGround = true;
    m_jumping = true;
    m_isGrounded = false;
    m_lastJumpY = GetTransform().GetPosition().y;
    jumpEvent.Raise();
    // Drops an older timer first, as it would end the new pause early.
    StopSequence(m_lockGroundTimer);
    m_lockGroundTimer = StartSequence(UnlockGround());
}

engine::Sequence CharacterController2D::UnlockGround() {
    co_await engine::WaitSeconds{LOCK_GROUND_TIME};
    m_lockGround = false;
}

void CharacterController2D::Stop(bool isFinish) {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!body) return;
    // On a finish the body stays simulated and m_stop stays clear, so the ball still falls and its
    // ground checks go on.
    if (isFinish) {
        body->SetVelocity({0, body->GetVelocity().y});
        return;
    }
    m_stop = true;
    body->SetSimulated(false);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
}

// The velocity from before Stop isn't restored; a ball stopped without finish starts again from
// rest.
void CharacterController2D::Resume() {
    m_stop = false;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetSimulated(true);
}

void CharacterController2D::AddSpringForce(engine::Vector2 force) {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!body) return;
    // Clearing vy first makes the lift the same whether the ball arrives falling fast or slowly.
    body->SetVelocity({body->GetVelocity().x, 0});
    body->AddForce(force);
    jumpEvent.Raise();
}

void CharacterController2D::LockMove() {
    InputController::leftAction.Remove(this, &CharacterController2D::OnMoveLeft);
    InputController::rightAction.Remove(this, &CharacterController2D::OnMoveRight);
}

void CharacterController2D::UnlockMove() {
    // Removing first keeps each handler on the bus once, even if the moves were never locked; a
    // second copy would run Move twice per order.
    LockMove();
    // Back on the bus; the lifetime subscriptions take every handler off again at destruction,
    // and removing a handler that is not there does nothing.
    InputController::leftAction.Add(this, &CharacterController2D::OnMoveLeft);
    InputController::rightAction.Add(this, &CharacterController2D::OnMoveRight);
}

void CharacterController2D::Lock() {
    LockMove();
    InputController::jumpAction.Remove(this, &CharacterController2D::OnJump);
}

// Also undoes a plain LockMove, since it puts back all three handlers.
void CharacterController2D::UnLock() {
    Lock();
    InputController::leftAction.Add(this, &CharacterController2D::OnMoveLeft);
    InputController::rightAction.Add(this, &CharacterController2D::OnMoveRight);
    InputController::jumpAction.Add(this, &CharacterController2D::OnJump);
}

void CharacterController2D::FreezeX() { StartSequence(DelayFreeX()); }

void CharacterController2D::UnFreezeX() {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

// The freeze isn't cancelled by an UnFreezeX or Move that comes during the wait; it is applied
// afterwards and lasts until the next of those calls.
engine::Sequence CharacterController2D::DelayFreeX() {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetConstraints(RigidbodyConstraints2D::FreezeXAndRotation);
}

// The sideways speed goes first, while the x freeze waits one frame here and then the two of
// DelayFreeX. vy is kept, so a ball released in the air goes on falling.
engine::Sequence CharacterController2D::DelayReleaseMove() {
    stopMoveEvent.Raise();
    m_keepMove = false;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetVelocity({0, body->GetVelocity().y});
    co_await engine::WaitFrame{};
    StartSequence(DelayFreeX());
}

}  // namespace velspan
