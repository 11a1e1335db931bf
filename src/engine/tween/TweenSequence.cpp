/*
 * Plays child tweens and callbacks on one timeline by seeking, never by advancing the children.
 * Placing calls fill m_entries and m_cues, both sorted by time, and stretch the duration; this is
 * allowed only before the sequence begins. The base class then calls Render with a loop and
 * progress, Render turns them into a time, and Move travels there from m_time, stopping at each
 * cue on the way. Any callback may kill the sequence, so IsKilled is checked after each of these
 * steps.
 */
#include "engine/tween/TweenSequence.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"

namespace engine {

TweenSequence::TweenSequence(LifeToken target) : Tween(std::move(target), 0.0f) { SetEase(Ease::Linear); }

bool TweenSequence::CanGrow(const char* what) const {
    const char* problem = nullptr;
    if (HasBegun()) {
        problem = "the sequence has already begun";
    } else if (IsInSequence()) {
        problem = "the sequence is already placed in another";
    }
    if (problem) Log::Warning("tween sequence: %s ignored: %s", what, problem);
    return problem == nullptr;
}

bool TweenSequence::CanPlace(const std::shared_ptr<Tween>& tween, const char* what) const {
    if (!CanGrow(what)) return false;
    const char* problem = nullptr;
    if (!tween || tween->IsKilled()) {
        problem = "the tween is dead";
    } else if (tween.get() == this) {
        problem = "a sequence cannot hold itself";
    } else if (tween->IsInSequence()) {
        problem = "the tween is already in a sequence";
    } else if (tween->HasRun()) {
        problem = "the tween has already run";
    }
    if (problem) Log::Warning("tween sequence: %s ignored: %s", what, problem);
    return problem == nullptr;
}

bool TweenSequence::Place(float start, const std::shared_ptr<Tween>& tween) {
    start = start > 0.0f ? start : 0.0f;
    tween->MarkInSequence();
    // Inserting after equal starts keeps placing order among them, which decides who writes last
    // when children share a target.
    auto it = std::upper_bound(m_entries.begin(), m_entries.end(), start,
                               [](float t, const Entry& e) { return t < e.start; });
    m_entries.insert(it, Entry{start, m_nextOrder++, tween});
    // A child of span 2 placed at 1 stretches a 2.5 s sequence to 3; a child that fits inside
    // leaves it as it is.
    SetDuration(std::max(GetDuration(), start + tween->Span()));
    return true;
}

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!CanPlace(tween, "Append")) return false;
    // Remembered for Join, which starts at the same time. Insert and AppendInterval leave it
    // alone, so a Join after them still goes with the last appended tween.
    m_lastPlacedStart = GetDuration();
    return Place(m_lastPlacedStart, tween);
}

bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!CanPlace(tween, "Join")) return false;
    return Place(m_lastPlacedStart, tween);
}

bool TweenSequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    if (!CanPlace(tween, "Insert")) return false;
    return Place(time, tween);
}

bool TweenSequence::AppendInterval(float seconds) {
    if (!CanGrow("AppendInterval")) return false;
    SetDuration(GetDuration() + (seconds > 0.0f ? seconds : 0.0f));
    return true;
}

bool TweenSequence::AppendCallback(Callback fn) {
    if (!CanGrow("AppendCallback")) return false;
    const float time = GetDuration();
    auto it = std::upper_bound(m_cues.begin(), m_cues.end(), time,
                               [](float t, const Cue& c) { return t < c.time; });
    // Cues draw their order from the same counter as entries, so SeekChildren can tell which was
    // placed first at equal times.
    m_cues.insert(it, Cue{time, m_nextOrder++, std::move(fn)});
    return true;
}

void TweenSequence::KillByTarget(const LifeToken& target, bool complete) {
    if (GetTarget() && GetTarget() == target) {
        Kill(complete);
        return;
    }
    for (const Entry& entry : m_entries) entry.tween->KillByTarget(target, complete);
}

void TweenSequence::Begin() {
    m_time = 0.0f;
    m_lastLoop = 0;
    m_fresh = true;
}

void TweenSequence::Render(std::int64_t loop, float progress) {
    const float duration = GetDuration();
    const float target = std::clamp(progress * duration, 0.0f, duration);
    if (loop != m_lastLoop) {
        // Finish the loop being left, so its callbacks run; whole loops skipped by a long step
        // run none.
        const bool up = loop > m_lastLoop;
        const bool reversed = GetLoopType() == LoopType::Yoyo && m_lastLoop % 2 != 0;
        // Going up leaves a normal loop at its end and going down leaves it at 0; an odd yoyo loop
        // runs in reverse, so there the two swap.
        const float exit = up != reversed ? duration : 0.0f;
        Move(m_time, exit);
        if (IsKilled()) return;
        if (GetLoopType() != LoopType::Yoyo) {
            // A restart jumps to the opposite edge without callbacks; yoyo loops are continuous.
            const float entry = duration - exit;
            // At entry 0 the children are sought last to first, so the earliest one on a shared
            // target has the final say; at the end edge it is the latest one.
            SeekChildren(entry, entry > 0.0f, true);
            m_time = entry;
            m_fresh = true;
        }
        m_lastLoop = loop;
    }
    Move(m_time, target);
}

void TweenSequence::JumpToStart() {
    SeekChildren(0.0f, false, true);
    m_time = 0.0f;
    m_lastLoop = 0;
    m_fresh = true;
}

void TweenSequence::Move(float from, float to) {
    const bool forward = to >= from;
    const bool fresh = m_fresh;
    m_fresh = false;
    const std::size_t count = m_cues.size();  // cues are fixed once begun; safe to index
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = forward ? n : count - 1 - n;
        const float t = m_cues[i].time;
        // The start is excluded and the end included, so touching moves fire a cue once: with cues
        // at 1 and 2, going from 1 to 2 runs only the second. m_fresh covers a cue exactly at the
        // starting edge, such as one at 0.
        const bool inside = forward ? (t > from && t <= to) : (t < from && t >= to);
        if (!inside && !(fresh && t == from)) continue;
        // Children are brought to the cue's time first, so the callback sees the scene as it is at
        // that moment.
        SeekChildren(t, forward, false, &m_cues[i]);
        if (IsKilled()) return;
        m_time = t;
        Callback fn = m_cues[i].fn;
        if (fn) fn();
        if (IsKilled()) return;
    }
    SeekChildren(to, forward, false);
    m_time = to;
}

void TweenSequence::SeekChildren(float time, bool forward, bool silent, const Cue* stop) {
    const std::size_t count = m_entries.size();
    for (std::size_t n = 0; n < count; ++n) {
        const Entry& entry = m_entries[forward ? n : count - 1 - n];
        Tween& child = *entry.tween;
        if (child.IsKilled()) continue;
        // For tween A, a callback, then tween B, the cue and B share a start time. Going forward,
        // B is held back until the callback has run, so B captures start values that include its
        // changes; going backward, entries placed before the cue wait instead.
        if (stop && entry.start == stop->time &&
            (forward ? entry.order > stop->order && !child.HasBegun() : entry.order < stop->order)) {
            continue;
        }
        const float local = time - entry.start;
        // Clamping would turn this into a seek to 0 and could begin the child too early, with
        // start values taken before earlier children have finished.
        if (local < 0.0f && !child.HasBegun()) continue;
        const float clamped = std::clamp(local, 0.0f, child.Span());
        // A child resting at its end is not rendered again, so it does not overwrite a later child
        // that moves the same target.
        if (child.HasBegun() && clamped == child.SeekTime()) continue;
        child.Seek(clamped, silent);
        if (IsKilled()) return;
    }
}

}  // namespace engine
