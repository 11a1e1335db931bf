/*
 * Forwards play, pause, lookup and event calls to the skeleton held in skeletonAnim. Awake runs
 * InitAnimation, which copies the animation names and the base speed that later calls rely on. The
 * skeleton is fetched anew for each operation, so without one the calls do nothing or return false
 * or 0. Event listening starts only with RegisterEvent and ends at the latest in OnDestroy.
 */
#include "core/AnimationSkeletonController.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonState.hpp"

namespace velspan {

engine::SkeletonState* AnimationSkeletonController::State() {
    engine::SkeletonAnimation* skeleton = skeletonAnim.Get();
    return skeleton ? &skeleton->GetState() : nullptr;
}

void AnimationSkeletonController::InitAnimation() {
    engine::SkeletonState* state = State();
    if (!state) {
        engine::Log::Warning("AnimationSkeletonController on %s: no skeleton set", GetObject().GetName().c_str());
        return;
    }
    if (const engine::SkeletonData* data = state->GetData()) {
        // Cleared first so a second call does not list names twice. Without data the earlier list
        // stays.
        animationName.clear();
        for (const auto& animation : data->GetAnimations()) animationName.push_back(animation.name);
        _length = static_cast<int>(animationName.size());
    }
    // Kept whether or not there is data, so a resume restores the speed the skeleton had.
    baseTimeScale = state->GetTimeScale() == 0 ? 1.0f : state->GetTimeScale();
}

void AnimationSkeletonController::PlayAnimationWithName(const std::string& nameAnim) {
    PlayAnimationWithName(nameAnim, false);
}

void AnimationSkeletonController::PlayAnimationWithName(const std::string& nameAnim, bool isLoop) {
    if (engine::SkeletonState* state = State()) state->SetAnimation(0, nameAnim, isLoop);
}

bool AnimationSkeletonController::IsAnimationPlaying(const std::string& nameAnim) {
    engine::SkeletonState* state = State();
    return state && state->GetCurrentAnimationName() == nameAnim;
}

bool AnimationSkeletonController::CheckExistAniamtion(const std::string& nameAnimation) const {
    // Searches the names copied by InitAnimation, so it finds nothing before that has run.
    // DurationAnimation asks the skeleton's data directly.
    return std::find(animationName.begin(), animationName.end(), nameAnimation) != animationName.end();
}

void AnimationSkeletonController::PauseAnimation() {
    if (engine::SkeletonState* state = State()) state->SetTimeScale(0);
}

void AnimationSkeletonController::ResumeAnimation() {
    if (engine::SkeletonState* state = State()) state->SetTimeScale(baseTimeScale);
}

float AnimationSkeletonController::DurationAnimation(const std::string& name) {
    engine::SkeletonState* state = State();
    const engine::SkeletonData* data = state ? state->GetData() : nullptr;
    const engine::SkeletonData::Animation* animation = data ? data->FindAnimation(name) : nullptr;
    return animation ? animation->duration : 0.0f;
}

void AnimationSkeletonController::RegisterEvent() {
    // The skeleton may go first: its state's events go with it.
    if (engine::SkeletonAnimation* skeleton = skeletonAnim.Get())
        m_animationEvents.Add(skeleton->GetState().animationEvent, this, &AnimationSkeletonController::HandleEvent,
                              skeleton->Life());
}

void AnimationSkeletonController::UnRegisterEvent() { m_animationEvents.Clear(); }

// Ignores events by default. A derived class overrides it to react, and RegisterEvent's member
// pointer then leads to the override because the method is virtual.
void AnimationSkeletonController::HandleEvent(engine::TrackEntry&, const engine::SkeletonEvent&) {}

void AnimationSkeletonController::ChangeSkins(const std::string& skinName) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnim.Get()) skeleton->m_initialSkin = skinName;
}

}  // namespace velspan
