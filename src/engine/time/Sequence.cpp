/*
 * Connects coroutines to the current SequenceScheduler: awaiters store a deadline, a condition or
 * another sequence's state in the coroutine's own state where the wait needs one, then call
 * BeginWait with the kind of wait. Awaiting a Sequence starts it as a child and waits on its
 * handle. A Sequence owns its coroutine frame and destroys it unless it was moved away.
 */
#include "engine/time/Sequence.hpp"

#include <exception>

#include "engine/log/Log.hpp"
#include "engine/time/SequenceScheduler.hpp"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    // Game code raises nothing; a stray exception ends only its own sequence.
    try {
        // Rethrowing the exception being handled lets the clauses below tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::Error("timed sequence ended by an exception: %s", e.what());
    } catch (...) {
        Log::Error("timed sequence ended by an unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (m_coroutine) m_coroutine.destroy();
        m_coroutine = o.m_coroutine;
        // Only one object may own a frame; leaving it in o as well would destroy it twice.
        o.m_coroutine = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (m_coroutine) m_coroutine.destroy();
}

bool Sequence::await_suspend(Coroutine awaiting) {
    SequenceScheduler* scheduler = SequenceScheduler::Current();
    SequenceState* parent = awaiting.promise().state;
    // Returning false resumes the awaiting coroutine at once, here without having started the
    // child.
    if (!scheduler || !parent) return false;
    SequenceHandle child = scheduler->Start(parent->owner, std::move(*this));
    if (!child.IsRunning()) return false;  // ended without waiting: carry on at once
    // The parent is already suspended, so this only registers its wait on the child; returning
    // true keeps it suspended.
    child.await_suspend(awaiting);
    return true;
}

bool SequenceHandle::IsRunning() const { return m_state && !m_state->finished; }

void SequenceHandle::Stop() {
    if (!IsRunning()) return;
    if (SequenceScheduler* s = SequenceScheduler::Current()) s->Stop(m_state);
}

void SequenceHandle::await_suspend(Sequence::Coroutine awaiting) {
    SequenceState* st = awaiting.promise().state;
    if (!st) return;
    st->awaited = m_state;
    if (auto* s = SequenceScheduler::Current()) s->BeginWait(*st, WaitKind::Sequence);
}

namespace {
void BeginTimed(Sequence::Coroutine c, WaitKind kind, float seconds) {
    SequenceState* st = c.promise().state;
    SequenceScheduler* s = SequenceScheduler::Current();
    if (!st || !s) return;
    Ticks base = kind == WaitKind::GameTime ? s->Clock().GameTicks() : s->Clock().RealTicks();
    // The deadline is counted on the clock the wait kind names, so a game-time wait follows game
    // ticks; a negative wait counts as 0.
    st->deadline = base + SecondsToTicks(seconds < 0 ? 0 : seconds);
    s->BeginWait(*st, kind);
}
}  // namespace

void WaitSeconds::await_suspend(Sequence::Coroutine c) const { BeginTimed(c, WaitKind::GameTime, seconds); }
void WaitRealSeconds::await_suspend(Sequence::Coroutine c) const { BeginTimed(c, WaitKind::RealTime, seconds); }

void WaitFrame::await_suspend(Sequence::Coroutine c) const {
    SequenceState* st = c.promise().state;
    if (auto* s = SequenceScheduler::Current(); st && s) s->BeginWait(*st, WaitKind::Frame);
}

void WaitUntil::await_suspend(Sequence::Coroutine c) {
    SequenceState* st = c.promise().state;
    if (!st) return;
    st->condition = std::move(m_condition);
    if (auto* s = SequenceScheduler::Current()) s->BeginWait(*st, WaitKind::Condition);
}

}  // namespace engine
