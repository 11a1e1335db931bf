/*
 * Turns each frame's pointer list into enter, exit, down and up calls on targets, keeping one
 * track per pointer id between calls. Dispatch first drops targets that are no longer listed, then
 * handles each pointer as a press, a move or a lift, and last ends and erases the tracks that are
 * finished. Both lifts and vanished pointers go through End. The queries read the same tracks, so
 * a handler that calls them sees the state as far as the current call has got.
 */
#include "engine/input/PointerDispatcher.hpp"

#include <algorithm>

namespace engine {

namespace {
PointerTarget* HitTop(std::span<PointerTarget* const> targets, Vector2 p) {
    for (PointerTarget* t : targets)
        if (t && t->HitTest(p)) return t;
    return nullptr;
}

bool Listed(std::span<PointerTarget* const> targets, const PointerTarget* t) {
    return std::find(targets.begin(), targets.end(), t) != targets.end();
}
}  // namespace

// The result points into m_tracks, so it holds only until a track is added or erased.
PointerDispatcher::Track* PointerDispatcher::Find(int64_t id) {
    for (Track& t : m_tracks)
        if (t.id == id) return &t;
    return nullptr;
}

// The event data and both targets are copied out and the track cleared before any handler runs.
// Handlers therefore already see the pointer as released, while data.hovered still names the
// target it was over. Ending a cleared track again sends nothing.
void PointerDispatcher::End(Track& t, Vector2 position) {
    PointerEventData data{t.id, position, t.pressPosition, t.over};
    PointerTarget* pressed = t.pressed;
    PointerTarget* over = t.over;
    t.pressed = t.over = nullptr;
    if (pressed) pressed->OnPointerUp(data);
    if (over) over->OnPointerExit(data);
}

void PointerDispatcher::Dispatch(std::span<const Pointer> pointers, std::span<PointerTarget* const> targets) {
    // This must come before any event: an unlisted target may no longer exist, so its address is
    // only compared, never called.
    for (Track& t : m_tracks) {
        if (t.over && !Listed(targets, t.over)) t.over = nullptr;
        if (t.pressed && !Listed(targets, t.pressed)) t.pressed = nullptr;
        t.seen = false;
    }
    for (const Pointer& p : pointers) {
        Track* t = Find(p.id);
        if (p.downThisFrame) {
            if (t) End(*t, t->pressPosition);  // a stale press of the same id ends first
            if (!t) {
                m_tracks.emplace_back();
                t = &m_tracks.back();
                t->id = p.id;
            }
            // Down goes to the target under the press position, not the current one, so a pointer
            // that moved within its first frame still presses what it first touched.
            t->pressPosition = p.pressPosition;
            PointerTarget* hit = HitTop(targets, p.pressPosition);
            PointerEventData data{p.id, p.pressPosition, p.pressPosition, hit};
            t->over = hit;
            t->pressed = hit;
            if (hit) {
                hit->OnPointerEnter(data);
                hit->OnPointerDown(data);
            }
        } else if (!t) {
            if (!p.IsDown()) continue;
            m_tracks.emplace_back();  // pressed before we listened: it has no target to release
            t = &m_tracks.back();
            t->id = p.id;
            t->pressPosition = p.pressPosition;
        }
        // A new press falls through to here. If it also ended this frame it gets its up and exit
        // now; if it slid off, it gets exit and enter now.
        t->seen = true;
        if (!p.IsDown()) {
            Vector2 at = p.position;
            End(*t, at);
            continue;
        }
        // Only over changes on a move. The pressed target stays as it was, so it still gets the up
        // event wherever the pointer lifts.
        PointerTarget* hit = HitTop(targets, p.position);
        if (hit == t->over) continue;
        PointerEventData data{p.id, p.position, t->pressPosition, hit};
        PointerTarget* left = t->over;
        t->over = hit;
        if (left) left->OnPointerExit(data);
        if (hit) hit->OnPointerEnter(data);
    }
    // Ended pointers, and pointers that vanished without ending, count as lifted.
    for (Track& t : m_tracks)
        if (!t.seen) End(t, t.pressPosition);
    // Erasing waits until the loops are done, since removing a track earlier would shift the
    // others under them. A track stays only if its pointer is listed and still down.
    std::erase_if(m_tracks, [&](const Track& t) {
        if (!t.seen) return true;
        for (const Pointer& p : pointers)
            if (p.id == t.id) return !p.IsDown();
        return true;
    });
}

PointerTarget* PointerDispatcher::HoveredBy(int64_t pointerId) const {
    for (const Track& t : m_tracks)
        if (t.id == pointerId) return t.over;
    return nullptr;
}

PointerTarget* PointerDispatcher::PressedBy(int64_t pointerId) const {
    for (const Track& t : m_tracks)
        if (t.id == pointerId) return t.pressed;
    return nullptr;
}

bool PointerDispatcher::IsHovered(const PointerTarget* target) const {
    return std::any_of(m_tracks.begin(), m_tracks.end(), [&](const Track& t) { return t.over == target; });
}

}  // namespace engine
