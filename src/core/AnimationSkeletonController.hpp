#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"

namespace engine {
class SkeletonAnimation;
class SkeletonState;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace velspan {

// A general-purpose remote for a world skeleton set in the scene data: play, pause and resume
// its animation, look animations up, hear its animation events.
class AnimationSkeletonController : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"skeletonAnim", &AnimationSkeletonController::skeletonAnim}};
    }

    void Awake() override { InitAnimation(); }
    void OnDestroy() override { UnRegisterEvent(); }

    /// Lists the data's animations and keeps the skeleton's time scale (1 when it is 0) for ResumeAnimation.
    void InitAnimation();
    void PlayAnimationWithName(const std::string& nameAnim);  // track 0, not looping
    void PlayAnimationWithName(const std::string& nameAnim, bool isLoop);
    bool IsAnimationPlaying(const std::string& nameAnim);
    bool CheckExistAniamtion(const std::string& nameAnimation) const;
    void PauseAnimation();   // time scale 0
    void ResumeAnimation();  // back to baseTimeScale
    /// @return the named animation's duration in s; 0 when the data has none of that name.
    float DurationAnimation(const std::string& name);
    void RegisterEvent();
    void UnRegisterEvent();
    virtual void HandleEvent(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& e);
    /// The skin the skeleton is dressed in when it is next built.
    void ChangeSkins(const std::string& skinName);

    engine::SkeletonAnimation* SkeletonAnim() const { return skeletonAnim.Get(); }

    std::vector<std::string> animationName;  // in data order
    std::string eventName;                   // not used by the operations
    std::function<void()> eventAction;       // not used by the operations
    float baseTimeScale = 1;
    engine::Handle<engine::SkeletonAnimation> skeletonAnim;

private:
    engine::SkeletonState* State();

    int _length = 0;
    engine::Subscriptions m_animationEvents;  // RegisterEvent's handler, off again in UnRegisterEvent
};

}  // namespace velspan
