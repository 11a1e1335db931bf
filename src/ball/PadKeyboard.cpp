/*
 * Compares each key with its last reported state and queues one pointer-down or pointer-up per
 * change, under an id fixed for that key.
 */
#include "ball/PadKeyboard.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/Object.hpp"
#include "play/ScreenButtons.hpp"

namespace velspan {

void PadKeyboard::LateUpdate() {
    for (Key& k : m_keys) {
        const bool down = m_input.GetKey(k.key) || m_input.GetKey(k.alternative);
        if (down == k.held) continue;
        engine::InputEvent e;
        e.pointerId = k.pointer;
        if (down) {
            engine::Object* button = ScreenButtons::Find(k.button);
            auto centre = button ? ScreenButtons::Centre(*button) : std::nullopt;
            if (!centre) continue;  // nothing shown to press: tried again while the key is held
            e.type = engine::InputEvent::Type::PointerDown;
            e.position = *centre;
        } else {
            e.type = engine::InputEvent::Type::PointerUp;
            // A lift needs no button lookup, so it goes out even if the button has vanished since
            // the press.
            e.hasPosition = false;
        }
        // Changed only when an event is queued, so a press that found no button is never followed
        // by a stray lift.
        k.held = down;
        m_input.Queue(e);
    }
}

}  // namespace velspan
