/*
 * Scrolls a content rectangle along one axis by moving its anchored position. Drags, glides and
 * the position setters go through SetOffset, which keeps the offset between 0 and Overflow.
 * LateUpdate measures the speed during a drag and afterwards lets the content glide on with it.
 * LayoutContent can first stack the children and size the content, then clamps the offset to the
 * new length.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
constexpr float STOP_SPEED = 1;  // canvas units per second below which a glide ends
}

RectTransform* ScrollView::GetViewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetObject().GetComponent<RectTransform>();
}

float ScrollView::Overflow() const {
    const RectTransform* content = m_content.Get();
    const RectTransform* viewport = GetViewport();
    if (!content || !viewport) return 0;
    const Vector2 c = content->GetSize(), v = viewport->GetSize();
    // Content shorter than the viewport gives 0, which holds it at the start.
    return std::max(0.0f, m_horizontal ? c.x - v.x : c.y - v.y);
}

float ScrollView::GetOffset() const {
    const RectTransform* content = m_content.Get();
    if (!content) return 0;
    const Vector2 p = content->GetAnchoredPosition();
    // The offset grows towards the end of the content: it moves left when horizontal, and up
    // (positive y) when vertical.
    return m_horizontal ? -p.x : p.y;
}

void ScrollView::SetOffset(float offset) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    // clamp would let NaN through, so a value that isn't finite becomes 0 first.
    offset = std::clamp(std::isfinite(offset) ? offset : 0.0f, 0.0f, Overflow());
    Vector2 p = content->GetAnchoredPosition();
    if (m_horizontal) p = {-offset, 0};
    else p = {0, offset};
    content->SetAnchoredPosition(p);
}

float ScrollView::GetNormalizedPosition() const {
    const float overflow = Overflow();
    return overflow > 0 ? std::clamp(GetOffset() / overflow, 0.0f, 1.0f) : 0.0f;
}

void ScrollView::SetNormalizedPosition(float position) {
    // A glide left running would carry the content away from the position set here.
    StopMovement();
    SetOffset(std::clamp(std::isfinite(position) ? position : 0.0f, 0.0f, 1.0f) * Overflow());
}

void ScrollView::StopMovement() { m_velocity = 0; }

void ScrollView::StackChildren(RectTransform& content) {
    std::vector<RectTransform*> cells;
    for (const auto& child : content.GetObject().Children()) {
        if (!child->IsActiveSelf() || child->IsPendingDestroy()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
    }
    const int perLine = std::max(1, m_cellsPerLine);
    Vector2 cell{0, 0};
    for (RectTransform* rt : cells) {
        const Vector2 s = rt->GetSize();
        cell = {std::max(cell.x, s.x), std::max(cell.y, s.y)};
    }
    // Along: the scroll axis, from the start edge; across: from the content's centre line.
    float along = m_padding;
    // The width of a full line, used to centre it: 3 cells of 100 with spacing 10 take 320.
    const float lineAcross = perLine * (m_horizontal ? cell.y : cell.x) + (perLine - 1) * m_spacing;
    const Vector2 anchor = m_horizontal ? Vector2{0, 0.5f} : Vector2{0.5f, 1};
    for (size_t i = 0; i < cells.size(); ++i) {
        RectTransform* rt = cells[i];
        const Vector2 size = rt->GetSize();
        const int column = static_cast<int>(i) % perLine;
        float boxAlong, centreAcross = 0;
        // In a single row or column a child takes up its own length. In a grid the largest width
        // and height among the children make the box, and smaller ones are centred in it.
        if (perLine == 1) {
            boxAlong = m_horizontal ? size.x : size.y;
        } else {
            boxAlong = m_horizontal ? cell.x : cell.y;
            const float boxAcross = m_horizontal ? cell.y : cell.x;
            // In that 320 wide line the centres come out at -110, 0 and 110. A last line that
            // isn't full keeps the same columns.
            centreAcross = -lineAcross * 0.5f + column * (boxAcross + m_spacing) + boxAcross * 0.5f;
        }
        const float centreAlong = along + boxAlong * 0.5f;
        // y points up, so going down the content means negative y, and in a horizontal view the
        // first cell of a line is the top one.
        const Vector2 centre = m_horizontal ? Vector2{centreAlong, -centreAcross} : Vector2{centreAcross, -centreAlong};
        const Vector2 pivot = rt->GetPivot();
        // Equal anchors make the size delta the whole size. The size was read before this change,
        // so setting it again keeps the child as large as it was.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        // The anchored position places the pivot, not the centre: a 100 x 50 child with pivot 0, 1
        // is shifted by -50, 25.
        rt->SetAnchoredPosition({centre.x + (pivot.x - 0.5f) * size.x, centre.y + (pivot.y - 0.5f) * size.y});
        const bool lineEnds = perLine == 1 || column == perLine - 1 || i + 1 == cells.size();
        // Moves on once a line is complete, without spacing after the last. Two children 50 long
        // with padding 5 and spacing 10 take along from 5 to 65 to 115, and the length is 120.
        if (lineEnds) along += boxAlong + (i + 1 < cells.size() ? m_spacing : 0);
    }
    const float length = along + m_padding;
    if (m_horizontal) {
        // Pins the content to the start edge and stretches it across its parent, so offset 0 shows
        // the beginning.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        content.SetSizeDelta({length, 0});
    } else {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, length});
    }
}

void ScrollView::LayoutContent() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    if (m_layoutContent) StackChildren(*content);
    // Not a no-op: if the content shrank, the old offset is clamped to the new Overflow, and the
    // cross axis goes back to 0.
    SetOffset(GetOffset());
}

void ScrollView::OnDisable() {
    // A drag left open here would make OnUiBeginDrag turn the next finger away.
    m_dragging = false;
    m_velocity = 0;
}

void ScrollView::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    // The speed below divides by dt.
    if (!(dt > 0)) return;
    const float offset = GetOffset();
    if (m_dragging) {
        // Follows the finger's speed, falling to nothing while the finger holds still.
        const float speed = (offset - m_lastOffset) / dt;
        // Moves part of the way to the measured speed: with dt 0.02 the share is 0.2, so 0 goes to
        // 100 for a speed of 500. The cap at 1 prevents overshoot on long frames.
        m_velocity += (speed - m_velocity) * std::min(1.0f, dt * 10);
        m_lastOffset = offset;
        return;
    }
    if (m_velocity == 0) return;
    SetOffset(offset + m_velocity * dt);
    const float moved = GetOffset();
    // m_decelerationRate is the share of speed left after one second, whatever the frame rate:
    // 0.25 leaves half after 0.5 seconds.
    m_velocity *= std::pow(std::clamp(m_decelerationRate, 0.0f, 1.0f), dt);
    // Ends the glide at either end of the content too, where the clamp holds it.
    if (std::fabs(m_velocity) < STOP_SPEED || moved == 0 || moved == Overflow()) m_velocity = 0;
    m_lastOffset = moved;
}

void ScrollView::OnUiPointerDown(const UiPointerEvent&) { StopMovement(); }

void ScrollView::OnUiBeginDrag(const UiPointerEvent& e) {
    if (m_dragging) return;  // one finger scrolls at a time
    m_dragging = true;
    m_dragPointer = e.pointerId;
    m_velocity = 0;
    m_lastOffset = GetOffset();
}

void ScrollView::OnUiDrag(const UiPointerEvent& e) {
    if (!m_dragging || e.pointerId != m_dragPointer) return;
    const RectTransform* viewport = GetViewport();
    if (!viewport) return;
    Vector2 from, to;
    // Both points are mapped through the viewport, so the distance is in its units and follows its
    // scale and rotation. If either can't be mapped, the move is skipped.
    if (!viewport->ScreenToLocal(e.position - e.delta, from) || !viewport->ScreenToLocal(e.position, to)) return;
    const Vector2 d = to - from;
    // The content follows the finger: dragging left or up raises the offset.
    SetOffset(GetOffset() + (m_horizontal ? -d.x : d.y));
}

void ScrollView::OnUiEndDrag(const UiPointerEvent& e) {
    if (!m_dragging || e.pointerId != m_dragPointer) return;
    m_dragging = false;
    // With inertia the speed from LateUpdate stays and becomes the glide.
    if (!m_inertia) m_velocity = 0;
}

}  // namespace engine
