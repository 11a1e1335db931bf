#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

class Player;

// A try-skin pickup: a red and a blue preview of one skin in a frame; the ball that takes it
// starts a trial of that skin, at once or after a rewarded video.
class ObjectAdsSkin : public engine::Component {
public:
    // The skin ids of the catalogue, 1 to 38.
    enum class Type { Skin_1 = 1, Skin_38 = 38 };

    static constexpr const char* TRY_FORM = "Try-form";
    static constexpr const char* FREE_FORM = "Free-form";
    static constexpr float EFFECT_TIME = 2;  // s the try-skin sparkle lives

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_skin", &ObjectAdsSkin::m_skin}, engine::Field{"m_ads", &ObjectAdsSkin::m_ads},
                          engine::Field{"m_skeletonRed", &ObjectAdsSkin::m_skeletonRed},
                          engine::Field{"m_skeletonBlue", &ObjectAdsSkin::m_skeletonBlue},
                          engine::Field{"m_background", &ObjectAdsSkin::m_background}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Dresses both previews in the skin's catalogue entry (the first entry for an unknown id).
    void UpdateSkin();
    // The frame: "Try-form" when a video is needed, else "Free-form", looped.
    void UpdateForm();

    bool IsTaken() const { return m_taken; }
    int SkinId() const { return static_cast<int>(m_skin); }

    Type m_skin = Type::Skin_1;
    bool m_ads = true;
    engine::Handle<engine::SkeletonAnimation> m_skeletonRed;
    engine::Handle<engine::SkeletonAnimation> m_skeletonBlue;
    engine::Handle<engine::SkeletonAnimation> m_background;

private:
    void ShowTrySkinEffect(Player* ball);
    void Finish(Player* ball);

    bool m_taken = false;
};

}  // namespace velspan
