#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// The ball's death burst: tells onComplete and destroys itself when its animation ends.
class EffectDead : public engine::Component {
public:
    engine::Event<> onComplete;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;

    static constexpr auto Fields() { return std::tuple{engine::Field{"m_skeleton", &EffectDead::m_skeleton}}; }

    void Awake() override;
    void OnDestroy() override;
    void OnAnimComplete(engine::TrackEntry& entry);
};

// The dust under a ball: destroys itself when its animation ends.
class EffectJump : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> m_skeleton;

    static constexpr auto Fields() { return std::tuple{engine::Field{"m_skeleton", &EffectJump::m_skeleton}}; }

    void Awake() override;
    void OnDestroy() override;
    void OnAnimComplete(engine::TrackEntry& entry);
};

}  // namespace velspan
