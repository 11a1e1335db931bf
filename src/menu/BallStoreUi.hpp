#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"

namespace engine {
class TrackEntry;
}

namespace velspan {

// A ball of the store's large preview: after 2 s of idle it plays one pass of a cheer drawn at
// random, then idles again. Sits on the same object as its skeleton.
class BallStoreUi : public engine::Component {
public:
    static constexpr float IDLE_TIME = 2.0f;  // s of idle before the next cheer

    static constexpr auto Fields() { return std::tuple{engine::Field{"m_skeleton", &BallStoreUi::m_skeleton}}; }

    void Start() override;
    void OnEnable() override;
    void OnAnimComplete(engine::TrackEntry& entry);

    engine::Handle<engine::SkeletonGraphic> m_skeleton;
    std::vector<std::string> m_animsHome;

private:
    void PlayNormal();
    engine::Sequence RandomAnim();
};

}  // namespace velspan
