/*
 * Collects raw input between frames and turns it into state that holds still for a whole frame.
 * HandleEvent translates SDL events and QueueScriptedChanges releases the due part of a script;
 * both only add to m_queue. FrameStart clears what lasted one frame, then passes the queue in
 * order to Apply, which alone changes keys and pointers in response to events. A lifted pointer
 * stays in the list, with its final phase, until the next FrameStart.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace engine {

namespace {
Input* g_current = nullptr;
}

// Instances stack: the one hidden here comes back when this one is destroyed, so they should go in
// reverse order of creation.
Input::Input() : m_previous(g_current) {
    g_current = this;
}

Input::~Input() {
    if (g_current == this) g_current = m_previous;
}

Input* Input::Current() { return g_current; }

void Input::SetWindowSize(int width, int height) {
    m_windowWidth = std::max(width, 1);
    m_windowHeight = std::max(height, 1);
}

// Turns window fractions into whole pixels, so that fingers go through the same mapping as the
// mouse: 0.5 across a 1280 pixel window is 640. With no mapper set, pixels serve as logical units.
Vector2 Input::FingerPosition(float nx, float ny) const {
    int x = static_cast<int>(nx * static_cast<float>(m_windowWidth));
    int y = static_cast<int>(ny * static_cast<float>(m_windowHeight));
    return m_toLogical ? m_toLogical(x, y) : Vector2{static_cast<float>(x), static_cast<float>(y)};
}

void Input::HandleEvent(const SDL_Event& e) {
    auto window = [&](int x, int y) {
        return m_toLogical ? m_toLogical(x, y) : Vector2{static_cast<float>(x), static_cast<float>(y)};
    };
    InputEvent out;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;
            out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            out.key = e.key.keysym.scancode;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.type = e.type == SDL_FINGERDOWN     ? InputEvent::Type::PointerDown
                       : e.type == SDL_FINGERMOTION ? InputEvent::Type::PointerMove
                                                    : InputEvent::Type::PointerUp;
            out.pointerId = static_cast<int64_t>(e.tfinger.fingerId);
            out.position = FingerPosition(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; they are already counted.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            out.pointerId = Pointer::MOUSE_POINTER_ID;
            out.position = window(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is hovering, which has no counterpart in touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
            out.type = InputEvent::Type::PointerMove;
            out.pointerId = Pointer::MOUSE_POINTER_ID;
            out.position = window(e.motion.x, e.motion.y);
            break;
        case SDL_WINDOWEVENT:
            // Releases made while another window has the focus may not arrive here, so everything
            // held is let go at once.
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            out.type = InputEvent::Type::CancelAll;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.type = InputEvent::Type::CancelAll;
            break;
        default:
            return;
    }
    Queue(out);
}

void Input::PlayScript(InputScript script) {
    m_script = std::move(script);
    m_scriptNext = 0;
    // The base is taken at the first frame that finds a Runtime, so step 0 means the first fixed
    // step from then on.
    m_scriptBase.reset();
}

void Input::QueueScriptedChanges() {
    if (!m_script) return;
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    const GameClock& clock = rt->Clock();
    int64_t done = clock.FixedTicks() / FIXED_STEP_TICKS;
    // Whole steps that game time is ahead of the steps already run, up to the frame's limit. With
    // base 100, done 100 and due 2, entries for steps 0 and 1 are queued now and step 2 waits.
    // When due is 0 a script just started queues nothing.
    int64_t due = std::min<int64_t>((clock.GameTicks() - clock.FixedTicks()) / FIXED_STEP_TICKS,
                                    MAX_FIXED_STEPS_PER_FRAME);
    if (!m_scriptBase) m_scriptBase = done;
    const auto& entries = m_script->Entries();
    // Changes for the steps this frame runs take effect before the first of them.
    while (m_scriptNext < entries.size() && *m_scriptBase + entries[m_scriptNext].step < done + due)
        Queue(entries[m_scriptNext++].event);
    // Dropped as soon as its last change is queued, so IsScriptPlaying turns false in that same
    // frame.
    if (m_scriptNext >= entries.size()) m_script.reset();
}

void Input::FrameStart() {
    m_pressed.fill(false);
    m_released.fill(false);
    // Must come before the phases are reset below; a lifted pointer set to Stationary would no
    // longer be told apart from one held still.
    std::erase_if(m_pointers, [](const Pointer& p) { return !p.IsDown(); });
    for (Pointer& p : m_pointers) {
        p.phase = PointerPhase::Stationary;
        p.delta = {};
        p.downThisFrame = false;
    }
    QueueScriptedChanges();
    std::vector<InputEvent> events;
    // Empties the queue before applying, so whatever is queued after this waits for the next
    // frame.
    events.swap(m_queue);
    for (const InputEvent& e : events) Apply(e);
}

Pointer* Input::Find(int64_t id) {
    for (Pointer& p : m_pointers)
        if (p.id == id && p.IsDown()) return &p;
    return nullptr;
}

// Unlike Find, this also returns a pointer that was lifted or cancelled this frame, so its last
// phase can still be read.
const Pointer* Input::FindPointer(int64_t id) const {
    for (const Pointer& p : m_pointers)
        if (p.id == id) return &p;
    return nullptr;
}

int Input::TouchCount() const {
    return static_cast<int>(std::count_if(m_pointers.begin(), m_pointers.end(), [](auto& p) { return p.IsDown(); }));
}

void Input::Apply(const InputEvent& e) {
    auto key = static_cast<size_t>(e.key);
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            if (e.key <= SDL_SCANCODE_UNKNOWN || e.key >= SDL_NUM_SCANCODES || m_held[key]) return;
            // A key pressed and released within one frame ends with m_held false but both
            // m_pressed and m_released true, so a quick tap is not lost.
            m_held[key] = true;
            m_pressed[key] = true;
            return;
        case InputEvent::Type::KeyUp:
            if (e.key <= SDL_SCANCODE_UNKNOWN || e.key >= SDL_NUM_SCANCODES || !m_held[key]) return;
            m_held[key] = false;
            m_released[key] = true;
            return;
        case InputEvent::Type::PointerDown: {
            // A second down for an id that is still down restarts that pointer in place instead of
            // adding another.
            Pointer* p = Find(e.pointerId);
            if (!p) {
                m_pointers.push_back({});
                p = &m_pointers.back();
            }
            *p = {e.pointerId, e.position, e.position, {}, PointerPhase::Began, true};
            return;
        }
        case InputEvent::Type::PointerMove:
            if (Pointer* p = Find(e.pointerId)) {
                // Adds up over the frame: moves of 3 and then 4 give a delta of 7.
                p->delta += e.position - p->position;
                p->position = e.position;
                // Began outlasts moves in the same frame, so the start of a touch is still seen.
                if (p->phase != PointerPhase::Began) p->phase = PointerPhase::Moved;
            }
            return;
        case InputEvent::Type::PointerUp:
            if (Pointer* p = Find(e.pointerId)) {
                if (e.hasPosition) {
                    p->delta += e.position - p->position;
                    p->position = e.position;
                }
                p->phase = PointerPhase::Ended;
            }
            return;
        case InputEvent::Type::PointerCancel:
            if (Pointer* p = Find(e.pointerId)) p->phase = PointerPhase::Canceled;
            return;
        case InputEvent::Type::CancelAll:
            for (Pointer& p : m_pointers)
                if (p.IsDown()) p.phase = PointerPhase::Canceled;
            // Held keys are reported as released, so code waiting for GetKeyUp still gets its
            // answer.
            for (size_t k = 0; k < m_held.size(); ++k)
                if (m_held[k]) {
                    m_held[k] = false;
                    m_released[k] = true;
                }
            return;
    }
}

}  // namespace engine
