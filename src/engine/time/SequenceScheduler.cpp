/*
 * Keeps the list of live coroutines and resumes those whose wait is over. Starting one adds a
 * shared state and runs the coroutine up to its first wait, which is recorded through BeginWait.
 * ResumeReady then collects the ready states, resumes them in wait order and drops the finished
 * ones. Stopping marks a state finished at once, but its frame is freed only when it is not
 * running.
 */
#include "engine/time/SequenceScheduler.hpp"

#include <algorithm>

#include "engine/scene/Component.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {

SequenceScheduler* SequenceScheduler::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Sequences() : nullptr;
}

SequenceScheduler::~SequenceScheduler() { StopAll(); }

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    auto coroutine = sequence.Release();
    if (!coroutine) return {};
    auto state = std::make_shared<SequenceState>();
    state->id = m_nextId++;
    state->owner = owner;
    if (owner) state->ownerLife = owner->Life();
    state->coroutine = coroutine;
    coroutine.promise().state = state.get();
    // Listed before the first resume, because Find only sees listed states and the coroutine can
    // reach its first wait inside Resume.
    m_states.push_back(state);
    Resume(state);
    return SequenceHandle(state);
}

void SequenceScheduler::BeginWait(SequenceState& state, WaitKind kind) {
    state.wait = kind;
    state.beginFrame = m_clock.FrameCount();
    state.waitOrder = m_nextWaitOrder++;
}

std::shared_ptr<SequenceState> SequenceScheduler::Find(const SequenceState* state) const {
    for (auto& s : m_states)
        if (s.get() == state) return s;
    return {};
}

void SequenceScheduler::Resume(const std::shared_ptr<SequenceState>& state) {
    if (state->finished) return;
    // Cleared before resuming: the coroutine sets its next wait while it runs, and clearing
    // afterwards would wipe it.
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->awaited.reset();
    state->running = true;
    state->coroutine.resume();
    state->running = false;
    if (state->finished || state->coroutine.done()) Destroy(*state);
}

void SequenceScheduler::Destroy(SequenceState& state) {
    state.finished = true;
    if (state.coroutine && !state.running) {
        auto c = state.coroutine;
        // Emptied before destroy(), so a destructor in the frame that stops this sequence again
        // finds no handle to destroy twice.
        state.coroutine = {};
        c.destroy();
    }
}

void SequenceScheduler::Stop(const std::shared_ptr<SequenceState>& state) {
    // A sequence that stops itself is torn down once its current resume returns.
    state->finished = true;
    Destroy(*state);
}

void SequenceScheduler::StopOwnedBy(const Component* owner) {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i]->owner == owner && !m_states[i]->finished) Stop(m_states[i]);
}

void SequenceScheduler::StopAll() {
    for (size_t i = 0; i < m_states.size(); ++i) Stop(m_states[i]);
    m_states.clear();
}

bool SequenceScheduler::IsReady(const SequenceState& s) const {
    if (s.finished || s.running) return false;
    // A timed wait begun in frame 10 resumes in frame 11 at the earliest, even for 0 seconds.
    bool nextFrame = m_clock.FrameCount() > s.beginFrame;
    switch (s.wait) {
        case WaitKind::None: return false;
        case WaitKind::Frame: return nextFrame;
        case WaitKind::GameTime: return nextFrame && m_clock.GameTicks() >= s.deadline;
        case WaitKind::RealTime: return nextFrame && m_clock.RealTicks() >= s.deadline;
        case WaitKind::Condition: return s.condition && s.condition();
        case WaitKind::Sequence: return !s.awaited || s.awaited->finished;
    }
    return false;
}

void SequenceScheduler::ResumeReady() {
    // A snapshot taken before anything resumes: a wait that begins during this pass, or a child
    // that ends in it, is not looked at until the next call.
    std::vector<std::shared_ptr<SequenceState>> ready;
    for (auto& s : m_states) {
        if (s->ownerLife && !s->ownerLife->alive) { Stop(s); continue; }
        if (IsReady(*s)) ready.push_back(s);
    }
    std::sort(ready.begin(), ready.end(), [](auto& a, auto& b) { return a->waitOrder < b->waitOrder; });
    for (auto& s : ready)
        if (!s->finished) Resume(s);
    std::erase_if(m_states, [](auto& s) { return s->finished && !s->running; });
}

}  // namespace engine
