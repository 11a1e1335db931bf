#include "ball/EffectDead.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// The skeleton may sit on a child, which goes first: the handler comes off only while it lives.
void EffectDead::Awake() {
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->GetState().completeEvent.Add(this, &EffectDead::OnAnimComplete);
}

void EffectDead::OnDestroy() {
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->GetState().completeEvent.Remove(this, &EffectDead::OnAnimComplete);
}

void EffectDead::OnAnimComplete(engine::TrackEntry&) {
    onComplete.Raise();
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

// The skeleton may sit on a child, which goes first: the handler comes off only while it lives.
void EffectJump::Awake() {
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->GetState().completeEvent.Add(this, &EffectJump::OnAnimComplete);
}

void EffectJump::OnDestroy() {
    if (engine::SkeletonAnimation* s = m_skeleton.Get()) s->GetState().completeEvent.Remove(this, &EffectJump::OnAnimComplete);
}

void EffectJump::OnAnimComplete(engine::TrackEntry&) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

}  // namespace velspan
