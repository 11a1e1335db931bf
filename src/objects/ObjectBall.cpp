/*
 * Runs a trapped ball from its looping call for help to its rescue. Start plays the help sound and
 * repeats it each time the help animation completes a loop. The first trigger entry sets m_dead,
 * opens the bubble, counts the point and plays the hit animation, whose completion destroys the
 * object.
 */
#include "objects/ObjectBall.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"

namespace velspan {
namespace {

void PlayAt(const engine::Component& at, const char* clip, float distance) {
    engine::Vector3 here = at.GetTransform().GetPosition();
    SoundManager::PlaySound3D(clip, distance, false, {here.x, here.y});
}

}  // namespace

void ObjectBall::Start() {
    m_dead = false;
    PlayAt(*this, GameConstant::AUDIO_BALL_HELP, ObjectRules::SOUND_DISTANCE_FAR);
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) {
        Subscribe(skeleton->GetState().completeEvent, this, &ObjectBall::OnHelpLoop, skeleton->Life());
        skeleton->GetState().SetAnimation(0, "help", true);
    }
}

void ObjectBall::OnHelpLoop(engine::TrackEntry& entry) {
    // The help handler stays subscribed after the rescue, so the flag and the name check keep the
    // hit animation's completion from sounding another call.
    if (!m_dead && entry.GetAnimationName() == "help") PlayAt(*this, GameConstant::AUDIO_BALL_HELP, ObjectRules::SOUND_DISTANCE_FAR);
}

void ObjectBall::OnTriggerEnter2D(engine::Collider2D&) {
    if (m_dead) return;
    PlayAt(*this, GameConstant::AUDIO_OBJECT_SAVE_BALL, ObjectRules::SOUND_DISTANCE_NEAR);
    m_dead = true;
    // The body's whole object is switched off, but the top loses only its collider and its object
    // stays active.
    if (engine::BoxCollider2D* body = m_body.Get()) body->GetObject().SetActive(false);
    if (engine::BoxCollider2D* top = m_top.Get()) top->SetEnabled(false);
    if (engine::Effector2D* effector = m_effector.Get()) effector->SetEnabled(false);
    GameController::UpdatePoint(1, m_playerType);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // With no skeleton, or when the hit animation cannot be set, no completion would arrive to
    // remove the object, so it is destroyed right away. The point has already been counted.
    if (!skeleton || !skeleton->GetState().SetAnimation(0, "hit", false)) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
        return;
    }
    Subscribe(skeleton->GetState().completeEvent, this, &ObjectBall::OnHitComplete, skeleton->Life());
}

void ObjectBall::OnHitComplete(engine::TrackEntry&) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan
