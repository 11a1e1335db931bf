/*
 * A landing starts a cycle driven partly by timed sequences and partly by animation completions.
 * Fade waits, turns the collider off and plays "off"; the end of "off" starts ShowAgain, which
 * waits, turns the collider on and plays "on". When "on" ends, m_loop decides between another Fade
 * and a return to Idle, the one state in which a landing is accepted.
 */
#include "objects/ObjectCloud.hpp"

#include <string_view>

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectCloud::Start() {
    m_collider = GetObject().GetComponent<engine::BoxCollider2D>();
    m_animation = GetObject().GetComponent<engine::SkeletonAnimation>();
    m_loop = false;
    m_state = State::Idle;
    if (auto* animation = m_animation.Get())
        Subscribe(animation->GetState().completeEvent, this, &ObjectCloud::OnAnimComplete);
    Play("idle", true);
}

void ObjectCloud::Play(const char* animation, bool loop) {
    if (auto* skeleton = m_animation.Get()) skeleton->GetState().SetAnimation(0, animation, loop);
}

void ObjectCloud::Sound(const char* clip) {
    const engine::Vector3 p = GetTransform().GetPosition();
    SoundManager::PlaySound3D(clip, SOUND_DISTANCE, false, {p.x, p.y});
}

void ObjectCloud::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_state != State::Idle || !collision.otherCollider || !ObjectRules::IsBall(*collision.otherCollider))
        return;
    // Landing only: the ball's velocity before the step that made the contact, so a bump from
    // below (rising) does not start the cloud.
    if (collision.otherVelocityBefore.y > 0) return;
    m_loop = true;
    Play("hit", false);
    StartSequence(Fade());
}

void ObjectCloud::OnCollisionExit2D(const engine::Collision2D& collision) {
    // Only an exit during Waking ends the cycling; in the other states m_loop keeps its value.
    if (m_state == State::Waking && collision.otherCollider && ObjectRules::IsBall(*collision.otherCollider))
        m_loop = false;
}

engine::Sequence ObjectCloud::Fade() {
    Play("hit", true);
    m_state = State::Waking;
    co_await engine::WaitSeconds{m_timeShow};
    Sound(GameConstant::AUDIO_OBJECT_CLOUD_OUT);
    // The state changes with the collider: the exit that disabling it sends sees Hide.
    m_state = State::Hide;
    // The collider goes before "off" plays, so the cloud stops carrying the ball while it is still
    // fading from view.
    if (auto* collider = m_collider.Get()) collider->SetEnabled(false);
    Play("off", false);
}

engine::Sequence ObjectCloud::ShowAgain() {
    co_await engine::WaitSeconds{m_timeHide};
    Sound(GameConstant::AUDIO_OBJECT_CLOUD_IN);
    m_state = State::Show;
    if (auto* collider = m_collider.Get()) collider->SetEnabled(true);
    Play("on", false);
}

void ObjectCloud::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string_view name = entry.GetAnimationName();
    // A looping animation completes once per pass. Without this return, each pass of "hit" during
    // Waking would reach the default case and switch the cloud to "idle" before its time was up.
    if (name == "idle" || name == "hit") return;
    switch (m_state) {
        case State::Hide:
            // The hiding time counts from the end of "off", not from the loss of the collider:
            // with m_timeHide at 2 and an "off" lasting 0.5 s, the ball has nothing to land on for
            // about 2.5 s.
            StartSequence(ShowAgain());
            break;
        case State::Show:
            if (m_loop) {
                StartSequence(Fade());
            } else {
                Play("idle", true);
                m_state = State::Idle;
            }
            break;
        default:
            Play("idle", true);
            break;
    }
}

}  // namespace velspan
