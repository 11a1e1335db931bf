#pragma once
#include <SDL_scancode.h>

#include <cstdint>

#include "engine/scene/Runtime.hpp"

namespace engine {
class Input;
}

namespace velspan {

// Desktop keys as fingers on the on-screen buttons: left and right arrows, space (or up) and tab
// press the shown "left", "right", "jump" and "switch" buttons (the pad's, or the tutorial's on
// the first level) with a touch at the button's centre, held while the key is, so the buttons show
// the press and the same handlers run as for a touch. A runtime system added after the input: a
// key's change reaches the buttons with the next frame's touches.
class PadKeyboard : public engine::RuntimeSystem {
public:
    // Pointer ids the keys press with, apart from any finger's.
    static constexpr int64_t KEY_POINTER_LEFT = 9001;
    static constexpr int64_t KEY_POINTER_RIGHT = 9002;
    static constexpr int64_t KEY_POINTER_JUMP = 9003;
    static constexpr int64_t KEY_POINTER_SWITCH = 9004;

    explicit PadKeyboard(engine::Input& input) : m_input(input) {}

    void LateUpdate() override;

private:
    struct Key {
        SDL_Scancode key, alternative;
        const char* button;
        int64_t pointer;
        bool held = false;
    };

    engine::Input& m_input;
    Key m_keys[4] = {{SDL_SCANCODE_LEFT, SDL_SCANCODE_UNKNOWN, "left", KEY_POINTER_LEFT},
                     {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UNKNOWN, "right", KEY_POINTER_RIGHT},
                     {SDL_SCANCODE_SPACE, SDL_SCANCODE_UP, "jump", KEY_POINTER_JUMP},
                     {SDL_SCANCODE_TAB, SDL_SCANCODE_UNKNOWN, "switch", KEY_POINTER_SWITCH}};
};

}  // namespace velspan
