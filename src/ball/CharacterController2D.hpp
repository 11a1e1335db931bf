#pragma once
#include <string>
#include <tuple>

#include "core/PlayerType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace velspan {

// Moves one ball by setting its body's velocity: a fixed run speed while a direction is held, a
// fixed upward speed at a jump. Each fixed step it decides whether the ball stands on ground (a
// short box cast under it), keeps the ball's save point while it stands on "ground", tells the
// camera the ground height of the driven ball, and reports through five events that the ball's
// Player and some level objects hear. Orders come from the input bus, filtered by colour.
class CharacterController2D : public engine::Component {
public:
    engine::Event<> jumpEvent;
    engine::Event<bool, const std::string&> groundEvent;                     // isGround, tag
    engine::Event<int, const std::string&, engine::Transform&> moveEvent;    // direction, tag, the ball
    engine::Event<> stopMoveEvent;
    engine::Event<> fallEvent;

    float m_maxVelocity = 20;        // units/s while a direction is held
    float m_maxForceVelocityY = 20;  // units/s given by a jump
    int32_t m_groundLayer = 0;       // layer mask the side ray and the ground cast see
    engine::Handle<engine::Collider2D> m_collider;
    engine::Handle<engine::Rigidbody2D> m_rigidbody2D;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_maxVelocity", &CharacterController2D::m_maxVelocity},
                          engine::Field{"m_maxForceVelocityY", &CharacterController2D::m_maxForceVelocityY},
                          engine::Field{"m_groundLayer", &CharacterController2D::m_groundLayer},
                          engine::Field{"m_collider", &CharacterController2D::m_collider},
                          engine::Field{"m_rigidbody2D", &CharacterController2D::m_rigidbody2D}};
    }

    bool m_jumping = false;
    bool m_isGrounded = false;
    bool m_stop = false;
    float m_lastJumpY = 0;
    bool m_keepMove = false;
    PlayerType m_playerType = PlayerType::Red;
    bool m_active = false;
    bool m_lockGround = false;
    engine::SequenceHandle m_lockGroundTimer;

    bool isActive() const { return m_active; }
    engine::Rigidbody2D* Rigidbody() const { return m_rigidbody2D.Get(); }
    engine::Collider2D* GetColidder() const { return m_collider.Get(); }

    void Awake() override;
    void FixedUpdate() override;

    // Input bus.
    void OnMoveLeft(PlayerType type);
    void OnMoveRight(PlayerType type);
    void OnJump(bool active, PlayerType type);
    void OnReleaseMove(PlayerType type);
    void OnSwitch(PlayerType type);

    /// One move order: -1 left, 1 right.
    void Move(int move);
    void Jump();
    /// A lift that leaves the velocity alone (fans): ground checks pause for 0.1 s.
    void FakeJump();
    void CheckGrounded();
    /// false: the body stops being simulated and stands still; true: only vx = 0.
    void Stop(bool isFinish);
    void Resume();
    /// vy = 0, then force for one fixed step (springs).
    void AddSpringForce(engine::Vector2 force);
    void LockMove();
    void UnlockMove();
    void Lock();
    void UnLock();
    /// X and rotation frozen two frames from now.
    void FreezeX();
    void UnFreezeX();

    static constexpr float SIDE_RAY_RISE = 0.5f;    // above the collider's centre
    static constexpr float SIDE_RAY_REACH = 0.1f;   // beyond half the collider's width
    static constexpr float GROUND_CAST = 0.2f;      // how far below the ball the box looks
    static constexpr float JUMP_CLEAR = 0.1f;       // rise or fall that ends a jump's flag
    static constexpr float FALL_SPEED = -0.1f;      // vy below which the ball is falling
    static constexpr float LOCK_GROUND_TIME = 0.1f; // s of a lift's pause of the ground checks

private:
    engine::Sequence DelayReleaseMove();
    engine::Sequence DelayFreeX();
    engine::Sequence UnlockGround();
    // floor(vy x 10000): the integer the ground gates compare.
    static double VyGate(float vy);
};

}  // namespace velspan
