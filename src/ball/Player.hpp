#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

class CharacterController2D;

// The visible ball, one per colour, beside its CharacterController2D on the object tagged
// "Player". It turns the controller's events into the skeleton's animation states, dresses the
// skeleton in the current skin, shows the magnet and which ball is driven, puts dust under the
// ball as it lands and takes off, plays the hurt and death reactions, brings the ball back at its
// save point on a revive, and plays the two-ball win sequence that ends the level.
class Player : public engine::Component {
public:
    enum class AnimState { Idle = 0, Jump = 1, Move = 2, MovePush = 3, Fall = 4, Hurt = 5, OpenDoor = 6 };
    enum class BodyState { Ground = 0, Air = 1 };

    engine::Handle<engine::Object> parent;  // the ball's parent at creation
    engine::Handle<engine::Object> m_effectTrySkin;
    float m_immortalTime = 0.5f;
    float m_delayComplete2Sound = 0.75f;
    PlayerType playerType = PlayerType::Red;
    engine::Handle<CharacterController2D> m_controller;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    engine::Handle<engine::Object> m_effectDead;
    engine::Handle<engine::Object> m_effectJum;
    engine::Handle<engine::Object> m_magnet;
    engine::Handle<engine::Object> m_active;
    engine::Handle<engine::Object> m_effectActive;
    engine::Handle<engine::Object> m_ThinkingBubble;
    AnimState m_animState = AnimState::Idle;
    BodyState m_bodyState = BodyState::Ground;
    engine::Vector3 m_finishPoint;
    std::vector<std::string> m_animsWin;
    std::string m_animExt;
    std::string m_groundTag;
    float m_startImmortal = -1000;  // long ago: no immunity at the start
    float m_completeSoundDuration = 0;
    bool m_light = false;
    engine::Handle<engine::Light2D> m_pointLight;
    engine::Handle<engine::Light2D> m_globalLight;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_effectTrySkin", &Player::m_effectTrySkin},
                          engine::Field{"m_immortalTime", &Player::m_immortalTime},
                          engine::Field{"m_delayComplete2Sound", &Player::m_delayComplete2Sound},
                          engine::Field{"playerType", &Player::playerType},
                          engine::Field{"m_controller", &Player::m_controller},
                          engine::Field{"m_skeleton", &Player::m_skeleton},
                          engine::Field{"m_effectDead", &Player::m_effectDead},
                          engine::Field{"m_effectJum", &Player::m_effectJum},
                          engine::Field{"m_magnet", &Player::m_magnet},
                          engine::Field{"m_active", &Player::m_active},
                          engine::Field{"m_effectActive", &Player::m_effectActive},
                          engine::Field{"m_ThinkingBubble", &Player::m_ThinkingBubble},
                          engine::Field{"m_pointLight", &Player::m_pointLight},
                          engine::Field{"m_globalLight", &Player::m_globalLight}};
    }

    // The win sequence: the animation both balls play, and how many balls stand at their home's x.
    static inline int s_finishAnimIndex = 0;
    static inline int s_readyFinishCounter = 0;

    CharacterController2D* controller() const { return m_controller.Get(); }
    bool isActive() const;
    bool immortal() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    // Operations for level objects.
    /// Back under the ball's own parent (leaving a carrier), then the input handlers again.
    void Reset();
    engine::Collider2D* GetCollider() const;
    /// The unlock animation at a key door; returns its length in seconds.
    float OpenDoor();
    void LightAdjustment(float value, float time);
    void Idle(bool fromHurt);
    void Jump();
    void Move(int direction, const std::string& tag);
    void Fall(bool force);
    void Ground();
    void Lock();
    void UnLock();
    void LockMove();
    void PlayWave();
    void TurnOffPointLight();

    // Handlers.
    void OnFinish(engine::Vector2 finishPoint, PlayerType pType);
    void OnFinishLevel();
    void OnResetSavePoint(PlayerType type, engine::Vector2 position);
    void OnHurt(bool isDead);
    void OnActiveMagnet();
    void OnChangeSkin(int oldSkin, int skin);
    void OnSwitch(PlayerType type);
    void OnJump();
    void OnGround(bool isGround, const std::string& tag);
    void OnMove(int direction, const std::string& tag, engine::Transform& ball);
    void OnStopMove();
    void OnFall();
    void OnAnimComplete(engine::TrackEntry& entry);
    void OnDead();

    /// The clip the win plays for a stored "map-level" p, and the wait before it (s).
    static const char* CompleteClip(int p, float delayComplete2Sound, float& wait);
    /// Where the dust goes for contact points with the ball at ballPosition: false when every
    /// point is a side contact.
    static bool DustPoint(engine::Vector3 ballPosition, const std::vector<engine::Vector2>& points,
                          engine::Vector3& where);

    static constexpr float DUST_DROP = 0.15f;
    static constexpr float FINISH_WALK_SECONDS_PER_UNIT = 0.25f;
    static constexpr float ACTIVE_EFFECT_LIFE = 2.0f;

private:
    void Init();
    void Active(bool active);
    void SpawnDust(const engine::Collision2D& collision);
    void PlayAnimation(const std::string& name, bool loop);
    void SetListener(bool enabled);
    engine::Sequence IDelayDead();
    engine::Sequence IResume();
    engine::Sequence DelaySoundComplete();
    engine::Sequence WaitingFinish();
    engine::Sequence WaitingAnimFinish();

    bool m_died = false;        // this ball's death is the one the restart waits on
    bool m_unlocking = false;   // "unlock_key" is on and owes the controller its UnLock
};

}  // namespace velspan
