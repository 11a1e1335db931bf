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

// A ball of the main menu: idles, and 2 s later plays one pass of a cheer drawn at random, then
// idles again. When the worn skin changes it puts out the skin-change effect (the skin itself is
// applied by MainScene). With m_customAnim set it keeps the animation it has.
class BallUi : public engine::Component {
public:
    static constexpr float IDLE_TIME = 2.0f;    // s of idle before the next cheer
    static constexpr float EFFECT_LIFE = 2.0f;  // s the skin-change effect lives

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_skeleton", &BallUi::m_skeleton},
                          engine::Field{"m_effectTrySkin", &BallUi::m_effectTrySkin},
                          engine::Field{"m_customAnim", &BallUi::m_customAnim}};
    }

    void Start() override;
    void FixedUpdate() override;
    void OnAnimComplete(engine::TrackEntry& entry);
    void SetAnimation(const std::string& name);

    engine::Handle<engine::SkeletonGraphic> m_skeleton;
    engine::Handle<engine::Object> m_effectTrySkin;  // template, placed where the effect shows
    std::vector<std::string> m_animsHome;
    bool m_customAnim = false;
    int m_currentSkin = 0;

private:
    void PlayNormal();
    engine::Sequence RandomAnim();

    engine::Subscriptions m_animation;
};

}  // namespace velspan
