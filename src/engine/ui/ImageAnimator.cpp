/*
 * Turns elapsed time into a frame index and gives the matching sprite to the Image on the same
 * object. Play and Stop reset m_time and show frame 0; Update adds the time passed and calls Show
 * when the index differs from m_frame.
 */
#include "engine/ui/ImageAnimator.hpp"

#include <cmath>

#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"

namespace engine {

void ImageAnimator::SetFrames(std::vector<UiSprite> frames) {
    m_frames = std::move(frames);
    if (m_frame >= static_cast<int>(m_frames.size())) m_frame = 0;
}

void ImageAnimator::Show(int frame) {
    m_frame = frame;
    if (frame < 0 || frame >= static_cast<int>(m_frames.size())) return;
    if (Image* image = GetObject().GetComponent<Image>()) image->SetSprite(m_frames[static_cast<size_t>(frame)]);
}

void ImageAnimator::Play() {
    m_playing = true;
    m_time = 0;
    Show(0);
}

void ImageAnimator::Stop() {
    m_playing = false;
    m_time = 0;
    Show(0);
}

void ImageAnimator::OnEnable() {
    if (m_playOnEnable) Play();
}

void ImageAnimator::Update() {
    if (!m_playing || m_frames.empty()) return;
    if (!(m_frameRate > 0) || !std::isfinite(m_frameRate)) return;  // a still picture
    m_time += m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const int count = static_cast<int>(m_frames.size());
    const double step = std::floor(static_cast<double>(m_time) * m_frameRate);
    int frame;
    if (m_loop) {
        const double cycle = static_cast<double>(count) / m_frameRate;
        // Wrapping keeps m_time within one cycle, so a long run doesn't lose float precision.
        if (m_time >= cycle) m_time = static_cast<float>(std::fmod(static_cast<double>(m_time), cycle));
        // step was taken before m_time wrapped, so the remainder still picks the right frame: with
        // 4 frames at 10 a second, time 0.45 gives step 4, frame 0, and m_time goes on from 0.05.
        frame = static_cast<int>(step) % count;
    } else if (step >= count - 1) {
        frame = count - 1;
        m_playing = false;
    } else {
        frame = static_cast<int>(step);
    }
    if (frame != m_frame) Show(frame);
}

}  // namespace engine
