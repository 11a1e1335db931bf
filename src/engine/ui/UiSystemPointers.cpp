/*
 * Turns a frame's pointers into enter, exit, down, up, click, drag and selection calls on UI
 * receivers, and passes keyboard events to the selected input field. DispatchPointers lays out,
 * makes a target for each object under a pointer and runs the dispatcher, whose calls come back
 * through the targets to Deliver, OnTargetDown and OnTargetUp. A down opens a Track; UpdateDrags
 * advances it after the dispatcher has run and drops it once the finger is gone. The pointer span
 * and the hit cache serve one dispatch and are cleared at its end.
 */
#include <SDL_keycode.h>

#include <algorithm>

#include "engine/scene/Object.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/UiTarget.hpp"

namespace engine {

namespace {
// The receivers of an object, held weakly: a handler may add or remove components.
std::vector<Handle<Component>> Receivers(const Object& object) {
    std::vector<Handle<Component>> out;
    for (const auto& c : object.Components())
        if (dynamic_cast<UiEventReceiver*>(c.get())) out.emplace_back(c.get());
    return out;
}

template <class F>
bool AnyActiveReceiver(const Object& object, F&& test) {
    for (const auto& c : object.Components()) {
        auto* r = dynamic_cast<UiEventReceiver*>(c.get());
        if (r && c->IsActiveAndEnabled() && !c->IsPendingDestroy() && test(*r)) return true;
    }
    return false;
}

// Starts at the object itself, then climbs. A disabled receiver does not count, so the search
// passes over it to the parents.
Object* NearestWith(Object* o, bool (*test)(const UiEventReceiver&)) {
    for (; o; o = o->GetParent())
        if (AnyActiveReceiver(*o, test)) return o;
    return nullptr;
}

bool AnyReceiver(const UiEventReceiver&) { return true; }
bool DragReceiver(const UiEventReceiver& r) { return r.IsUiDragHandler(); }
bool SelectableReceiver(const UiEventReceiver& r) { return r.IsUiSelectable(); }

UiPointerEvent EventFrom(const PointerEventData& d) { return {d.pointerId, d.position, d.pressPosition, {}}; }
}  // namespace

// A target hits only when its object is the one resolved at the point, so two objects never both
// hit there. The null check keeps a target whose object is gone from matching a point that
// resolves to nothing.
bool UiTarget::HitTest(Vector2 p) const {
    Object* o = m_object.Get();
    return o && m_system.ResolveCached(p) == o;
}
void UiTarget::OnPointerEnter(const PointerEventData& d) {
    m_system.Deliver(m_object.Get(), UiSystem::Kind::Enter, EventFrom(d));
}
void UiTarget::OnPointerExit(const PointerEventData& d) {
    m_system.Deliver(m_object.Get(), UiSystem::Kind::Exit, EventFrom(d));
}
void UiTarget::OnPointerDown(const PointerEventData& d) { m_system.OnTargetDown(*this, d); }
void UiTarget::OnPointerUp(const PointerEventData& d) { m_system.OnTargetUp(*this, d); }

Object* UiSystem::TargetAt(Vector2 screen) const {
    const Graphic* g = HitGraphic(screen);
    return g ? NearestWith(&g->GetObject(), AnyReceiver) : nullptr;
}

// Null results are cached as well, so an empty point is searched once. Positions must match
// exactly to share an entry.
Object* UiSystem::ResolveCached(Vector2 screen) {
    for (const auto& [at, object] : m_resolved)
        if (at == screen) return object;
    Object* object = TargetAt(screen);
    m_resolved.emplace_back(screen, object);
    return object;
}

// One target per object, kept across dispatches while hovered or pressed, because the dispatcher's
// hover and press state refers to it by address.
UiTarget* UiSystem::TargetFor(Object* object) {
    if (!object) return nullptr;
    for (auto& t : m_targets)
        if (t->GetObject() == object) return t.get();
    m_targets.push_back(std::make_unique<UiTarget>(*this, object));
    return m_targets.back().get();
}

UiSystem::Track* UiSystem::FindTrack(int64_t id) {
    for (Track& t : m_tracks)
        if (t.id == id && !t.ended) return &t;
    return nullptr;
}

const Pointer* UiSystem::CurrentPointer(int64_t id) const {
    for (const Pointer& p : m_pointers)
        if (p.id == id) return &p;
    return nullptr;
}

void UiSystem::Deliver(Object* object, Kind kind, const UiPointerEvent& e) {
    if (!object) return;
    const bool ending = kind == Kind::Exit || kind == Kind::Up || kind == Kind::EndDrag || kind == Kind::Deselect;
    const bool drag = kind == Kind::BeginDrag || kind == Kind::Drag || kind == Kind::EndDrag;
    // Each handle is looked up again just before its call, so a component that an earlier handler
    // removed is skipped, and one that it added waits for the next event.
    for (const Handle<Component>& h : Receivers(*object)) {
        Component* c = h.Get();
        if (!c || c->IsPendingDestroy() || (!ending && !c->IsActiveAndEnabled())) continue;
        auto* r = dynamic_cast<UiEventReceiver*>(c);
        if (drag && !r->IsUiDragHandler()) continue;
        switch (kind) {
            case Kind::Enter: r->OnUiPointerEnter(e); break;
            case Kind::Exit: r->OnUiPointerExit(e); break;
            case Kind::Down: r->OnUiPointerDown(e); break;
            case Kind::Up: r->OnUiPointerUp(e); break;
            case Kind::Click: r->OnUiPointerClick(e); break;
            case Kind::BeginDrag: r->OnUiBeginDrag(e); break;
            case Kind::Drag: r->OnUiDrag(e); break;
            case Kind::EndDrag: r->OnUiEndDrag(e); break;
            case Kind::Select: r->OnUiSelect(); break;
            case Kind::Deselect: r->OnUiDeselect(); break;
        }
    }
}

void UiSystem::SetSelected(Object* object) {
    Object* old = m_selected.Get();
    if (old == object) return;
    // Set before the two deliveries, so handlers already see the new selection.
    m_selected = object;
    Deliver(old, Kind::Deselect, {});
    Deliver(object, Kind::Select, {});
}

void UiSystem::OnTargetDown(UiTarget& target, const PointerEventData& d) {
    Object* object = target.GetObject();
    if (!object) return;
    // A leftover track with this id is ended first, which keeps at most one live track per finger
    // for FindTrack.
    if (Track* stale = FindTrack(d.pointerId)) EndTrack(*stale, d.pressPosition);
    Track track;
    track.id = d.pointerId;
    track.pressed = object;
    track.drag = NearestWith(object, DragReceiver);
    track.pressPosition = track.lastPosition = d.pressPosition;
    m_tracks.push_back(track);
    // Selection changes before the down is sent. Pressing something that is not selectable clears
    // the old selection.
    SetSelected(AnyActiveReceiver(*object, SelectableReceiver) ? object : nullptr);
    Deliver(object, Kind::Down, EventFrom(d));
}

void UiSystem::OnTargetUp(UiTarget& target, const PointerEventData& d) {
    Object* object = target.GetObject();
    if (!object) return;
    const Track* track = FindTrack(d.pointerId);
    if (track && track->pressReleased) return;  // already released when a drag took it over
    Deliver(object, Kind::Up, EventFrom(d));
    const Pointer* p = CurrentPointer(d.pointerId);
    const bool lifted = p && p->phase == PointerPhase::Ended;  // a cancelled touch clicks nothing
    // A click needs a lift without a drag, over the same object that was pressed. The dragging
    // flag is the one left by the previous dispatch, since UpdateDrags runs after the dispatcher.
    if (lifted && !(track && track->dragging) && d.hovered == &target && ResolveCached(p->position) == object)
        Deliver(object, Kind::Click, EventFrom(d));
}

// Only marks the track, because UpdateDrags calls this while looping over m_tracks and erases
// afterwards. An end of drag is sent only if a drag had begun.
void UiSystem::EndTrack(Track& track, Vector2 position) {
    track.ended = true;
    if (track.dragging) Deliver(track.drag.Get(), Kind::EndDrag, {track.id, position, track.pressPosition, {}});
}

void UiSystem::UpdateDrags() {
    for (Track& t : m_tracks) {
        if (t.ended) continue;
        const Pointer* p = CurrentPointer(t.id);
        if (!p || !p->IsDown()) {
            // A pointer missing from this frame has no position, so the last one stored stands in.
            EndTrack(t, p ? p->position : t.lastPosition);
            continue;
        }
        Object* drag = t.drag.Get();
        if (!drag) continue;
        UiPointerEvent e{t.id, p->position, t.pressPosition, {}};
        if (!t.dragging) {
            // Measured straight from the press point, not along the path. Pressed at (100, 100), a
            // finger at (106, 107) is about 9.2 away and does nothing; at (106, 108) it is exactly
            // 10 away and the drag begins.
            if (Vector2::Distance(p->position, t.pressPosition) < DRAG_THRESHOLD) continue;
            t.dragging = true;
            Object* pressed = t.pressed.Get();
            // When a parent such as a scroll view takes the drag, the pressed child gets its up
            // now, and pressReleased stops OnTargetUp from sending a second one or a click. An
            // element that drags itself keeps its press until the finger lifts.
            if (pressed && pressed != drag) {
                t.pressReleased = true;
                Deliver(pressed, Kind::Up, e);
            }
            Deliver(drag, Kind::BeginDrag, e);
            // The first delta covers the whole way from the press, (6, 8) in the case above, so
            // the distance spent reaching the threshold is not lost. Later deltas run from the
            // last position.
            e.delta = p->position - t.pressPosition;
            Deliver(drag, Kind::Drag, e);
            t.lastPosition = p->position;
            continue;
        }
        if (p->position == t.lastPosition) continue;
        e.delta = p->position - t.lastPosition;
        t.lastPosition = p->position;
        Deliver(drag, Kind::Drag, e);
    }
    std::erase_if(m_tracks, [](const Track& t) { return t.ended; });
}

void UiSystem::DispatchPointers(std::span<const Pointer> pointers) {
    Layout();
    m_pointers = pointers;
    m_resolved.clear();
    // Targets must exist before the dispatcher runs, as it is given only those listed. A new touch
    // may have moved within the frame, so both its press point and its present position are
    // resolved.
    for (const Pointer& p : pointers) {
        if (p.downThisFrame) TargetFor(ResolveCached(p.pressPosition));
        if (p.IsDown()) TargetFor(ResolveCached(p.position));
    }
    // Targets of destroyed objects are left out once, so the dispatcher forgets them before
    // they are freed below.
    std::vector<PointerTarget*> listed;
    for (auto& t : m_targets)
        if (t->GetObject()) listed.push_back(t.get());
    m_dispatcher.Dispatch(pointers, listed);

    // A press that no object takes, on empty space or a blocking graphic, clears the selection.
    // Other presses set it in OnTargetDown.
    for (const Pointer& p : pointers)
        if (p.downThisFrame && !ResolveCached(p.pressPosition)) SetSelected(nullptr);
    UpdateDrags();
    // Drops targets that are neither hovered nor pressed by a current pointer; TargetFor makes a
    // new one when needed.
    std::erase_if(m_targets, [&](const std::unique_ptr<UiTarget>& t) {
        if (!t->GetObject()) return true;
        if (m_dispatcher.IsHovered(t.get())) return false;
        for (const Pointer& p : pointers)
            if (m_dispatcher.PressedBy(p.id) == t.get()) return false;
        return true;
    });
    // The span views the caller's memory, so it must not be kept past this call.
    m_pointers = {};
    m_resolved.clear();
}

bool UiSystem::HandleEvent(const SDL_Event& event) {
    Object* selected = m_selected.Get();
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // Without a focused, enabled field the event is left to the caller, as are keys not handled
    // below.
    if (!field || !field->IsFocused() || !field->IsActiveAndEnabled()) return false;
    if (event.type == SDL_TEXTINPUT) {
        field->InsertText(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: field->Backspace(); return true;
        case SDLK_RETURN:
        // Return ends the entry by deselecting, and still counts as taken.
        case SDLK_KP_ENTER: SetSelected(nullptr); return true;
        default: return false;
    }
}

}  // namespace engine
