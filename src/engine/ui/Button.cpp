/*
 * Shows the pressed state as a display scale and turns pointer clicks into onClick.
 */
#include "engine/ui/Button.hpp"

#include "engine/scene/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Button::Update() {
    Selectable::Update();
    if (RectTransform* rt = GetObject().GetComponent<RectTransform>())
        rt->SetDisplayScale(GetState() == SelectionState::Pressed ? m_pressedScale : 1.0f);
}

void Button::OnDisable() {
    Selectable::OnDisable();
    // Undoes the pressed scale here, so a button disabled in mid-press does not keep it.
    if (RectTransform* rt = GetObject().GetComponent<RectTransform>()) rt->SetDisplayScale(1);
}

void Button::OnUiPointerClick(const UiPointerEvent&) {
    if (!m_interactable || !IsActiveAndEnabled()) return;
    onClick.Raise();
}

}  // namespace engine
