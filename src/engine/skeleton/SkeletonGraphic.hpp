#pragma once
#include <string>
#include <tuple>

#include "engine/render/PointF.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonState.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Painter;

// A skeleton inside an interface canvas: drawn into its element's rectangle, the data's bounds
// fitted in whole and centred, tinted by the graphic's colour. Advances like SkeletonAnimation:
// by the game delta, or by the real delta when m_unscaledTime is set (panels that stay alive
// while the game is stopped).
class SkeletonGraphic : public Graphic {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::tuple{Field{"m_skeletonName", &SkeletonGraphic::m_skeletonName},
                                         Field{"m_initialSkin", &SkeletonGraphic::m_initialSkin},
                                         Field{"m_initialAnimation", &SkeletonGraphic::m_initialAnimation},
                                         Field{"m_loop", &SkeletonGraphic::m_loop},
                                         Field{"m_timeScale", &SkeletonGraphic::m_timeScale},
                                         Field{"m_unscaledTime", &SkeletonGraphic::m_unscaledTime}});
    }

    void Awake() override { Initialize(); }
    void Update() override;
    // rect is the element's rectangle in canvas units (y down).
    void Draw(Painter& painter, const RectF& rect) override;

    void Initialize(bool overwrite = false);
    SkeletonState& GetState();
    const SkeletonData* GetSkeletonData() { return GetState().GetData(); }

    void SetMeshVisible(bool visible) { GetState().SetMeshVisible(visible); }
    bool IsMeshVisible() { return GetState().IsMeshVisible(); }

    std::string m_skeletonName;
    std::string m_initialSkin;
    std::string m_initialAnimation;
    bool m_loop = false;
    float m_timeScale = 1;
    bool m_unscaledTime = false;

private:
    SkeletonState m_state;
    bool m_initialized = false;
};

}  // namespace engine
