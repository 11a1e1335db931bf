#pragma once
#include <string>
#include <tuple>

#include "engine/render/PointF.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

class Painter;
class Camera2D;

// What a world renderer gets when it is drawn. The painter's transform is already the object's
// world pose (position, rotation, lossy scale) under the camera, in world units with y up, so a
// renderer draws in its object's local space. Text and textures must flip y themselves.
// A renderer that answers UsesWorldSpace() gets the camera transform alone.
struct DrawContext {
    Painter& painter;
    const Camera2D& camera;
    float interpolation = 1;  // fraction of the fixed step elapsed, for bodies drawn interpolated
};

// How a renderer meets the sprite masks (values as scene files give them).
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// Base of everything drawn in the world: sprites, lines, particles, skeletons, world labels.
// Sorted by sorting layer, then order, then scene order.
class Renderer2D : public Component {
public:
    virtual void Draw(DrawContext& context) = 0;

    // The area the renderer covers in the space it draws in (local, or world when it uses world
    // space), for culling and for finding the masks that touch it. False: unknown, never culled.
    virtual bool GetLocalBounds(RectF& /*bounds*/) const { return false; }
    virtual bool UsesWorldSpace() const { return false; }
    virtual SpriteMaskInteraction GetMaskInteraction() const { return SpriteMaskInteraction::None; }

    int GetSortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // The sorting fields, for the Fields() tables of derived renderers (std::tuple_cat).
    static constexpr auto SortingFields() {
        return std::tuple{Field{"m_sortingLayer", &Renderer2D::m_sortingLayer},
                          Field{"m_sortingOrder", &Renderer2D::m_sortingOrder}};
    }

    int m_sortingLayer = 0;
    int m_sortingOrder = 0;

private:
    bool m_visible = true;
};

}  // namespace engine
