#pragma once
#include <cstdint>

#include "engine/scene/Math.hpp"

namespace engine {

class PointerTarget;

struct PointerEventData {
    int64_t pointerId = 0;
    Vector2 position;       // logical space
    Vector2 pressPosition;
    PointerTarget* hovered = nullptr;  // the target under this pointer now (a click: up while still over it)
};

// Something on screen that pointers press: an interface element. The dispatcher asks for a hit
// test and sends the four events; what a target does with them is its own affair.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool HitTest(Vector2 logicalPosition) const = 0;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
};

}  // namespace engine
