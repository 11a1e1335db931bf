#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Pointer.hpp"
#include "engine/input/PointerTarget.hpp"

namespace engine {

// Sends pointer events to interface targets, each pointer tracked by its own id:
// - down: enter then down on the topmost target under the press;
// - moving onto a target enters it, moving off exits it (a touch that slides onto a button
//   enters it, so holding and sliding switches buttons);
// - lifting (or a cancel, or a pointer that vanished from the list): up on the target it went
//   down on, wherever it is now, then exit from the one it is over.
// Several pointers may hold several targets at once; each target hears only its own pointers.
class PointerDispatcher {
public:
    // `targets` in hit-test order, topmost first: the first whose hit test passes takes the
    // pointer, so an overlay that hits blocks what lies beneath. Targets must stay alive during
    // the call; a target missing from a later call is forgotten without events.
    void Dispatch(std::span<const Pointer> pointers, std::span<PointerTarget* const> targets);
    // Not re-entrant: handlers must not call Dispatch or Reset.
    // Forgets every pointer without events (the targets went away with a scene).
    void Reset() { m_tracks.clear(); }

    PointerTarget* HoveredBy(int64_t pointerId) const;
    PointerTarget* PressedBy(int64_t pointerId) const;
    // Whether any pointer is over the target now.
    bool IsHovered(const PointerTarget* target) const;

private:
    struct Track {
        int64_t id = 0;
        PointerTarget* over = nullptr;
        PointerTarget* pressed = nullptr;
        Vector2 pressPosition;
        bool seen = false;
    };
    Track* Find(int64_t id);
    void End(Track& track, Vector2 position);

    std::vector<Track> m_tracks;
};

}  // namespace engine
