#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.hpp"
#include "engine/scene/Math.hpp"

namespace engine {
class Input;
class Object;
}  // namespace engine

namespace velspan {

// A restless player for the soak test: before each frame of the running game it may put a finger
// on a random point or on a random shown button (a tap, a long hold, a drag, now and then a second
// finger or a cancelled touch), press a key, send the device to the background and back, change
// what the rewarded-video stand-in does, move the wall clock (forwards by hours or days, now and
// then back) or ask the game for one of its own scene switches. Every draw comes from its own
// seeded source, so a seed plays the same run again.
class SoakPlayer {
public:
    struct Habits {
        bool developmentKeys = false;  // presses the development run's finish key now and then
        bool changesVideos = true;     // false: the video stand-in keeps what the settings said
    };
    SoakPlayer(uint64_t seed, Habits habits);

    // Queues this frame's actions; call it right before the frame runs.
    void BeforeFrame(int64_t frame);
    // Lifts every finger and key and brings the device back, so the run ends in a calm state.
    void End();

    const std::set<std::string>& PressedButtons() const { return m_pressedButtons; }
    const std::set<std::string>& ScenesSeen() const { return m_scenesSeen; }
    // The last actions, newest last, for a failure's message.
    std::string Trail() const;

private:
    struct Finger {
        int64_t id = 0;
        bool down = false;
        int framesLeft = 0;
        engine::Vector2 position;
        engine::Vector2 drift;  // logical pixels a frame, for drags
    };
    struct HeldKey {
        int scancode = 0;
        int framesLeft = 0;
    };

    bool Chance(float probability) { return m_random.Value() < probability; }
    void StepFinger(Finger& finger);
    void StartFinger(Finger& finger);
    void StepKeys();
    void StepDevice();
    void StepAds();
    void StepClock();
    void StepSceneSwitch();
    void ReleaseAll();
    // Shown buttons a finger at their centre would reach, with those centres.
    static std::vector<std::pair<engine::Object*, engine::Vector2>> ShownButtons();
    void Note(std::string what);

    engine::Random m_random;
    Habits m_habits;
    int64_t m_frame = 0;
    Finger m_fingers[2];
    std::vector<HeldKey> m_keys;
    int m_backgroundFramesLeft = 0;  // > 0 while the device is in the background
    std::set<std::string> m_pressedButtons;
    std::set<std::string> m_scenesSeen;
    std::deque<std::string> m_trail;
};

}  // namespace velspan
