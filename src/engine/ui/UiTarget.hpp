#pragma once
#include "engine/input/PointerTarget.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

class UiSystem;

// What the pointer dispatcher tracks for one interface object: it hits where that object takes
// the pointer, and hands the events to the UiSystem, which sends them on to the receivers.
class UiTarget : public PointerTarget {
public:
    UiTarget(UiSystem& system, Object* object) : m_system(system), m_object(object) {}

    Object* GetObject() const { return m_object.Get(); }

    bool HitTest(Vector2 logicalPosition) const override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    UiSystem& m_system;
    Handle<Object> m_object;
};

}  // namespace engine
