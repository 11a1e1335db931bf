#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelReplay.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {
class Input;
class Object;
}

namespace velspan {

class ObjectStar;

// Plays one level from a replay for tests and designers (velspan --level ... --replay ...): it
// presses the named on-screen buttons with fingers at their ticks, writes the trace, watches the
// level run until it ends (completed, failed and not revived, quit) or the step limit, and then
// reports one JSON line and checks the replay's expectations.
//
// A runtime system added before the input, so a tick's presses reach the input in the frame
// that runs that tick.
class LevelRunner : public engine::RuntimeSystem {
public:
    static constexpr int64_t DEFAULT_MAX_STEPS = 30000;        // 10 minutes of play
    static constexpr int64_t MAX_FRAMES_BEFORE_START = 3600;   // start-up that never reaches the level

    // requested: the level asked for (index or name), for the log when it is never reached.
    LevelRunner(engine::Input& input, LevelReplay replay, std::string requested, std::string tracePath,
                int64_t maxSteps);
    ~LevelRunner() override;
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    void FrameStart() override;

    bool Done() const { return m_done; }
    bool Started() const { return m_base >= 0; }
    int64_t Steps() const { return m_steps; }
    // The replay itself went wrong (a hidden button pressed, a check missed, the trace unwritable).
    bool ReplayFailed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    std::string ReportJson() const;
    // What the replay's "expect" lines and the run's own rules say against the outcome, the
    // stored progress and the analytics file; empty when everything holds.
    std::vector<std::string> Verify(const std::filesystem::path& analyticsFile, int storedMapLevel) const;
    bool HasExpectations() const { return !Expectations().empty(); }

    // One trace line for this fixed step (the trace component calls it).
    void WriteTrace();

private:
    enum class Outcome { Running, Completed, Failed, Quit, NotStarted, StepLimit };

    void OnLevelLoaded();
    void OnBallHurt(bool dead);
    void OnSavePoint(int type);
    void Finish(Outcome outcome);
    void Fail(const LevelReplay::Action& action, const std::string& why);
    void Play(const LevelReplay::Action& action, int64_t tick);
    void Press(const LevelReplay::Action& action, int64_t tick, bool down);
    std::optional<engine::Vector2> TargetPoint(const std::string& target, std::string& why) const;
    int64_t PointerFor(const std::string& target);
    void Tally();
    int64_t TicksDone() const;
    const std::map<std::string, std::string>& Expectations() const;

    engine::Input& m_input;
    LevelReplay m_replay;
    size_t m_next = 0;            // next ticked action
    size_t m_nextPaused = 0;      // next pause action
    struct PendingUp {
        int64_t tick;       // game ticks, or real ticks from the stop for a pause line
        std::string target;
        bool whilePaused;
    };
    std::vector<PendingUp> m_pendingUps;  // the lifts of taps
    std::map<std::string, int64_t> m_pointers;
    std::map<std::string, bool> m_held;
    int64_t m_base = -1;          // fixed steps done at the level's first frame
    bool m_stopped = false;       // the game stands still (time scale 0)
    int64_t m_stopRealTicks = 0;
    int64_t m_lastPauseTick = -1;
    int64_t m_maxSteps;
    int64_t m_frames = 0;
    bool m_done = false;
    Outcome m_outcome = Outcome::Running;
    std::string m_error;

    // The run as it went.
    engine::Handle<engine::Object> m_levelScene;  // an object of the gameplay scene: gone when it is left
    int m_levelIndex = -1;
    std::string m_levelName;
    int m_starsAtStart[2] = {0, 0};
    int m_starsTaken[2] = {0, 0};
    std::vector<std::pair<engine::Handle<ObjectStar>, int>> m_stars;
    int m_coinsAtStart = 0, m_heartsAtStart = 0, m_keysAtStart = 0;
    int m_coinUnits = 0, m_coinsCredited = 0, m_heartsGained = 0, m_keysGained = 0;
    int m_deaths = 0, m_revives = 0;
    int64_t m_steps = 0;
    bool m_completed = false;

    std::string m_requested;
    std::string m_tracePath;
    std::ofstream m_trace;
};

}  // namespace velspan
