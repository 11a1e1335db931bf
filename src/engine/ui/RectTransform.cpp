/*
 * Computes an element's rectangle from its parent's and keeps the anchored position and the
 * Transform in step. Place writes the Transform and Absorb reads outside writes back, told apart
 * by the Transform version stored in m_writtenVersion. Setters that affect the place absorb first,
 * then change their field, then place again. Sizes aren't cached: GetRect works its way up the
 * parents on each call.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/scene/Object.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

bool RectTransform::IsRootCanvas() const {
    const Canvas* canvas = GetObject().GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

RectF RectTransform::ParentRect() const {
    const Object* parent = GetObject().GetParent();
    const RectTransform* rt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->GetRect() : RectF{};
}

RectF RectTransform::RectIn(const RectF& parentRect) const {
    if (IsRootCanvas()) {
        const Vector2 size = GetObject().GetComponent<Canvas>()->GetCanvasSize();
        // The root canvas has no parent rectangle to follow; its own is centred on its origin.
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    // In a 200 x 100 parent, anchors 0 to 1 with a size delta of -20, -20 give 180 x 80; a pivot
    // of 0.5 then puts the lower left corner at -90, -40.
    const Vector2 size{(m_anchorMax.x - m_anchorMin.x) * parentRect.w + m_sizeDelta.x,
                       (m_anchorMax.y - m_anchorMin.y) * parentRect.h + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const RectF& parent) const {
    const Vector2 lo{parent.x + m_anchorMin.x * parent.w, parent.y + m_anchorMin.y * parent.h};
    const Vector2 hi{parent.x + m_anchorMax.x * parent.w, parent.y + m_anchorMax.y * parent.h};
    // The pivot picks the point between the two anchors. With equal anchors it has no influence.
    return {lo.x + (hi.x - lo.x) * m_pivot.x, lo.y + (hi.y - lo.y) * m_pivot.y};
}

void RectTransform::Absorb(const RectF& parentRect) const {
    if (!m_placed || IsRootCanvas()) return;
    const Transform& t = GetObject().GetTransform();
    // An equal version means nobody else has written since Place, so m_anchoredPosition still
    // holds.
    if (t.Version() == m_writtenVersion) return;
    const Vector3 local = t.GetLocalPosition();
    const Vector2 ref = AnchorReference(parentRect);
    m_anchoredPosition = {local.x - ref.x, local.y - ref.y};
    m_writtenVersion = t.Version();
}

void RectTransform::Place(const RectF& parentRect) {
    if (IsRootCanvas()) return;
    // On the first call this does nothing, as m_placed is false, so the stored anchored position
    // wins over the Transform's.
    Absorb(parentRect);
    Transform& t = GetObject().GetTransform();
    const Vector2 ref = AnchorReference(parentRect);
    const Vector3 local = t.GetLocalPosition();
    const Vector3 wanted{ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, local.z};
    if (!(wanted == local)) t.SetLocalPosition(wanted);
    // Taken after the write; otherwise the next Absorb would mistake our own write for someone
    // else's.
    m_writtenVersion = t.Version();
    m_placed = true;
}

void RectTransform::Awake() { Place(ParentRect()); }

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const RectF parent = ParentRect();
    // Must come before the anchors change: an outside move has to be measured from the old
    // reference point.
    Absorb(parent);
    m_anchorMin = min;
    m_anchorMax = max;
    if (m_placed) Place(parent);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const RectF parent = ParentRect();
    Absorb(parent);
    m_pivot = pivot;
    if (m_placed) Place(parent);
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Absorb(ParentRect());
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const RectF parent = ParentRect();
    // Settles any outside write first. Otherwise the Absorb inside Place would find it and
    // overwrite the new position.
    Absorb(parent);
    m_anchoredPosition = position;
    if (m_placed) Place(parent);
}

// The reference point doesn't depend on the size delta, so the Transform needs no new place.
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { m_sizeDelta = sizeDelta; }

Vector2 RectTransform::GetSize() const {
    const RectF r = GetRect();
    return {r.w, r.h};
}

void RectTransform::SetSize(Vector2 size) {
    const RectF parent = ParentRect();
    // Solves the size formula for the delta: width 150 in a 200 wide parent with anchors 0 to 1
    // gives -50.
    m_sizeDelta = {size.x - (m_anchorMax.x - m_anchorMin.x) * parent.w,
                   size.y - (m_anchorMax.y - m_anchorMin.y) * parent.h};
}

RectF RectTransform::GetRect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    const PointF p = m_localToScreen.Apply({local.x, local.y});
    return {p.x, p.y};
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) const {
    // Written as a negated comparison so that a NaN determinant fails too. local is left untouched
    // on failure.
    if (!m_laidOut || !(std::fabs(m_localToScreen.Determinant()) > 1e-12f)) return false;
    const PointF p = m_localToScreen.Inverse().Apply({screen.x, screen.y});
    local = {p.x, p.y};
    return true;
}

}  // namespace engine
