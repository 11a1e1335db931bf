#pragma once
#include <cstdint>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/ui/UiEventReceiver.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// A list that scrolls inside a viewport (m_viewport, or the scroll view's own rectangle), which
// clips drawing and pointers of everything under it.
//
// With m_layoutContent, at every layout the children of m_content are stacked in sibling order
// from the top (from the left with m_horizontal), m_cellsPerLine to a line, m_spacing apart and
// m_padding from the edges; hidden children and objects waiting for their end-of-frame
// destruction are skipped. One to a line, each child keeps its own size and is centred across;
// several to a line, every cell is as large as the largest child. The content is anchored to the
// viewport's top edge (left edge) and sized to fit.
//
// Dragging moves the content, clamped to its ends; with m_inertia it glides on after release,
// slowing to m_decelerationRate of its speed per second. Real time, so it runs while the game is
// paused.
class ScrollView : public Component, public UiEventReceiver {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_content", &ScrollView::m_content},
                          Field{"m_viewport", &ScrollView::m_viewport},
                          Field{"m_horizontal", &ScrollView::m_horizontal},
                          Field{"m_layoutContent", &ScrollView::m_layoutContent},
                          Field{"m_spacing", &ScrollView::m_spacing},
                          Field{"m_padding", &ScrollView::m_padding},
                          Field{"m_cellsPerLine", &ScrollView::m_cellsPerLine},
                          Field{"m_inertia", &ScrollView::m_inertia},
                          Field{"m_decelerationRate", &ScrollView::m_decelerationRate}};
    }

    RectTransform* GetContent() const { return m_content.Get(); }
    RectTransform* GetViewport() const;
    // 0 shows the start of the content, 1 its end; 0 when the content fits.
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement();
    bool IsDragging() const { return m_dragging; }

    // Called by the UiSystem at every layout, before the content's children are placed.
    void LayoutContent();

    void OnDisable() override;
    void LateUpdate() override;

    bool IsUiDragHandler() const override { return true; }
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiBeginDrag(const UiPointerEvent& e) override;
    void OnUiDrag(const UiPointerEvent& e) override;
    void OnUiEndDrag(const UiPointerEvent& e) override;

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = false;
    bool m_layoutContent = true;
    float m_spacing = 10;  // canvas units
    float m_padding = 10;
    int m_cellsPerLine = 1;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;

private:
    void StackChildren(RectTransform& content);
    float Overflow() const;  // how far the content reaches past the viewport, >= 0
    float GetOffset() const;
    void SetOffset(float offset);  // clamped

    bool m_dragging = false;
    int64_t m_dragPointer = 0;
    float m_velocity = 0;      // canvas units per second along the scroll axis
    float m_lastOffset = 0;
};

}  // namespace engine
