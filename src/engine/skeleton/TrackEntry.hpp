#pragma once
#include <memory>
#include <string>

#include "engine/scene/Event.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

// One animation set on a track: the entry SetAnimation returns and every callback passes.
// Holders may keep it past its replacement; it then no longer advances or reports.
class TrackEntry {
public:
    TrackEntry(int trackIndex, std::shared_ptr<const SkeletonData> data, const SkeletonData::Animation& animation,
               bool loop);

    int GetTrackIndex() const { return m_trackIndex; }
    const std::string& GetAnimationName() const { return m_animation->name; }
    const SkeletonData::Animation& GetAnimation() const { return *m_animation; }

    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // Multiplies the state's time scale for this entry; negative counts as 0.
    float GetTimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

    // s the entry has run, loops included.
    float GetTrackTime() const { return static_cast<float>(m_trackTime); }
    // s at which one pass of the animation ends: its duration.
    float GetAnimationEnd() const { return m_animation->duration; }
    // s into the current pass, the time the pose shows: a loop wraps, a finished single pass holds its end.
    float GetAnimationTime() const;
    // A single pass has reached its end (a looping entry never is).
    bool IsComplete() const { return m_completed && !m_loop; }

    // This entry's own callbacks, raised before the state's lists of the same kind.
    Event<TrackEntry&> completeEvent;
    Event<TrackEntry&, const SkeletonEvent&> animationEvent;

private:
    friend class SkeletonState;

    int m_trackIndex = 0;
    std::shared_ptr<const SkeletonData> m_data;  // keeps m_animation alive
    const SkeletonData::Animation* m_animation;
    bool m_loop = false;
    float m_timeScale = 1;
    double m_trackTime = 0;
    bool m_completed = false;
};

}  // namespace engine
