/*
 * Folds pointer and selection events into one visual state and fades a graphic's tint toward that
 * state's colour. The event handlers change the id lists or the selected flag and then call
 * RefreshTint, which works out the wanted colour and either applies it at once or records a new
 * fade. Update repeats that check and then lets AdvanceFade move the tint along. The state is
 * computed afresh from the flags whenever it is asked for, so there is no stored state to keep in
 * step.
 */
#include "engine/ui/Selectable.hpp"

#include <algorithm>

#include "engine/scene/Object.hpp"
#include "engine/scene/Math.hpp"
#include "engine/time/Time.hpp"

namespace engine {

namespace {
void AddId(std::vector<int64_t>& ids, int64_t id) {
    // Keeps ids unique, so one removal is enough to forget a finger even if its event came twice.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
void RemoveId(std::vector<int64_t>& ids, int64_t id) { std::erase(ids, id); }
}  // namespace

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    RefreshTint(false);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    RefreshTint(false);
}

// The fallback is looked up on each call and not stored, so m_targetGraphic stays unset.
Graphic* Selectable::GetTargetGraphic() const {
    if (Graphic* g = m_targetGraphic.Get()) return g;
    return GetObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    RefreshTint(true);
}

bool Selectable::IsPressed() const {
    // Matches ids, not counts: with finger 1 pressing but slid off and finger 2 merely hovering,
    // the result is false.
    return std::any_of(m_pressing.begin(), m_pressing.end(), [&](int64_t id) {
        return std::find(m_hovering.begin(), m_hovering.end(), id) != m_hovering.end();
    });
}

SelectionState Selectable::GetState() const {
    if (!m_interactable) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (IsHovered()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const {
    Color c = m_colors.normalColor;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: c = m_colors.highlightedColor; break;
        case SelectionState::Pressed: c = m_colors.pressedColor; break;
        case SelectionState::Selected: c = m_colors.selectedColor; break;
        case SelectionState::Disabled: c = m_colors.disabledColor; break;
    }
    const float m = m_colors.colorMultiplier;
    // Alpha is scaled too: a multiplier of 2 turns 0.8 into 1.6, clamped to 1, and an alpha of 0.5
    // into 1.
    return {math::Clamp01(c.r * m), math::Clamp01(c.g * m), math::Clamp01(c.b * m), math::Clamp01(c.a * m)};
}

void Selectable::RefreshTint(bool instant) {
    Graphic* target = GetTargetGraphic();
    if (!target) return;
    const Color wanted = StateColor(GetState());
    if (instant || m_colors.fadeDuration <= 0) {
        m_fadeFrom = m_fadeTo = wanted;
        // Equal elapsed and duration mark the fade as finished, which stops AdvanceFade from
        // overwriting this tint or dividing by zero.
        m_fadeElapsed = m_fadeDuration = 0;
        target->SetTint(wanted);
        return;
    }
    // Update calls this with an unchanged state too; without the test the fade would restart each
    // time and never finish.
    if (wanted == m_fadeTo) return;  // there already, or on the way
    // Starting from the tint now shown, not the old goal, avoids a jump when a fade is interrupted
    // halfway.
    m_fadeFrom = target->GetTint();
    m_fadeTo = wanted;
    m_fadeElapsed = 0;
    m_fadeDuration = m_colors.fadeDuration;
}

void Selectable::AdvanceFade(float seconds) {
    Graphic* target = GetTargetGraphic();
    if (!target || m_fadeElapsed >= m_fadeDuration) return;
    m_fadeElapsed = std::min(m_fadeDuration, m_fadeElapsed + seconds);
    target->SetTint(Color::Lerp(m_fadeFrom, m_fadeTo, m_fadeElapsed / m_fadeDuration));
}

void Selectable::OnEnable() { RefreshTint(true); }

void Selectable::OnDisable() {
    // An exit or up arriving later for a forgotten id is harmless, as removing an absent id does
    // nothing.
    m_hovering.clear();
    m_pressing.clear();
    m_selected = false;
    RefreshTint(true);
}

void Selectable::Update() {
    // Picks up changes written straight to the public fields, such as m_interactable, which bypass
    // the setters.
    RefreshTint(false);
    AdvanceFade(Time::UnscaledDeltaTime());
}

void Selectable::OnUiPointerEnter(const UiPointerEvent& e) {
    AddId(m_hovering, e.pointerId);
    RefreshTint(false);
}

void Selectable::OnUiPointerExit(const UiPointerEvent& e) {
    RemoveId(m_hovering, e.pointerId);
    RefreshTint(false);
}

void Selectable::OnUiPointerDown(const UiPointerEvent& e) {
    AddId(m_pressing, e.pointerId);
    RefreshTint(false);
}

void Selectable::OnUiPointerUp(const UiPointerEvent& e) {
    RemoveId(m_pressing, e.pointerId);
    RefreshTint(false);
}

void Selectable::OnUiSelect() {
    m_selected = true;
    RefreshTint(false);
}

void Selectable::OnUiDeselect() {
    m_selected = false;
    RefreshTint(false);
}

}  // namespace engine
