#pragma once
#include <memory>
#include <vector>

#include "engine/scene/LifeToken.hpp"

namespace engine {

class Tween;

// Owns the running tweens and advances them; the engine owns one instance (no global). Tweens
// placed in a sequence leave the manager and are driven by the sequence.
//
// During Update, callbacks may create, kill and clear tweens: the running list is only flagged,
// never reshaped, and a tween created during Update is first advanced by the next Update.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(std::shared_ptr<Tween> tween);
    // Game-time tweens advance by gameDelta (0 at time scale 0: they stand still), real-time ones by
    // realDelta. Negative deltas count as 0.
    void Update(float gameDelta, float realDelta);
    // Kills every tween whose target is target, also inside sequences. A null target kills nothing.
    void KillAll(const LifeToken& target, bool complete = false);
    int Count() const;  // live tweens the manager drives
    void Clear();       // kills everything without callbacks

    // The manager that Tweens:: shortcuts add to, bound for a scope; null when none is bound.
    static TweenManager* Current();

    class Binder {
    public:
        explicit Binder(TweenManager& manager);
        ~Binder();
        Binder(const Binder&) = delete;
        Binder& operator=(const Binder&) = delete;

    private:
        TweenManager* m_previous;
        TweenManager* m_bound;
    };

private:
    void Compact();

    std::vector<std::shared_ptr<Tween>> m_tweens;
    std::vector<std::shared_ptr<Tween>> m_pending;  // added during Update
    bool m_updating = false;
};

}  // namespace engine
