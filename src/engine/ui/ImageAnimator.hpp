#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/UiSprite.hpp"

namespace engine {

class Image;

// Shows m_frames one after the other on the Image of its object, m_frameRate frames a second,
// looping (or holding the last frame). It plays while its object is active: deactivation pauses
// it where it is, and with m_playOnEnable each activation starts it again from the first frame.
// Game time by default, or real time, so that it also runs while the game is paused.
class ImageAnimator : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_frames", &ImageAnimator::m_frames},
                          Field{"m_frameRate", &ImageAnimator::m_frameRate},
                          Field{"m_loop", &ImageAnimator::m_loop},
                          Field{"m_playOnEnable", &ImageAnimator::m_playOnEnable},
                          Field{"m_unscaledTime", &ImageAnimator::m_unscaledTime}};
    }

    // From the first frame.
    void Play();
    // Stops and shows the first frame again.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    int GetFrame() const { return m_frame; }
    void SetFrames(std::vector<UiSprite> frames);

    void OnEnable() override;
    void Update() override;

    std::vector<UiSprite> m_frames;
    float m_frameRate = 10;  // frames per second
    bool m_loop = true;
    bool m_playOnEnable = true;
    bool m_unscaledTime = false;

private:
    void Show(int frame);

    bool m_playing = false;
    float m_time = 0;
    int m_frame = 0;
};

}  // namespace engine
