#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/time/DelayedCalls.hpp"

namespace velspan {

// A thought bubble: each time it is enabled it waits, plays its skeleton's animation once, holds
// the last frame for m_ThinkingDuration seconds and hides. Its life span goes on when the
// component is disabled; enabling it again starts a new one in place of the old, and it ends
// with the bubble.
class ObjectBubbleThinking : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_object", &ObjectBubbleThinking::m_object},
                          engine::Field{"m_skeletonAnimation", &ObjectBubbleThinking::m_skeletonAnimation},
                          engine::Field{"m_ThinkingDuration", &ObjectBubbleThinking::m_ThinkingDuration},
                          engine::Field{"m_timeBeforeStartThinking", &ObjectBubbleThinking::m_timeBeforeStartThinking},
                          engine::Field{"m_enableThis", &ObjectBubbleThinking::m_enableThis}};
    }

    void OnEnable() override;
    void OnDestroy() override;

    engine::Handle<engine::Object> m_object;
    engine::Handle<engine::SkeletonAnimation> m_skeletonAnimation;
    float m_ThinkingDuration = 0;
    float m_timeBeforeStartThinking = 0;
    bool m_enableThis = false;
    std::string animationName;

private:
    void Think();
    void Hold();
    void Hide();
    engine::DelayedCallHandle m_task;
};

}  // namespace velspan
