/*
 * Holds what one played animation needs and turns its running time into the time within a pass.
 */
#include "engine/skeleton/TrackEntry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int trackIndex, std::shared_ptr<const SkeletonData> data,
                       const SkeletonData::Animation& animation, bool loop)
    : m_trackIndex(trackIndex), m_data(std::move(data)), m_animation(&animation), m_loop(loop) {}

float TrackEntry::GetAnimationTime() const {
    const double end = m_animation->duration;
    // A zero length would make fmod return NaN, so the time stays 0.
    if (end <= 0) return 0;
    if (m_loop) return static_cast<float>(std::fmod(m_trackTime, end));
    return static_cast<float>(std::min(m_trackTime, end));
}

}  // namespace engine
