#pragma once
#include <cstdint>
#include <tuple>

#include "engine/render/Affine2D.hpp"
#include "engine/render/PointF.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

// The rectangle of an interface element, placed against its parent's rectangle.
//
// Units are canvas units (reference pixels of the canvas), y up. An element's rectangle is
// given relative to its own pivot, which sits at the object's Transform local position; the
// parent's rectangle is likewise relative to the parent's pivot. From the anchors (fractions of
// the parent rectangle), the pivot (a fraction of the element's own rectangle), the anchored
// position and the size delta (a parent without a RectTransform counts as an empty rectangle at
// its origin):
//   size       = (anchorMax - anchorMin) * parentSize + sizeDelta
//   reference  = lerp(parentMin + anchorMin * parentSize, parentMin + anchorMax * parentSize, pivot)
//   local x, y = reference + anchoredPosition
//
// The anchored position and the Transform's local position are two views of one place: the
// RectTransform writes the Transform (when it wakes, on every setter, and at every layout), and a
// write to the Transform by anyone else (a tween, SetPosition, SetParent) moves the anchored
// position to match at the next read or layout. Rotation, scale and z stay the Transform's own.
// Before the component first wakes it is plain data and the Transform is left alone.
class RectTransform : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_anchorMin", &RectTransform::m_anchorMin},
                          Field{"m_anchorMax", &RectTransform::m_anchorMax},
                          Field{"m_pivot", &RectTransform::m_pivot},
                          Field{"m_anchoredPosition", &RectTransform::m_anchoredPosition},
                          Field{"m_sizeDelta", &RectTransform::m_sizeDelta}};
    }

    Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);  // the anchored position stays, so the rectangle moves
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The rectangle's size now; setting it changes the size delta under the current anchors.
    Vector2 GetSize() const;
    void SetSize(Vector2 size);
    // Own rectangle relative to the pivot (x, y is the lower left corner; y up).
    RectF GetRect() const;

    // Local (y up) to logical screen pixels (y down), as of the last layout.
    const Affine2D& LocalToScreenMatrix() const { return m_localToScreen; }
    Vector2 LocalToScreen(Vector2 local) const;
    // False when the element has no usable screen mapping (not laid out yet, or scaled to 0).
    bool ScreenToLocal(Vector2 screen, Vector2& local) const;

    // An extra scale about the pivot, for drawing and hit tests only (a button's press scale).
    void SetDisplayScale(float scale) { m_displayScale = scale; }
    float GetDisplayScale() const { return m_displayScale; }

    void Awake() override;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    mutable Vector2 m_anchoredPosition{};
    Vector2 m_sizeDelta{100, 100};

private:
    friend class UiSystem;

    bool IsRootCanvas() const;
    RectF ParentRect() const;
    RectF RectIn(const RectF& parentRect) const;
    Vector2 AnchorReference(const RectF& parentRect) const;
    // Takes in a Transform write made by someone else, then places the Transform.
    void Absorb(const RectF& parentRect) const;
    void Place(const RectF& parentRect);

    mutable uint64_t m_writtenVersion = 0;
    bool m_placed = false;  // the Transform follows the anchored position from now on
    float m_displayScale = 1;
    Affine2D m_localToScreen;
    bool m_laidOut = false;
};

}  // namespace engine
