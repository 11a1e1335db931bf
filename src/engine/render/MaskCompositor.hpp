#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/PointF.hpp"

struct SDL_Texture;

namespace engine {

class Painter;
enum class MaskMode;

// The work behind Painter's masks. SDL2 has no stencil, so a mask is two offscreen layers: the
// mask shapes, whose alpha is the mask, and the content. At the end the content's alpha is
// multiplied by the mask's (or by its complement) and the result laid over the target.
// With composed blend modes that runs on the GPU on premultiplied layers. Without them (SDL's
// software renderer) it runs on the CPU, over the region the shapes covered only; there, content
// drawn additively onto the empty layer (colour with no alpha) is lost.
class MaskCompositor {
public:
    explicit MaskCompositor(Painter& painter);

    void Begin();
    void BeginContent(MaskMode mode);
    void End();
    int Depth() const { return static_cast<int>(m_levels.size()); }
    // Forgets open masks without drawing them (the painter's targets are reset with it).
    void Reset() { m_levels.clear(); }

private:
    struct Level {
        int layerDepth = 0;  // painter layers open below this mask
        bool inContent = false;
        MaskMode mode;
        RectF outerBounds;  // what the enclosing layer had drawn before the mask began
        RectF maskBounds;
        SDL_Texture* maskLayer = nullptr;
    };

    void CompositeOnGpu(const Level& level, SDL_Texture* content);
    RectF CompositeOnCpu(const Level& level, SDL_Texture* content, const RectF& contentBounds);

    Painter& m_painter;
    std::vector<Level> m_levels;
    std::vector<std::uint32_t> m_content;
    std::vector<std::uint32_t> m_mask;
};

}  // namespace engine
