#pragma once
#include <SDL_scancode.h>

#include <cstdint>

#include "engine/scene/Math.hpp"

namespace engine {

// One raw input change. SDL events and scripted input are both turned into these and take the
// same path from there (Input::Queue).
struct InputEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, PointerCancel, CancelAll };

    Type type = Type::KeyDown;
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    int64_t pointerId = 0;
    Vector2 position;  // logical space
    bool hasPosition = true;  // a scripted lift may leave the touch where it was
};

}  // namespace engine
