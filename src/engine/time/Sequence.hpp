#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/Time.hpp"

namespace engine {

class Component;
struct SequenceState;

// A timed sequence: a coroutine that waits game seconds, real seconds, one frame or a condition.
//   Sequence Blink() { co_await WaitSeconds{0.5f}; Hide(); co_await WaitFrame(); Show(); }
//   StartSequence(Blink());
// Starting runs it at once up to its first wait. Awaiting another Sequence starts it for the same
// owner and resumes when it ends; awaiting a SequenceHandle waits for that sequence to end.
class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Coroutine c) : m_coroutine(c) {}
    Sequence(Sequence&& o) noexcept : m_coroutine(o.m_coroutine) { o.m_coroutine = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over to the scheduler.
    Coroutine Release() { auto c = m_coroutine; m_coroutine = {}; return c; }

    // co_await Child(): start the child for the same owner and wait for it to end.
    bool await_ready() const noexcept { return !m_coroutine; }
    bool await_suspend(Coroutine awaiting);
    void await_resume() const noexcept {}

private:
    Coroutine m_coroutine;
};

// Stop and query one running sequence; safe to keep after the sequence ended.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : m_state(std::move(s)) {}
    bool IsRunning() const;
    void Stop();

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Sequence::Coroutine awaiting);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<SequenceState> m_state;
};

enum class WaitKind { None, Frame, GameTime, RealTime, Condition, Sequence };

// Shared by the scheduler and handles.
struct SequenceState {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<struct LifeState> ownerLife;
    Sequence::Coroutine coroutine;
    WaitKind wait = WaitKind::None;
    Ticks deadline = 0;
    int64_t beginFrame = 0;
    uint64_t waitOrder = 0;
    std::function<bool()> condition;
    std::shared_ptr<SequenceState> awaited;
    bool running = false;  // inside resume right now
    bool finished = false;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine c) const;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine c) const;
    void await_resume() const noexcept {}
};
// Resumes at the next rendered frame, even when begun in a fixed step.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine c) const;
    void await_resume() const noexcept {}
};
// A condition that already holds resumes at once.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Coroutine c);
    void await_resume() const noexcept {}
};
inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
