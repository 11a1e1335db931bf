#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/ui/UiEventReceiver.hpp"

namespace engine {

// Pointer events of an element for game code to hook, one per finger: each event carries its
// pointer id. A finger that slides onto the element enters it; a finger that slides off, lifts,
// is cancelled by the system, or is over the element when it is hidden exits it. Up goes to the
// element the finger went down on, wherever the finger lifts.
//   handler->onPointerEnter.Add(this, &InputController::OnLeftPointerEnter);
class PointerHandler : public Component, public UiEventReceiver {
public:
    static constexpr auto Fields() { return std::tuple{}; }

    // Fingers over it now, and fingers that went down on it and are still down.
    int HoverCount() const { return static_cast<int>(m_over.size()); }
    int PressCount() const { return static_cast<int>(m_down.size()); }

    void OnUiPointerEnter(const UiPointerEvent& e) override;
    void OnUiPointerExit(const UiPointerEvent& e) override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;
    void OnUiPointerClick(const UiPointerEvent& e) override;

    Event<const UiPointerEvent&> onPointerEnter;
    Event<const UiPointerEvent&> onPointerExit;
    Event<const UiPointerEvent&> onPointerDown;
    Event<const UiPointerEvent&> onPointerUp;
    Event<const UiPointerEvent&> onPointerClick;

private:
    std::vector<int64_t> m_over;
    std::vector<int64_t> m_down;
};

}  // namespace engine
