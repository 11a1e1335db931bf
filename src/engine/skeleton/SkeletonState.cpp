/*
 * Plays at most one animation, on track 0, and turns the passing of time into event and completion
 * callbacks. Update scales the delta and gives it to Advance, which splits the covered time at the
 * ends of passes; RaiseEvents and RaiseComplete then notify the entry's listeners before the
 * state's own. Listeners may replace or clear the animation, so m_current is compared after each
 * Raise and a mismatch ends the step. Separately, a change of data or skin runs Resolve, whose
 * result GetPose shows to drawers.
 */
#include "engine/skeleton/SkeletonState.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"

namespace engine {
namespace {

// Passes reported by one update at most; a huge step (a wild time scale) skips the rest
// instead of stalling the frame.
constexpr long long MAX_PASSES_PER_UPDATE = 100;

// Clears the flag on each way out of Update, including an exception from a listener; a flag left
// set would stop the state for good.
struct UpdateGuard {
    bool& flag;
    explicit UpdateGuard(bool& f) : flag(f) { flag = true; }
    ~UpdateGuard() { flag = false; }
};

}  // namespace

SkeletonState::SkeletonState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) { Resolve(); }

// Drops the animation and the skin along with the old data, since both were chosen from it. The
// time scale and the flip are left as they are.
void SkeletonState::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_current.reset();
    m_skin = Skin();
    m_hasSkin = false;
    Resolve();
}

std::shared_ptr<TrackEntry> SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) {
        Log::Warning("%s: only track 0 plays; animation %.*s on track %d ignored", Describe().c_str(),
                     static_cast<int>(name.size()), name.data(), track);
        return nullptr;
    }
    const SkeletonData::Animation* animation = m_data ? m_data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Warning("%s: no animation named %.*s; the current one goes on", Describe().c_str(),
                     static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    // Setting the animation that already plays also makes a new entry. It thus starts over, and a
    // step still in progress sees that its own entry is no longer current.
    m_current = std::make_shared<TrackEntry>(track, m_data, *animation, loop);
    return m_current;
}

TrackEntry* SkeletonState::GetCurrent(int track) const { return track == 0 ? m_current.get() : nullptr; }

std::string_view SkeletonState::GetCurrentAnimationName() const {
    return m_current ? std::string_view(m_current->GetAnimationName()) : std::string_view();
}

void SkeletonState::ClearTrack(int track) {
    if (track == 0) m_current.reset();
}

void SkeletonState::Update(float delta) {
    // A listener that calls Update from inside a callback gets no effect. Writing the test as
    // !(delta > 0) turns away NaN as well as zero and negative steps.
    if (m_updating || !m_current || !(delta > 0)) return;
    UpdateGuard guard(m_updating);
    std::shared_ptr<TrackEntry> entry = m_current;  // alive through the callbacks, whatever they set
    Advance(entry, static_cast<double>(delta) * m_timeScale * entry->m_timeScale);
}

void SkeletonState::Advance(const std::shared_ptr<TrackEntry>& entry, double delta) {
    const double previous = entry->m_trackTime;
    const double now = previous + delta;
    if (!(now > previous)) return;  // stopped by a time scale of 0
    // Stored before any callback, so a listener that reads the track time sees the end of the
    // step, not the time of its event. It also goes on growing after a one-shot animation has
    // completed.
    entry->m_trackTime = now;
    const double end = entry->GetAnimationEnd();

    if (!entry->m_loop) {
        if (entry->m_completed) return;
        if (now < end) {
            RaiseEvents(entry, previous, now, false);
            return;
        }
        // The step is cut off at the end, and marks lying exactly there are included because no
        // later step will cover them. A zero-length animation arrives here on its first step and
        // raises its marks at 0.
        if (!RaiseEvents(entry, previous, end, true)) return;
        entry->m_completed = true;
        RaiseComplete(entry);
        return;
    }

    // Handled apart because the pass numbers below are found by dividing by end.
    if (end <= 0) {  // a zero-length loop ends one pass per update
        if (!RaiseEvents(entry, 0, 0, true)) return;
        entry->m_completed = true;
        RaiseComplete(entry);
        return;
    }
    // With end 0.5, a step from 0.4 to 1.2 runs from pass 0 to pass 2: 0.4 to 0.5 and a
    // completion, 0 to 0.5 and a completion, then 0 to 0.2 of the pass still running.
    long long first = static_cast<long long>(std::floor(previous / end));
    const long long last = static_cast<long long>(std::floor(now / end));
    double from = previous - static_cast<double>(first) * end;
    if (last - first > MAX_PASSES_PER_UPDATE) {
        first = last - MAX_PASSES_PER_UPDATE;
        // The starting offset belonged to a pass that is now skipped. Going from pass 0 to pass
        // 250, first becomes 150, so passes 150 to 249 are reported in full and 250 in part.
        from = 0;
    }
    for (long long pass = first; pass <= last; ++pass) {
        if (pass > first) from = 0;
        if (pass < last) {
            if (!RaiseEvents(entry, from, end, true)) return;
            entry->m_completed = true;
            if (!RaiseComplete(entry)) return;
        } else {
            const double to = now - static_cast<double>(pass) * end;
            // When a step lands exactly on the end of a pass, to is 0 and nothing is raised; marks
            // at 0 wait for the next step, which starts from there.
            if (to > from) RaiseEvents(entry, from, to, false);
        }
    }
}

// Returns false as soon as a listener has changed the current animation, telling Advance to raise
// nothing more for this entry.
bool SkeletonState::RaiseEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeEnd) {
    for (const SkeletonEvent& event : entry->GetAnimation().events) {
        const double t = event.time;
        // The start counts and the end normally does not, so a mark on the border of two steps
        // fires once: steps 0 to 0.25 and 0.25 to 0.5 raise a mark at 0.25 only in the second.
        if (t < from || t > to || (t == to && !includeEnd)) continue;
        entry->animationEvent.Raise(*entry, event);
        if (m_current != entry) return false;
        animationEvent.Raise(*entry, event);
        if (m_current != entry) return false;
    }
    return true;
}

bool SkeletonState::RaiseComplete(const std::shared_ptr<TrackEntry>& entry) {
    entry->completeEvent.Raise(*entry);
    if (m_current != entry) return false;
    completeEvent.Raise(*entry);
    return m_current == entry;
}

const Skin* SkeletonState::FindSkin(std::string_view name) const { return m_data ? m_data->FindSkin(name) : nullptr; }

bool SkeletonState::SetSkin(std::string_view name) {
    const Skin* skin = FindSkin(name);
    if (!skin) {
        Log::Warning("%s: no skin named %.*s; the current skin stays", Describe().c_str(),
                     static_cast<int>(name.size()), name.data());
        return false;
    }
    SetSkin(*skin);
    return true;
}

void SkeletonState::SetSkin(Skin skin) {
    m_skin = std::move(skin);
    m_hasSkin = true;
    Resolve();
}

// Starts from an empty skin, so slots of the previous one do not linger. The default skin goes in
// first and the chosen one after it, which lets the chosen one win where both fill a slot.
void SkeletonState::Resolve() {
    m_resolved = Skin(m_hasSkin ? m_skin.GetName() : std::string());
    if (m_data)
        if (const Skin* base = m_data->GetDefaultSkin()) m_resolved.AddSkin(*base);
    if (m_hasSkin) m_resolved.AddSkin(m_skin);
}

// The views and the attachments pointer refer to the data, the entry and m_resolved, so a pose
// must not be kept across a change to the state.
SkeletonPose SkeletonState::GetPose() const {
    SkeletonPose pose;
    if (m_data) {
        pose.kind = m_data->GetKind();
        pose.dataName = m_data->GetName();
    }
    pose.skinName = GetSkinName();
    pose.attachments = &m_resolved;
    if (m_current) {
        pose.animation = m_current->GetAnimationName();
        pose.time = m_current->GetAnimationTime();
        pose.duration = m_current->GetAnimationEnd();
        pose.normalizedTime = pose.duration > 0 ? std::clamp(pose.time / pose.duration, 0.0f, 1.0f) : 0.0f;
        pose.trackTime = m_current->GetTrackTime();
        pose.loop = m_current->GetLoop();
    }
    pose.flipX = m_flipX;
    return pose;
}

std::string SkeletonState::Describe() const {
    return "skeleton " + (m_data ? m_data->GetName() : std::string("(no data)"));
}

}  // namespace engine
