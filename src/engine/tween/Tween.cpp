/*
 * Turns elapsed time into loop, position and eased progress for one tween, which subclasses turn
 * into values through Begin and Render. A free tween is driven by Advance in steps of dt, a tween
 * inside a sequence by Seek with an absolute time; Advance ignores the latter. Both go through
 * EnsureBegun, so the start values are captured once, just before the first value is applied.
 * Rendering and callbacks may kill the tween, which is why m_killed is checked again after them
 * before any more state changes.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween(LifeToken target, float duration)
    : m_target(std::move(target)), m_duration(duration > 0.0f ? duration : 0.0f) {}

void Tween::SetDelay(float seconds) {
    m_delay = seconds > 0.0f ? seconds : 0.0f;
    // Once the tween has begun, a new delay leaves the running countdown alone and takes effect at
    // the next Restart.
    if (!m_begun) m_delayLeft = m_delay;
}

void Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops < 0 ? -1 : std::max(loops, 1);
    m_loopType = type;
}

bool Tween::IsPlaying() const {
    if (!IsActive() || !m_playing) return false;
    // Forwards the tween rests once complete; backwards it rests at the start, or when it never
    // began and has nothing to undo.
    return m_forward ? !m_complete : m_begun && !m_atStart;
}

void Tween::PlayForward() {
    m_forward = true;
    m_playing = true;
}

void Tween::PlayBackwards() {
    m_forward = false;
    m_playing = true;
}

void Tween::Restart() {
    if (m_killed || m_inSequence) return;
    m_loop = 0;
    m_position = 0.0f;
    m_complete = false;
    m_atStart = true;
    m_forward = true;
    m_playing = true;
    m_delayLeft = m_delay;
    // m_begun stays set, so a replay reuses the start values captured the first time instead of
    // reading them again.
    if (m_begun) JumpToStart();
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    auto keepAlive = weak_from_this().lock();  // the completion may drop the last owner
    if (!complete || m_complete || TargetDead()) {
        m_killed = true;
        return;
    }
    EnsureBegun();
    if (m_killed) return;
    // With 3 loops the index becomes 2, so yoyo and incremental tweens land on their true final
    // value.
    m_loop = IsFinite() ? m_loops - 1 : m_loop;
    m_position = m_duration;
    RenderAt(m_loop, 1.0f);
    if (m_killed) return;
    m_complete = true;
    m_playing = false;
    // Set before the callback, so a Kill made from inside it returns at once.
    m_killed = true;
    Fire(m_onComplete);
}

void Tween::KillByTarget(const LifeToken& target, bool complete) {
    if (m_target && m_target == target) Kill(complete);
}

void Tween::Advance(float dt) {
    if (m_killed || m_inSequence) return;
    if (TargetDead()) {
        m_killed = true;
        return;
    }
    // Set even while paused or still in the delay; from here on a sequence refuses to take this
    // tween.
    m_hasRun = true;
    if (!m_playing || !(dt > 0.0f)) return;
    if (!m_forward) {
        StepBackward(dt);
        return;
    }
    if (m_complete) return;
    if (m_delayLeft > 0.0f) {
        // With 0.1 s of delay left and a step of 0.25 s, this gives -0.15 and the tween moves by
        // 0.15 s.
        m_delayLeft -= dt;
        if (m_delayLeft > 0.0f) return;
        dt = -m_delayLeft;  // the part of the step past the delay moves the tween
        m_delayLeft = 0.0f;
    }
    EnsureBegun();
    if (m_killed) return;
    StepForward(dt);
}

float Tween::Span() const { return m_delay + m_duration * static_cast<float>(IsFinite() ? m_loops : 1); }

void Tween::Seek(float time, bool silent) {
    if (m_killed) return;
    if (TargetDead()) {
        m_killed = true;
        return;
    }
    time = std::clamp(time, 0.0f, Span());
    // An unchanged time counts as forward, so a first seek to 0 completes a zero-length tween
    // without delay.
    const bool forward = time >= m_seekTime;
    m_seekTime = time;
    const float local = time - m_delay;
    // The time lies inside the delay: a tween that had moved goes back to its start values, one
    // that never began stays untouched.
    if (local < 0.0f) {
        if (!m_begun || m_atStart) return;
        m_loop = 0;
        m_position = 0.0f;
        m_atStart = true;
        m_complete = false;
        RenderAt(0, 0.0f);
        if (!silent && AfterRender()) Fire(m_onRewind);
        return;
    }
    EnsureBegun();
    if (m_killed) return;
    const int loops = IsFinite() ? m_loops : 1;
    bool atEnd = false;
    float fraction = 0.0f;
    std::int64_t loop = 0;
    if (m_duration <= 0.0f) {
        atEnd = forward || local > 0.0f;
    } else if (local >= m_duration * static_cast<float>(loops)) {
        atEnd = true;
    } else {
        // With delay 1, duration 2 and 3 loops, time 4.5 gives local 3.5, loop 1 and fraction
        // 0.75. The min keeps rounding from yielding a loop index past the last.
        loop = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(local / m_duration)), loops - 1);
        fraction = std::clamp((local - static_cast<float>(loop) * m_duration) / m_duration, 0.0f, 1.0f);
    }
    if (atEnd) {
        loop = loops - 1;
        fraction = 1.0f;
    }
    m_loop = loop;
    m_position = fraction * m_duration;
    const bool wasAtStart = m_atStart;
    m_atStart = !atEnd && local <= 0.0f;
    RenderAt(loop, fraction);
    if (silent) {
        // Recorded even when silent, so a later audible seek to the end does not run the
        // completion again.
        m_complete = atEnd;
        return;
    }
    if (!AfterRender()) return;
    if (atEnd && !m_complete) {
        m_complete = true;  // children stay alive: the sequence may replay them
        Fire(m_onComplete);
    } else if (!atEnd) {
        m_complete = false;
        if (m_atStart && !wasAtStart && !forward) Fire(m_onRewind);
    }
}

void Tween::RenderAt(std::int64_t loop, float fraction) {
    // Time is mirrored before easing, so fraction 0.25 of an odd loop shows the value that 0.75 of
    // an even loop had.
    if (m_loopType == LoopType::Yoyo && loop % 2 != 0) fraction = 1.0f - fraction;
    Render(loop, EvaluateEase(m_ease, fraction));
}

void Tween::EnsureBegun() {
    if (m_begun) return;
    m_begun = true;
    Begin();
}

void Tween::StepForward(float dt) {
    m_atStart = false;
    if (m_duration <= 0.0f) {
        // One loop per update: a zero-length tween with infinite loops must not spin.
        RenderAt(m_loop, 1.0f);
        if (!AfterRender()) return;
        if (IsFinite() && m_loop >= m_loops - 1) {
            Complete();
        } else {
            ++m_loop;
        }
        return;
    }
    const float pos = m_position + dt;
    if (pos < m_duration) {
        m_position = pos;
        RenderAt(m_loop, pos / m_duration);
        AfterRender();
        return;
    }
    // Whole loops passed in one step are skipped arithmetically, never iterated.
    const double wraps = std::floor(static_cast<double>(pos) / m_duration);
    // Duration 2, position 1.5 and a step of 3 give pos 4.5 and 2 wraps. From loop 0 of 3 that
    // lands in loop 2 at 0.5; with only 2 loops the tween completes.
    if (IsFinite() && static_cast<double>(m_loop) + wraps >= static_cast<double>(m_loops)) {
        m_loop = m_loops - 1;
        m_position = m_duration;
        RenderAt(m_loop, 1.0f);
        if (AfterRender()) Complete();
        return;
    }
    m_loop += static_cast<std::int64_t>(wraps);
    m_position = std::clamp(static_cast<float>(pos - wraps * m_duration), 0.0f, m_duration);
    RenderAt(m_loop, m_position / m_duration);
    AfterRender();
}

void Tween::StepBackward(float dt) {
    if (!m_begun || m_atStart) return;
    m_complete = false;
    if (m_duration <= 0.0f) {
        RenderAt(m_loop, 0.0f);
        if (!AfterRender()) return;
        if (m_loop <= 0) {
            ReachStart();
        } else {
            --m_loop;
        }
        return;
    }
    const float pos = m_position - dt;
    if (pos > 0.0f) {
        m_position = pos;
        RenderAt(m_loop, pos / m_duration);
        AfterRender();
        return;
    }
    // The extra 1 is there because passing below 0 already enters the previous loop. Duration 2,
    // loop 2, position 0.5 and a step of 3 give pos -2.5 and 2 wraps, so loop 0 at 1.5.
    const double wraps = std::floor(static_cast<double>(-pos) / m_duration) + 1.0;
    if (static_cast<double>(m_loop) < wraps) {
        m_loop = 0;
        m_position = 0.0f;
        RenderAt(0, 0.0f);
        if (AfterRender()) ReachStart();
        return;
    }
    m_loop -= static_cast<std::int64_t>(wraps);
    m_position = std::clamp(static_cast<float>(pos + wraps * m_duration), 0.0f, m_duration);
    RenderAt(m_loop, m_position / m_duration);
    AfterRender();
}

bool Tween::AfterRender() {
    if (m_killed) return false;
    Fire(m_onUpdate);
    return !m_killed;
}

void Tween::Complete() {
    m_complete = true;
    m_playing = false;
    // The flags are final before the callback runs: with auto-kill on, handles already see a dead
    // tween there; with it off, the callback can call Restart and have it stick.
    if (m_autoKill) m_killed = true;
    Fire(m_onComplete);
}

void Tween::ReachStart() {
    m_atStart = true;
    m_playing = false;
    Fire(m_onRewind);
}

void Tween::Fire(const Callback& fn) {
    if (!fn) return;
    Callback copy = fn;  // the callback may replace itself through a handle
    copy();
}

}  // namespace engine
