#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/LifeToken.hpp"
#include "engine/time/Time.hpp"

namespace engine {

struct DelayedCall {
    std::function<void()> action;
    LifeToken target;       // the call does nothing once this is dead
    std::string sceneName;  // the call ends with this scene
    Ticks remaining = 0;
    bool paused = false;
    bool finished = false;
};

// Handle to a delayed call: pause, resume and stop; harmless after the call ended.
class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::shared_ptr<DelayedCall> c) : m_call(std::move(c)) {}
    void Pause() { if (m_call) m_call->paused = true; }
    void Resume() { if (m_call) m_call->paused = false; }
    void Stop() { if (m_call) m_call->finished = true; }
    bool IsRunning() const { return m_call && !m_call->finished; }
    bool IsPaused() const { return m_call && m_call->paused; }

private:
    std::shared_ptr<DelayedCall> m_call;
};

// Scene-wide host of delayed calls in game seconds: they outlive the component that started
// them (disabling, deactivating, destroying it), and end with the scene active when they began.
class DelayedCalls {
public:
    DelayedCallHandle After(float seconds, std::function<void()> action, LifeToken target,
                            std::string sceneName);
    void Advance(Ticks gameDelta);
    void EndScene(const std::string& sceneName);
    size_t Count() const { return m_calls.size(); }

private:
    std::vector<std::shared_ptr<DelayedCall>> m_calls;
};

}  // namespace engine
