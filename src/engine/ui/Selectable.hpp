#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/ui/ColorBlock.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiEventReceiver.hpp"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// What buttons, toggles, sliders and input fields share: the interactable flag and the colour
// transition of a target graphic (its own object's graphic unless set).
// States, first match wins:
//   Disabled    not interactable
//   Pressed     a finger that went down on it is over it now (each finger counts on its own;
//               sliding off releases the look, sliding back presses it again)
//   Selected    it was the last element pressed (until a press elsewhere)
//   Highlighted a finger is over it
//   Normal
// The tint cross-fades over the colour block's fade duration in real time, so it also runs
// while the game is paused.
class Selectable : public Component, public UiEventReceiver {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_interactable", &Selectable::m_interactable},
                          Field{"m_colors", &Selectable::m_colors},
                          Field{"m_targetGraphic", &Selectable::m_targetGraphic}};
    }

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState GetState() const;
    bool IsPressed() const;
    bool IsHovered() const { return !m_hovering.empty(); }
    bool IsSelected() const { return m_selected; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnUiPointerEnter(const UiPointerEvent& e) override;
    void OnUiPointerExit(const UiPointerEvent& e) override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;
    bool IsUiSelectable() const override { return m_interactable; }
    void OnUiSelect() override;
    void OnUiDeselect() override;

    bool m_interactable = true;
    ColorBlock m_colors;
    Handle<Graphic> m_targetGraphic;

protected:
    // Moves the target graphic's tint toward the colour of the current state.
    void RefreshTint(bool instant);

private:
    Color StateColor(SelectionState state) const;
    void AdvanceFade(float seconds);

    std::vector<int64_t> m_hovering;  // pointer ids over it
    std::vector<int64_t> m_pressing;  // pointer ids that went down on it and are still down
    bool m_selected = false;
    Color m_fadeFrom = Color::White();
    Color m_fadeTo = Color::White();
    float m_fadeElapsed = 0;
    float m_fadeDuration = 0;
};

}  // namespace engine
