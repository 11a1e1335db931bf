/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Pointer positions become a fraction of the track, then a value through SetNormalizedValue, and
 * end in Set, which stores, redraws and notifies in that order. Range and whole-number changes
 * take the similar path through Reclamp. Reads pass through Clamped as well, so a raw m_value
 * written from outside is never reported unclamped.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
}  // namespace

float Slider::Clamped(float value) const {
    // std::clamp needs ordered bounds, and m_minValue may be the larger of the two.
    const float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    // NaN and both infinities become the low bound, so even plus infinity does not give the
    // maximum.
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    // Rounding can leave a range with fractional ends: in 0 to 2.6, the value 2.6 rounds to 3 and
    // is brought back to 2.
    if (m_wholeNumbers) value = std::clamp(std::round(value), std::ceil(lo), std::floor(hi));
    return value;
}

float Slider::GetNormalizedValue() const {
    if (m_maxValue == m_minValue) return 0;
    // Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((GetValue() - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    const float before = GetValue();
    m_value = Clamped(value);
    UpdateVisuals();
    if (notify && m_value != before) onValueChanged.Raise(m_value);
}

void Slider::SetRange(float minValue, float maxValue) {
    // Must be read before the fields change, since GetValue clamps by the current range. Going
    // from 0..10 to 0..5 with value 8 compares 5 with 8 and notifies; read later, it would compare
    // 5 with 5.
    const float before = GetValue();
    m_minValue = minValue;
    m_maxValue = maxValue;
    Reclamp(before);
}

void Slider::SetWholeNumbers(bool whole) {
    const float before = GetValue();
    m_wholeNumbers = whole;
    Reclamp(before);
}

void Slider::Reclamp(float before) {
    m_value = Clamped(before);
    UpdateVisuals();
    if (m_value != before) onValueChanged.Raise(m_value);
}

void Slider::UpdateVisuals() {
    float t = GetNormalizedValue();
    // At a quarter with RightToLeft, t becomes 0.75: the fill spans 0.75 to 1 and the handle sits
    // at 0.75.
    if (Reversed(m_direction)) t = 1 - t;
    const bool vertical = Vertical(m_direction);
    if (RectTransform* fill = m_fillRect.Get()) {
        // The fill runs from the start edge to the value.
        Vector2 lo{0, 0}, hi{1, 1};
        if (vertical) (Reversed(m_direction) ? lo.y : hi.y) = t;
        else (Reversed(m_direction) ? lo.x : hi.x) = t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        const Vector2 lo = vertical ? Vector2{0, t} : Vector2{t, 0};
        const Vector2 hi = vertical ? Vector2{1, t} : Vector2{t, 1};
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    const RectTransform* area = nullptr;
    for (const RectTransform* part : {m_handleRect.Get(), m_fillRect.Get()}) {
        // The handle's parent wins; a part that is unset or whose parent has no RectTransform
        // leaves the choice to the next.
        if (area || !part) continue;
        if (const Object* parent = part->GetObject().GetParent()) area = parent->GetComponent<RectTransform>();
    }
    if (!area) area = GetObject().GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenToLocal(screen, local)) return;
    const RectF r = area->GetRect();
    const bool vertical = Vertical(m_direction);
    const float length = vertical ? r.h : r.w;
    if (!(length > 0)) return;
    // Measured from the rectangle's own edge, which need not be 0: with x = -100 and width 200, a
    // local x of 50 gives 0.75.
    float t = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    if (Reversed(m_direction)) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Settles a value set directly in the field, without raising onValueChanged.
    m_value = Clamped(m_value);
    UpdateVisuals();
}

void Slider::OnUiPointerDown(const UiPointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    if (m_interactable && IsActiveAndEnabled()) SetFromPointer(e.position);
}

void Slider::OnUiDrag(const UiPointerEvent& e) {
    if (m_interactable && IsActiveAndEnabled()) SetFromPointer(e.position);
}

}  // namespace engine
