#pragma once
#include <string>
#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/draw/Renderer2D.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonState.hpp"

namespace engine {

// A skeleton drawn in the world, on its object's transform (a local scale of -1 in x faces it the
// other way). It advances every frame by the game delta (a time scale of 0 stops it), or by the
// real delta when m_unscaledTime is set. The state is built from the data fields when the object
// first activates, or at the first call that needs it, whichever comes first.
class SkeletonAnimation : public Renderer2D {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Renderer2D::SortingFields(),
                              std::tuple{Field{"m_skeletonName", &SkeletonAnimation::m_skeletonName},
                                         Field{"m_initialSkin", &SkeletonAnimation::m_initialSkin},
                                         Field{"m_initialAnimation", &SkeletonAnimation::m_initialAnimation},
                                         Field{"m_loop", &SkeletonAnimation::m_loop},
                                         Field{"m_timeScale", &SkeletonAnimation::m_timeScale},
                                         Field{"m_unscaledTime", &SkeletonAnimation::m_unscaledTime},
                                         Field{"m_color", &SkeletonAnimation::m_color}});
    }

    void Awake() override { Initialize(); }
    void Update() override;
    void Draw(DrawContext& context) override;
    // The data's bounds (mirrored when flipped); unknown without data.
    bool GetLocalBounds(RectF& bounds) const override;

    // Builds the state from the data fields. A built state is kept unless overwrite, which
    // rebuilds it (new data, skin and animation; callback lists kept).
    void Initialize(bool overwrite = false);
    SkeletonState& GetState();
    const SkeletonData* GetSkeletonData() { return GetState().GetData(); }

    // Hides the drawing while the animation runs on.
    void SetMeshVisible(bool visible) { GetState().SetMeshVisible(visible); }
    bool IsMeshVisible() { return GetState().IsMeshVisible(); }

    std::string m_skeletonName;      // data in the skeleton library
    std::string m_initialSkin;       // empty: only the data's default skin
    std::string m_initialAnimation;  // empty: rest pose until something is set
    bool m_loop = false;             // of the initial animation
    float m_timeScale = 1;
    bool m_unscaledTime = false;     // advance in real time, also while the game is stopped
    Color m_color = Color::White();  // multiplies the drawing

private:
    SkeletonState m_state;
    bool m_initialized = false;
};

}  // namespace engine
