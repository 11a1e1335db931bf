/*
 * Flips a boolean on click and has the group, if there is one, approve or spread the change.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/scene/Object.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    ToggleGroup* group = m_group.Get();
    if (!on && group && !group->m_allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : group->Toggles()) otherOn = otherOn || (t != this && t->m_isOn);
        if (!otherOn) return;  // the group keeps one on
    }
    // Stored before the group acts, so listeners of the toggles being switched off already see
    // this one on. Its own notification comes last, after the others are off.
    m_isOn = on;
    ShowGraphic();
    if (on && group) group->SwitchOthersOff(*this, notify);
    if (notify) onValueChanged.Raise(m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnUiPointerClick(const UiPointerEvent&) {
    if (!m_interactable || !IsActiveAndEnabled()) return;
    SetIsOn(!m_isOn);
}

}  // namespace engine
