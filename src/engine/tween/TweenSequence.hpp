#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

// Tweens and callbacks laid out on one timeline, driven by the sequence with its own loops, ease
// (default Linear, over the whole timeline) and clock; the placed tweens' own clocks are ignored.
// A placed tween reads its start value when the timeline first reaches it, so a move appended after
// another starts where that one ended. Incremental loops replay like Restart. Callbacks fire when
// the timeline passes their time in either direction; tweens and callbacks at the same time run in
// the order they were placed. The layout is fixed once the sequence has begun. Play controls on a
// placed tween do nothing: control the sequence.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(LifeToken target = {});

    // Each returns false (and logs) for a tween that is dead, has already run or is in a sequence,
    // and when this sequence has begun or is itself placed (fill a sequence before placing it: its
    // length is taken when it is placed). A tween with infinite loops is placed with one loop.
    bool Append(const std::shared_ptr<Tween>& tween);  // at the current end
    bool Join(const std::shared_ptr<Tween>& tween);    // with the previously appended or joined tween
    bool Insert(float time, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback fn);

    void KillByTarget(const LifeToken& target, bool complete) override;

protected:
    void Begin() override;
    void Render(std::int64_t loop, float progress) override;
    void JumpToStart() override;

private:
    struct Entry {
        float start = 0.0f;
        int order = 0;  // placing order, shared with cues
        std::shared_ptr<Tween> tween;
    };
    struct Cue {
        float time = 0.0f;
        int order = 0;
        Callback fn;
    };

    bool CanGrow(const char* what) const;
    bool CanPlace(const std::shared_ptr<Tween>& tween, const char* what) const;
    bool Place(float start, const std::shared_ptr<Tween>& tween);
    // Visits the children in timeline order (reversed when !forward). At a cue's stop, the children
    // that start with the cue but come after it in placing order wait for it.
    void SeekChildren(float time, bool forward, bool silent, const Cue* stop = nullptr);
    void Move(float from, float to);

    std::vector<Entry> m_entries;  // by start time, then placing order
    std::vector<Cue> m_cues;       // by time, then placing order
    int m_nextOrder = 0;
    float m_lastPlacedStart = 0.0f;
    float m_time = 0.0f;            // timeline position after the last render
    std::int64_t m_lastLoop = 0;
    bool m_fresh = true;            // cues at m_time still due (start of a loop)
};

}  // namespace engine
