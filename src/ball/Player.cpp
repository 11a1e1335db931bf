/*
 * Turns controller, input and game events into the ball's animations, sounds, effects and win
 * sequence. Awake subscribes the handlers; Start hooks the skeleton's completion event and sets
 * the opening look. Two states, one for the animation and one for ground or air, decide which
 * requests are honoured: jump, move and fall are refused during Hurt and OpenDoor. Completed clips
 * drive the next step: hurt and unlock lead to idle, a win clip to the finish clip, and that one
 * to CompleteLevel. Static members let the two balls pair up for the finish.
 */
#include "ball/Player.hpp"

#include <cmath>
#include <memory>

#include "ball/CharacterController2D.hpp"
#include "ball/EffectDead.hpp"
#include "ball/InputController.hpp"
#include "core/GameConstant.hpp"
#include "core/GameExtension.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"

namespace velspan {

namespace C = GameConstant;

void Player::Awake() {
    parent = GetObject().GetParent();
    m_animsWin = {C::PLAYER_ANIMATION_WIN_1,        C::PLAYER_ANIMATION_WIN_1_2,       C::PLAYER_ANIMATION_WIN_2,
                  C::PLAYER_ANIMATION_WIN_3,        C::PLAYER_ANIMATION_WIN_1_INGAME, C::PLAYER_ANIMATION_WIN_2_INGAME,
                  C::PLAYER_ANIMATION_WIN_3_INGAME, C::PLAYER_ANIMATION_WIN_4_INGAME};
    // The index is static, so both balls play the same win clip. Each Awake draws again, and the
    // last one to run decides.
    s_finishAnimIndex = engine::Random::Current().Range(0, static_cast<int>(m_animsWin.size()) - 1);
    Subscribe(GameController::finishEvent, this, &Player::OnFinish);
    Subscribe(GameController::finishLevelEvent, this, &Player::OnFinishLevel);
    Subscribe(GameController::loadSavePointEvent, this, &Player::OnResetSavePoint);
    Subscribe(GameController::ballHurtEvent, this, &Player::OnHurt);
    Subscribe(GameController::activeMagnetEvent, this, &Player::OnActiveMagnet);
    Subscribe(MainController::changeSkinEvent, this, &Player::OnChangeSkin);
    Subscribe(InputController::switchAction, this, &Player::OnSwitch);
    // m_controller must be set before Awake runs. Without it the ball still hears the game-wide
    // events but gets no movement events.
    if (CharacterController2D* c = m_controller.Get()) {
        // The controller lives on the same object, so its events go with this component.
        Subscribe(c->jumpEvent, this, &Player::OnJump);
        Subscribe(c->groundEvent, this, &Player::OnGround);
        Subscribe(c->moveEvent, this, &Player::OnMove);
        Subscribe(c->stopMoveEvent, this, &Player::OnStopMove);
        Subscribe(c->fallEvent, this, &Player::OnFall);
    }
}

void Player::Start() {
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->GetState().completeEvent.Add(this, &Player::OnAnimComplete);
    m_light = false;
    Init();
}

// The completion handler was added by hand in Start, so it is removed by hand here.
void Player::OnDestroy() {
    if (engine::SkeletonAnimation* s = m_skeleton.Get())
        s->GetState().completeEvent.Remove(this, &Player::OnAnimComplete);
    engine::Tweens::Kill(GetObject());
}

void Player::Init() {
    s_readyFinishCounter = 0;
    if (engine::Object* magnet = m_magnet.Get()) magnet->SetActive(false);
    OnChangeSkin(0, MainModel::currentSkin);
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        for (Player* other : runtime->FindObjectsOfType<Player>()) {
            if (other == this) continue;
            const float x = GetTransform().GetPosition().x;
            // Faces the first other ball found: with this ball at x -2 and the other at 3, the
            // direction is 1. Equal x gives -1.
            Move(other->GetTransform().GetPosition().x > x ? 1 : -1, "");
            break;
        }
    }
    // Move has left the state at Move, so this call swaps the walk clip for the idle one and only
    // the facing remains.
    Idle(false);
}

bool Player::isActive() const { return m_controller && m_controller->m_active; }

// The window runs from the last OnHurt: with the default 0.5, a hurt at 10.0 s protects the ball
// until just before 10.5 s.
bool Player::immortal() const {
    return static_cast<float>(engine::Time::GameTime()) - m_startImmortal < m_immortalTime;
}

// Everything plays on track 0, so a new clip replaces the current one.
void Player::PlayAnimation(const std::string& name, bool loop) {
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->GetState().SetAnimation(0, name, loop);
}

// State machine.

void Player::Idle(bool fromHurt) {
    // Asking for idle again must not restart the loop from its first frame.
    if (m_animState == AnimState::Idle) return;
    // Hurt can be left for idle only with fromHurt set, which OnAnimComplete passes when the hurt
    // clip ends. Landing or stopping therefore can't cut the reaction short.
    if (m_animState == AnimState::Hurt && !fromHurt) return;
    m_animState = AnimState::Idle;
    PlayAnimation(C::PLAYER_ANIMATION_IDLE_IN_GAME + m_animExt, true);
}

void Player::Jump() {
    if (m_bodyState == BodyState::Air || m_animState == AnimState::Hurt || m_animState == AnimState::OpenDoor) return;
    SoundManager::PlaySound(C::AUDIO_BALL_JUMP, false, false);
    PlayAnimation(C::PLAYER_ANIMATION_JUMP_UP + m_animExt, false);
    m_animState = AnimState::Jump;
    // Marked as airborne at once, without waiting for the controller's ground event, so a second
    // jump or a walk clip is refused from here on.
    m_bodyState = BodyState::Air;
}

// force skips only the airborne check, so a fall can start from the ground. Hurt and OpenDoor
// still win over it, and the body state stays as it was.
void Player::Fall(bool force) {
    if (!(m_bodyState == BodyState::Air || force)) return;
    if (m_animState == AnimState::Fall || m_animState == AnimState::Hurt || m_animState == AnimState::OpenDoor) return;
    m_animState = AnimState::Fall;
    PlayAnimation(C::PLAYER_ANIMATION_AIR_ON + m_animExt, true);
}

void Player::Move(int direction, const std::string& tag) {
    if (m_animState == AnimState::Hurt || m_animState == AnimState::OpenDoor) return;
    // The facing changes before the state checks below, so the ball can turn in mid-air while its
    // jump or fall clip plays on. direction goes straight into the x scale: it must be 1 or -1, as
    // 0 would flatten the ball.
    if (engine::SkeletonAnimation* s = m_skeleton.Get())
        s->GetTransform().SetLocalScale({static_cast<float>(direction), 1, 1});
    // Any non-empty tag selects MovePush, even when the plain walk clip is chosen below.
    const AnimState target = tag.empty() ? AnimState::Move : AnimState::MovePush;
    if (m_animState == target || m_animState == AnimState::Fall || m_bodyState == BodyState::Air) return;
    m_animState = target;
    // The push clip needs a box as the tag, or the ground tag while the ball itself stands on a
    // box. With the ground tag and no box underfoot, the plain walk clip plays.
    const bool push = tag == C::TAG_OBJECT_BOX || (m_groundTag == C::TAG_OBJECT_BOX && tag == C::TAG_GROUND);
    PlayAnimation((push ? C::PLAYER_ANIMATION_MOVE_PUSH : C::PLAYER_ANIMATION_MOVE) + m_animExt, true);
}

void Player::OnGround(bool isGround, const std::string& tag) {
    // Stored for leaving the ground as well as for landing, because Move reads it to choose
    // between walking and pushing.
    m_groundTag = tag;
    if (!isGround) {
        m_bodyState = BodyState::Air;
        return;
    }
    // Only the change from air to ground leads to idle, so repeated ground reports don't interrupt
    // a walk. A landing during Hurt or OpenDoor updates the body state but leaves the clip
    // running.
    if (m_bodyState == BodyState::Air) {
        m_bodyState = BodyState::Ground;
        if (m_animState != AnimState::Hurt && m_animState != AnimState::OpenDoor) Idle(false);
    }
}

// The same landing as OnGround(true), for callers with no tag to give; m_groundTag keeps its last
// value.
void Player::Ground() {
    if (m_bodyState != BodyState::Air) return;
    m_bodyState = BodyState::Ground;
    if (m_animState != AnimState::Hurt && m_animState != AnimState::OpenDoor) Idle(false);
}

void Player::OnStopMove() {
    // OpenDoor is tested here because Idle doesn't refuse it, while Hurt is refused inside Idle.
    // In the air the jump or fall clip goes on.
    if (m_bodyState == BodyState::Ground && m_animState != AnimState::OpenDoor) Idle(false);
}

void Player::OnJump() { Jump(); }
void Player::OnMove(int direction, const std::string& tag, engine::Transform&) { Move(direction, tag); }
void Player::OnFall() { Fall(false); }

// Matches on the bare clip name, so the hurt, unlock, win and finish clips are played without
// m_animExt. A clip that matches nothing, such as the idle loop, has no effect here.
void Player::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.GetAnimationName();
    if (name == C::PLAYER_ANIMATION_HURT) {
        // Undoes the UnFreezeX that OnHurt made when the reaction began.
        if (CharacterController2D* c = m_controller.Get()) c->FreezeX();
        Idle(true);
    } else if (name == C::PLAYER_ANIMATION_OPEN_DOOR) {
        // The unlock has run to its end, so the debt is settled here and a later hurt won't call
        // UnLock a second time for it.
        m_unlocking = false;
        if (CharacterController2D* c = m_controller.Get()) c->UnLock();
        Idle(false);
    } else if (name == C::PLAYER_ANIMATION_FINISH) {
        GameController::CompleteLevel();
    } else {
        for (const std::string& win : m_animsWin) {
            if (name != win) continue;
            auto next = m_skeleton ? m_skeleton->GetState().SetAnimation(0, C::PLAYER_ANIMATION_FINISH, false) : nullptr;
            const float duration = next ? next->GetAnimationEnd() : 0;
            // The move lasts exactly as long as the finish clip, so the ball reaches its finish
            // point as the clip ends. Without a skeleton the duration is 0.
            engine::Tweens::Move(GetObject(), m_finishPoint, duration).SetEase(engine::Ease::InExpo);
            break;
        }
    }
}

// Operations for level objects.

void Player::Reset() {
    engine::Object& ball = GetObject();
    engine::Object* home = parent.Get();
    // A ball still under its own parent is left alone: its scale, rotation and controller lock
    // don't change.
    if (ball.GetParent() == home) return;
    ball.SetParent(home, true);
    ball.GetTransform().SetLocalScale({1, 1, 1});
    ball.GetTransform().SetLocalRotation(0);
    if (CharacterController2D* c = m_controller.Get()) c->UnLock();
}

engine::Collider2D* Player::GetCollider() const { return m_controller ? m_controller->GetColidder() : nullptr; }

// Takes no lock itself; the UnLock comes from OnAnimComplete, or from OnHurt if a hurt interrupts.
// The state is set directly, so it replaces whatever was playing. Returns 0 when no clip could be
// started.
float Player::OpenDoor() {
    const engine::Vector3 p = GetTransform().GetPosition();
    SoundManager::PlaySound3D(C::AUDIO_UNLOCK_DOOR, 10, false, {p.x, p.y});
    m_animState = AnimState::OpenDoor;
    m_unlocking = true;
    auto entry = m_skeleton ? m_skeleton->GetState().SetAnimation(0, C::PLAYER_ANIMATION_OPEN_DOOR, false) : nullptr;
    return entry ? entry->GetAnimationEnd() : 0;
}

void Player::LightAdjustment(float value, float time) {
    engine::Light2D* light = m_pointLight.Get();
    if (!light) return;
    // The callbacks hold a handle instead of the raw pointer, so they can test whether the light
    // still exists each time the tween calls them.
    engine::Handle<engine::Light2D> handle = light;
    engine::Tweens::To<float>(
        light->Life(), [handle] { return handle ? handle->GetOuterRadius() : 0.0f; },
        [handle](float v) {
            if (handle) handle->SetOuterRadius(v);
        },
        value, time);
}

void Player::Lock() {
    if (CharacterController2D* c = m_controller.Get()) c->Lock();
}

void Player::UnLock() {
    if (CharacterController2D* c = m_controller.Get()) c->UnLock();
}

void Player::LockMove() {
    if (CharacterController2D* c = m_controller.Get()) c->LockMove();
}

// m_animState is not changed, so a request for the state it already holds returns early and the
// wave keeps looping.
void Player::PlayWave() { PlayAnimation(C::PLAYER_ANIMATION_DOOR + m_animExt, true); }

void Player::TurnOffPointLight() {
    if (engine::Light2D* light = m_pointLight.Get()) light->SetIntensity(0);
}

// Hub and bus handlers.

void Player::OnActiveMagnet() {
    if (engine::Object* magnet = m_magnet.Get()) magnet->SetActive(true);
    // Takes effect at the next clip that appends the suffix; the one now playing goes on
    // unchanged.
    m_animExt = "_magnet";
}

// The old skin is ignored, which is why Init can pass 0 for it. Any type but Blue gets the red
// skin.
void Player::OnChangeSkin(int, int skin) {
    const SkinInfo& info = MainModel::skinConfig.GetSkin(skin);
    GameExtension::SetSkin(m_skeleton.Get(), playerType == PlayerType::Blue ? info.blue : info.red);
}

void Player::SetListener(bool enabled) {
    if (auto* listener = GetObject().GetComponent<engine::AudioListener>()) listener->SetEnabled(enabled);
}

// Both balls receive the type that takes control, so one event turns the matching ball's listener,
// marker and bubble on and the other's off.
void Player::OnSwitch(PlayerType type) {
    if (type == playerType) {
        SetListener(true);
        if (engine::Object* bubble = m_ThinkingBubble.Get()) bubble->SetActive(true);
        Active(true);
    } else {
        if (engine::Object* active = m_active.Get()) active->SetActive(false);
        if (engine::Object* bubble = m_ThinkingBubble.Get()) bubble->SetActive(false);
        SetListener(false);
    }
}

void Player::Active(bool active) {
    if (engine::Object* indicator = m_active.Get()) indicator->SetActive(active);
    engine::Object* source = m_effectActive.Get();
    engine::Runtime* runtime = engine::Runtime::Current();
    // Switching off only hides the marker; the burst belongs to switching on.
    if (!active || !source || !runtime) return;
    // The clone goes under the ball's parent, so it moves with that parent and not with the
    // rolling ball.
    engine::Object* clone = runtime->Instantiate(*source, GetObject().GetParent());
    if (!clone) return;
    clone->GetTransform().SetPosition(source->GetTransform().GetPosition());
    clone->GetTransform().SetLocalRotation(0);
    clone->SetActive(true);
    runtime->Destroy(clone, ACTIVE_EFFECT_LIFE);
}

// The ball's own position is the starting best. Ball at (0, -2) with a contact at (0.1, -2.5): 2 <
// 2.5, so the dust goes to (0.1, -2.65). Ball at (0, 2) with a contact at (0.1, 1.5): 2 is not
// below 1.5, so it goes to (0, 1.85). An empty list returns false, though where is still written.
bool Player::DustPoint(engine::Vector3 ballPosition, const std::vector<engine::Vector2>& points, engine::Vector3& where) {
    engine::Vector3 best = ballPosition;
    bool found = false;
    for (const engine::Vector2& p : points) {
        // Strictly greater, so a contact at exactly 45 degrees still counts as ground.
        if (std::fabs(p.x - ballPosition.x) > std::fabs(p.y - ballPosition.y)) continue;  // a side contact
        found = true;
        // Compared as absolute world heights, as the levels were made with.
        if (std::fabs(best.y) < std::fabs(p.y)) best = {p.x, p.y, 0};
    }
    where = {best.x, best.y - DUST_DROP, best.z};
    return found;
}

void Player::SpawnDust(const engine::Collision2D& collision) {
    if (!collision.otherCollider || !collision.otherCollider->GetObject().CompareTag(C::TAG_GROUND)) return;
    std::vector<engine::Vector2> points;
    for (const auto& contact : collision.Contacts()) points.push_back(contact.point);
    engine::Vector3 where;
    engine::Object* dust = m_effectJum.Get();
    engine::Runtime* runtime = engine::Runtime::Current();
    // DustPoint must stay in this test: it fills where, which is used below, and its false result
    // stops dust from wall contacts.
    if (!dust || !runtime || !DustPoint(GetTransform().GetPosition(), points, where)) return;
    engine::Object* clone = runtime->Instantiate(*dust, GetObject().GetParent());
    if (!clone) return;
    clone->GetTransform().SetPosition(where);
    clone->SetActive(true);
}

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) { SpawnDust(collision); }
void Player::OnCollisionExit2D(const engine::Collision2D& collision) { SpawnDust(collision); }

void Player::OnHurt(bool isDead) {
    // Set before the active check, so a ball that isn't being driven starts its immunity window
    // too.
    m_startImmortal = static_cast<float>(engine::Time::GameTime());
    CharacterController2D* controller = m_controller.Get();
    if (!controller || !controller->m_active) return;
    if (m_unlocking) {
        // "hit" takes over from "unlock_key", whose end would have given the controls back.
        m_unlocking = false;
        controller->UnLock();
    }
    PlayAnimation(C::PLAYER_ANIMATION_HURT, false);
    // Set directly, past the checks in the state methods, so a hurt interrupts any state. The
    // completed clip calls Idle(true) to leave it.
    m_animState = AnimState::Hurt;
    controller->UnFreezeX();
    const engine::Vector3 p = GetTransform().GetPosition();
    if (!isDead) {
        SoundManager::PlaySound3D(C::AUDIO_BALL_HURT, 5, false, {p.x, p.y});
        return;
    }
    m_died = true;
    if (engine::Object* active = m_active.Get()) active->SetActive(false);
    if (engine::Object* magnet = m_magnet.Get()) magnet->SetActive(false);
    SoundManager::PlaySound3D(C::AUDIO_OBJECT_BALL_DEAD, 5, false, {p.x, p.y});
    controller->Stop(false);
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* burst = m_effectDead.Get();
    engine::Object* clone = burst && runtime ? runtime->Instantiate(*burst, GetObject().GetParent()) : nullptr;
    if (clone) {
        // The burst shares the ball's parent, so copying the local position puts it exactly on the
        // ball.
        clone->GetTransform().SetLocalPosition(GetTransform().GetLocalPosition());
        clone->SetActive(true);
    }
    if (EffectDead* effect = clone ? clone->GetComponent<EffectDead>() : nullptr) {
        effect->onComplete.Add(this, &Player::OnDead);
    } else {
        OnDead();  // no burst to wait for
    }
    // Hides only the skeleton's mesh; OnResetSavePoint shows it again.
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->SetMeshVisible(false);
}

void Player::OnDead() {
    GameController::StopPlayer(false);
    StartSequence(IDelayDead());
}

engine::Sequence Player::IDelayDead() {
    co_await engine::WaitSeconds{1};
    // The ball that died restarts the level, even if a switch during its burst took its control.
    if (m_died) {
        // Cleared before the restart and tested after the wait, so if several waits are pending
        // for one death, only the first restarts the level.
        m_died = false;
        GameController::RestartLevel();
    }
}

void Player::OnResetSavePoint(PlayerType type, engine::Vector2 position) {
    if (type != playerType) return;
    // A revive also cancels any arrival already counted, so the finish needs both balls again.
    s_readyFinishCounter = 0;
    Reset();  // off any carrier it died on
    GetTransform().SetPosition({position.x, position.y, 0});
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->SetMeshVisible(true);
    // The marker returns only if this ball's controller is active, not on whichever ball is
    // revived.
    if (engine::Object* active = m_active.Get()) active->SetActive(isActive());
    Idle(false);
    StartSequence(IResume());
}

engine::Sequence Player::IResume() {
    co_await engine::WaitSeconds{1};
    GameController::ResumePlayer();
}

// The two-ball finish.

void Player::OnFinish(engine::Vector2 finishPoint, PlayerType pType) {
    // Must arrive before the finish-level event: WaitingFinish walks to this x, and the finish
    // clip then moves the ball to the full point.
    if (pType == playerType) m_finishPoint = {finishPoint.x, finishPoint.y, 0};
}

void Player::OnFinishLevel() {
    // The sound runs beside the walk, and WaitingAnimFinish later uses the clip length it stores.
    StartSequence(DelaySoundComplete());
    StartSequence(WaitingFinish());
}

const char* Player::CompleteClip(int p, float delayComplete2Sound, float& wait) {
    wait = 0;
    if (p <= 0) return C::AUDIO_BALL_COMPLETE_1;
    // Ten is tested before five, since its multiples pass both tests. So 20 gives clip 3 with no
    // wait, 15 gives clip 2 after delayComplete2Sound, and 7 gives clip 1.
    if (p % 10 == 0) return C::AUDIO_BALL_COMPLETE_3;
    if (p % 5 == 0) {
        wait = delayComplete2Sound;
        return C::AUDIO_BALL_COMPLETE_2;
    }
    return C::AUDIO_BALL_COMPLETE_1;
}

engine::Sequence Player::DelaySoundComplete() {
    co_await engine::WaitSeconds{0.1f};
    float wait = 0;
    // With a map level of 11, p is 10 and clip 3 plays.
    const char* clip = CompleteClip(MainModel::GetMapLevel() - 1, m_delayComplete2Sound, wait);
    if (wait > 0) co_await engine::WaitSeconds{wait};
    const engine::Vector3 p = GetTransform().GetPosition();
    SoundManager::PlaySound3D(clip, 5, false, {p.x, p.y});
    // The first clip's length is stored whichever clip was played; until this line runs the value
    // is 0.
    m_completeSoundDuration = engine::AudioSource::ClipLength(C::AUDIO_BALL_COMPLETE_1);
}

engine::Sequence Player::WaitingFinish() {
    const float tx = m_finishPoint.x;
    const engine::Vector3 start = GetTransform().GetPosition();
    Move(start.x < tx ? 1 : -1, "");
    const engine::Vector3 target{tx, start.y, 0};
    // Time grows with distance, so the walking speed is constant: 4 units take 1 s.
    const float duration = FINISH_WALK_SECONDS_PER_UNIT * engine::Vector2::Distance(start, target);
    // Shared ownership keeps the flag valid for both the tween's callback and this sequence,
    // whichever lives longer.
    auto arrived = std::make_shared<bool>(false);
    engine::Tweens::Move(GetObject(), target, duration).SetEase(engine::Ease::Linear).OnComplete([arrived] {
        *arrived = true;
    });
    while (!*arrived) co_await engine::WaitFrame{};
    if (engine::Object* active = m_active.Get()) active->SetActive(false);
    if (CharacterController2D* c = m_controller.Get()) c->Stop(false);
    // The first ball to arrive makes this 1 and waits; the second makes it 2, plays its win clip
    // at once and releases the first ball's loop.
    s_readyFinishCounter += 1;
    if (s_readyFinishCounter < 2) {
        StartSequence(WaitingAnimFinish());
    } else {
        PlayAnimation(m_animsWin[static_cast<size_t>(s_finishAnimIndex)], false);
    }
}

engine::Sequence Player::WaitingAnimFinish() {
    // Both conditions must hold: the sound's length has passed and the other ball has arrived.
    // With a 2 s clip and the partner arriving after 0.5 s, this ball starts 1.5 s after its
    // partner.
    co_await engine::WaitSeconds{m_completeSoundDuration};
    while (s_readyFinishCounter < 2) co_await engine::WaitFrame{};
    PlayAnimation(m_animsWin[static_cast<size_t>(s_finishAnimIndex)], false);
}

}  // namespace velspan
