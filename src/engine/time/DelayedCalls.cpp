/*
 * Counts pending calls down by the game time passed and runs a call's action once its remainder
 * reaches 0, unless its target has died. Handles share the call objects with the list and only set
 * flags; finished calls leave the list at the next Advance or EndScene.
 */
#include "engine/time/DelayedCalls.hpp"

#include <algorithm>

namespace engine {

DelayedCallHandle DelayedCalls::After(float seconds, std::function<void()> action, LifeToken target,
                                      std::string sceneName) {
    auto call = std::make_shared<DelayedCall>();
    call->action = std::move(action);
    call->target = std::move(target);
    call->sceneName = std::move(sceneName);
    call->remaining = SecondsToTicks(seconds < 0 ? 0 : seconds);
    m_calls.push_back(call);
    return DelayedCallHandle(call);
}

void DelayedCalls::Advance(Ticks gameDelta) {
    auto snapshot = m_calls;  // an action may start further calls
    for (auto& c : snapshot) {
        if (c->finished || c->paused) continue;
        c->remaining -= gameDelta;
        if (c->remaining > 0) continue;
        // Set before the action runs, so its handle already reads as ended and a nested Advance
        // cannot run it twice.
        c->finished = true;
        if (!c->target || c->target->alive) c->action();
    }
    std::erase_if(m_calls, [](auto& c) { return c->finished; });
}

void DelayedCalls::EndScene(const std::string& sceneName) {
    for (auto& c : m_calls)
        if (c->sceneName == sceneName) c->finished = true;
    std::erase_if(m_calls, [](auto& c) { return c->finished; });
}

}  // namespace engine
