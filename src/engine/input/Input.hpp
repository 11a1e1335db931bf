#pragma once
#include <SDL_events.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {

// Touch, the mouse as one touch and the keyboard, as the game reads them in a frame.
//
// The app's event loop hands SDL events to HandleEvent; a playing InputScript queues its
// changes the same way. Nothing changes until FrameStart (a RuntimeSystem hook, before the
// frame's fixed steps), which applies everything queued in order; the state then holds for the
// whole frame, its fixed steps included. Pointer events for interface elements are sent by a
// PointerDispatcher from Pointers(), right after.
class Input : public RuntimeSystem {
public:
    // Window pixels to the 1280 x 720 logical space; the renderer supplies it.
    using WindowToLogical = std::function<Vector2(int x, int y)>;

    // The newest Input is Current() until it is destroyed.
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input* Current();

    void SetWindowToLogical(WindowToLogical mapper) { m_toLogical = std::move(mapper); }
    // SDL gives finger positions as fractions of the window: this is the window's size in pixels.
    void SetWindowSize(int width, int height);

    void HandleEvent(const SDL_Event& event);
    void Queue(const InputEvent& event) { m_queue.push_back(event); }
    // Plays from the next fixed step on; a script's changes for step N are applied at the start
    // of the frame that runs that step. Replaces a script still playing.
    void PlayScript(InputScript script);
    void StopScript() { m_script.reset(); }
    bool IsScriptPlaying() const { return m_script.has_value(); }

    void FrameStart() override;

    bool GetKey(SDL_Scancode key) const { return Flag(m_held, key); }
    bool GetKeyDown(SDL_Scancode key) const { return Flag(m_pressed, key); }  // this frame
    bool GetKeyUp(SDL_Scancode key) const { return Flag(m_released, key); }   // this frame
    const std::vector<Pointer>& Pointers() const { return m_pointers; }
    const Pointer* FindPointer(int64_t id) const;
    // Pointers down now (the mouse counts while its left button is held).
    int TouchCount() const;

private:
    using KeyFlags = std::array<bool, SDL_NUM_SCANCODES>;
    static bool Flag(const KeyFlags& flags, SDL_Scancode key) {
        return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && flags[static_cast<size_t>(key)];
    }
    void Apply(const InputEvent& event);
    void QueueScriptedChanges();
    Vector2 FingerPosition(float nx, float ny) const;
    Pointer* Find(int64_t id);

    WindowToLogical m_toLogical;
    int m_windowWidth = 1280, m_windowHeight = 720;
    std::vector<InputEvent> m_queue;
    KeyFlags m_held{}, m_pressed{}, m_released{};
    std::vector<Pointer> m_pointers;
    std::optional<InputScript> m_script;
    size_t m_scriptNext = 0;
    std::optional<int64_t> m_scriptBase;  // fixed steps already run when the script began
    Input* m_previous = nullptr;
};

}  // namespace engine
