#pragma once
#include <tuple>

#include "engine/scene/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// Raises onClick when a finger that went down on it lifts over it, with no drag in between,
// while it is interactable. Handlers: onClick.Add(this, &Popup::CloseOnclick), or a lambda with
// onClick.Add(owner, tag, fn).
// m_pressedScale (1 for none) shrinks or grows it about its pivot while it is pressed; the
// scale is a display scale, so tweens on the Transform's scale are left alone.
class Button : public Selectable {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Selectable::Fields(), std::tuple{Field{"m_pressedScale", &Button::m_pressedScale}});
    }

    void Update() override;
    void OnDisable() override;
    void OnUiPointerClick(const UiPointerEvent& e) override;

    Event<> onClick;
    float m_pressedScale = 1;
};

}  // namespace engine
