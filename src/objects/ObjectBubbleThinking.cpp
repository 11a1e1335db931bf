/*
 * Shows a thought bubble for one timed life span each time the component is enabled. The steps
 * form a chain of delayed calls: OnEnable freezes the animation and waits, Think plays it once,
 * Hold freezes it again, and Hide switches the bubble off. Each step stores the next call in
 * m_task, so stopping that one task cancels the rest of the chain.
 */
#include "objects/ObjectBubbleThinking.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace velspan {

void ObjectBubbleThinking::OnEnable() {
    engine::Object* bubble = m_object.Get();
    if (!m_enableThis) {
        if (bubble) bubble->SetActive(false);
        return;
    }
    if (bubble) bubble->SetActive(true);
    animationName.clear();
    if (engine::SkeletonAnimation* skeleton = m_skeletonAnimation.Get()) {
        animationName = std::string(skeleton->GetState().GetCurrentAnimationName());
        // With nothing playing yet, the skeleton's configured initial animation is used; if that
        // is empty too, Think plays nothing.
        if (animationName.empty()) animationName = skeleton->m_initialAnimation;
        skeleton->GetState().SetTimeScale(0);
    }
    m_task.Stop();  // a new life span replaces the running one
    if (engine::Runtime* runtime = engine::Runtime::Current())
        m_task = runtime->DelayCall(m_timeBeforeStartThinking, [this] { Think(); }, Life());
}

void ObjectBubbleThinking::OnDestroy() { m_task.Stop(); }

void ObjectBubbleThinking::Think() {
    // Stays 0 when no animation is found, so Hold follows without a playing phase. With a wait of
    // 2 s, an animation of 1.5 s and a hold of 3 s, the bubble hides about 6.5 s after enabling.
    float duration = 0;
    engine::SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    // A skeleton with nothing to play just waits out the hold.
    if (skeleton && !animationName.empty()) {
        skeleton->GetState().SetTimeScale(1);
        skeleton->GetState().SetAnimation(0, animationName, false);
        if (const engine::SkeletonData* data = skeleton->GetSkeletonData())
            if (const auto* animation = data->FindAnimation(animationName)) duration = animation->duration;
    }
    if (engine::Runtime* runtime = engine::Runtime::Current())
        m_task = runtime->DelayCall(duration, [this] { Hold(); }, Life());
}

void ObjectBubbleThinking::Hold() {
    if (engine::SkeletonAnimation* skeleton = m_skeletonAnimation.Get()) skeleton->GetState().SetTimeScale(0);
    if (engine::Runtime* runtime = engine::Runtime::Current())
        m_task = runtime->DelayCall(m_ThinkingDuration, [this] { Hide(); }, Life());
}

void ObjectBubbleThinking::Hide() {
    if (engine::Object* bubble = m_object.Get()) bubble->SetActive(false);
}

}  // namespace velspan
