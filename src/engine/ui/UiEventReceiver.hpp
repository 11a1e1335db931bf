#pragma once
#include <cstdint>

#include "engine/scene/Math.hpp"

namespace engine {

// One pointer event as an interface component hears it. Positions are in the 1280 x 720 logical
// screen (origin top left, y down); RectTransform::ScreenToLocal turns them into element space.
struct UiPointerEvent {
    int64_t pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // drags: moved since the previous drag event
};

// Implemented by interface components that react to pointers (buttons, toggles, sliders, input
// fields, scroll views, pointer handlers). The UiSystem sends each event to every such component
// on the object that takes the pointer: the nearest object, from the topmost raycast graphic
// under the pointer upwards, that has one enabled.
// - Enter, down and click reach enabled components of active objects only. Exit and up always
//   arrive, so a finger that pressed or entered an element that was then hidden still ends.
// - Drags go to the nearest object from the pressed one upwards whose component is a drag
//   handler, once the press has moved DRAG_THRESHOLD logical pixels; when that is another object,
//   the pressed one gets its up at that moment and no click.
class UiEventReceiver {
public:
    virtual ~UiEventReceiver() = default;

    virtual void OnUiPointerEnter(const UiPointerEvent&) {}
    virtual void OnUiPointerExit(const UiPointerEvent&) {}
    virtual void OnUiPointerDown(const UiPointerEvent&) {}
    virtual void OnUiPointerUp(const UiPointerEvent&) {}
    // Up over the same element that was pressed, with no drag in between and not cancelled.
    virtual void OnUiPointerClick(const UiPointerEvent&) {}

    virtual bool IsUiDragHandler() const { return false; }
    virtual void OnUiBeginDrag(const UiPointerEvent&) {}
    virtual void OnUiDrag(const UiPointerEvent&) {}
    virtual void OnUiEndDrag(const UiPointerEvent&) {}

    // Selection: a press on a selectable element selects it (a press elsewhere deselects).
    virtual bool IsUiSelectable() const { return false; }
    virtual void OnUiSelect() {}
    virtual void OnUiDeselect() {}
};

}  // namespace engine
