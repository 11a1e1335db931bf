#pragma once
#include <cstdint>

#include "engine/scene/Math.hpp"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One touch (or the mouse's left button, id MOUSE_POINTER_ID) as it stands this frame, in the
// 1280 x 720 logical space (origin top left, y down). An ended or cancelled pointer is listed
// for the frame it ended in, then dropped.
struct Pointer {
    static constexpr int64_t MOUSE_POINTER_ID = -1;

    int64_t id = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // moved since the last frame
    PointerPhase phase = PointerPhase::Began;
    bool downThisFrame = false;  // true even when it also ended this frame

    bool IsDown() const { return phase != PointerPhase::Ended && phase != PointerPhase::Canceled; }
};

}  // namespace engine
