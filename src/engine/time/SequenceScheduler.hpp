#pragma once
#include <memory>
#include <vector>

#include "engine/time/Sequence.hpp"

namespace engine {

class GameClock;

// Runs the timed sequences of one runtime. Ready sequences resume once a frame, after the
// updates, in the order their waits began.
class SequenceScheduler {
public:
    explicit SequenceScheduler(GameClock& clock) : m_clock(clock) {}
    ~SequenceScheduler();

    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(const std::shared_ptr<SequenceState>& state);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    void ResumeReady();
    size_t Count() const { return m_states.size(); }

    // Used by the awaitables.
    void BeginWait(SequenceState& state, WaitKind kind);
    const GameClock& Clock() const { return m_clock; }
    std::shared_ptr<SequenceState> Find(const SequenceState* state) const;

    static SequenceScheduler* Current();

private:
    void Resume(const std::shared_ptr<SequenceState>& state);
    void Destroy(SequenceState& state);
    bool IsReady(const SequenceState& s) const;

    GameClock& m_clock;
    std::vector<std::shared_ptr<SequenceState>> m_states;
    uint64_t m_nextId = 1;
    uint64_t m_nextWaitOrder = 1;
};

}  // namespace engine
