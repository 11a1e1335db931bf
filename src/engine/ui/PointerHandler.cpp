/*
 * Records which pointers are over and pressed on the element, and passes the events on to the
 * hooked handlers. The lists change before the event is raised, so a handler that reads HoverCount
 * or PressCount sees the new count.
 */
#include "engine/ui/PointerHandler.hpp"

#include <algorithm>

namespace engine {

void PointerHandler::OnUiPointerEnter(const UiPointerEvent& e) {
    // A repeated enter adds no second entry, so one finger counts once.
    if (std::find(m_over.begin(), m_over.end(), e.pointerId) == m_over.end()) m_over.push_back(e.pointerId);
    onPointerEnter.Raise(e);
}

void PointerHandler::OnUiPointerExit(const UiPointerEvent& e) {
    std::erase(m_over, e.pointerId);
    onPointerExit.Raise(e);
}

void PointerHandler::OnUiPointerDown(const UiPointerEvent& e) {
    if (std::find(m_down.begin(), m_down.end(), e.pointerId) == m_down.end()) m_down.push_back(e.pointerId);
    onPointerDown.Raise(e);
}

void PointerHandler::OnUiPointerUp(const UiPointerEvent& e) {
    std::erase(m_down, e.pointerId);
    onPointerUp.Raise(e);
}

void PointerHandler::OnUiPointerClick(const UiPointerEvent& e) { onPointerClick.Raise(e); }

}  // namespace engine
