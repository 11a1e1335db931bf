#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/LifeToken.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // odd loops replay the same eased curve backwards in time
    Incremental,  // every loop starts where the previous one ended
};

enum class UpdateMode {
    Game,  // scaled game time: stands still at time scale 0
    Real,  // unscaled real time
};

// Timing, loops, direction and callbacks of one tween; subclasses only turn progress into values.
//
// Lifetime: a tween ends by completion (unless auto-kill is off), by Kill, or when its target's
// LifeToken dies; the last is checked at every step before the target is touched and ends the
// tween without callbacks. A zero-length tween completes one loop per update in which its clock
// moved, so infinite loops never spin. Callbacks may kill or create tweens, this one included.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    // A negative or NaN duration counts as 0. target may be null (the tween then never dies by it).
    Tween(LifeToken target, float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease) { m_ease = ease; }
    void SetDelay(float seconds);  // applies before the first loop, again after Restart
    void SetLoops(int loops, LoopType type);  // loops < 0: infinite; 0 counts as 1
    void SetUpdateMode(UpdateMode mode) { m_updateMode = mode; }
    void SetAutoKill(bool autoKill) { m_autoKill = autoKill; }  // false: kept at the end for replay
    void SetRelative(bool relative) { m_relative = relative; }  // end value = start value + end
    void SetBlendable(bool blendable) { m_blendable = blendable; }  // adds its change to the current value
    void SetOnComplete(Callback fn) { m_onComplete = std::move(fn); }
    void SetOnUpdate(Callback fn) { m_onUpdate = std::move(fn); }  // after every step that applied a value
    void SetOnRewind(Callback fn) { m_onRewind = std::move(fn); }  // on reaching the start backwards

    void Pause() { m_playing = false; }
    void Play() { m_playing = true; }  // resumes in the current direction
    void PlayForward();
    void PlayBackwards();  // from the current position; does nothing before the tween has begun
    void Restart();  // back to the start values, delay included, playing forward
    // Without complete: stops at once and runs no callback. With complete: jumps to the end (of the
    // current loop when loops are infinite), runs the completion, then stops.
    void Kill(bool complete = false);
    // Kills this tween if its target is target; a sequence also looks through its children.
    virtual void KillByTarget(const LifeToken& target, bool complete);

    bool IsActive() const { return !m_killed && !TargetDead(); }
    bool IsKilled() const { return m_killed; }
    bool IsPlaying() const;  // playing and not resting at the end it is heading for
    bool IsComplete() const { return m_complete; }
    bool HasBegun() const { return m_begun; }
    bool HasRun() const { return m_hasRun; }
    bool IsInSequence() const { return m_inSequence; }
    UpdateMode GetUpdateMode() const { return m_updateMode; }
    const LifeToken& GetTarget() const { return m_target; }
    float GetDuration() const { return m_duration; }

    // Driven by the manager: advances by dt seconds of this tween's clock.
    void Advance(float dt);

    // Sequence side. Span is delay + duration x loops (infinite loops count once there).
    float Span() const;
    float SeekTime() const { return m_seekTime; }
    void MarkInSequence() { m_inSequence = true; }
    // Puts the tween at time (delay included) of its span; silent runs no callback.
    void Seek(float time, bool silent);

protected:
    virtual void Begin() = 0;  // captures the start values once the delay has run out
    // progress: eased, yoyo already applied; loop: the loop index (incremental offsets, wraps).
    virtual void Render(std::int64_t loop, float progress) = 0;
    virtual void JumpToStart() { RenderAt(0, 0.0f); }

    void SetDuration(float duration) { m_duration = duration; }
    LoopType GetLoopType() const { return m_loopType; }
    bool IsRelative() const { return m_relative; }
    bool IsBlendable() const { return m_blendable; }
    std::int64_t IncrementIndex(std::int64_t loop) const {
        return m_loopType == LoopType::Incremental ? loop : 0;
    }
    void RenderAt(std::int64_t loop, float fraction);  // fraction of the loop's time, before easing

private:
    bool TargetDead() const { return m_target && !m_target->alive; }
    bool IsFinite() const { return m_loops > 0; }
    void EnsureBegun();
    void StepForward(float dt);
    void StepBackward(float dt);
    bool AfterRender();  // fires the update callback; false when the tween died meanwhile
    void Complete();
    void ReachStart();
    void Fire(const Callback& fn);

    LifeToken m_target;
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    float m_delayLeft = 0.0f;
    int m_loops = 1;  // -1: infinite
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = DEFAULT_EASE;
    UpdateMode m_updateMode = UpdateMode::Game;
    bool m_autoKill = true;
    bool m_relative = false;
    bool m_blendable = false;

    std::int64_t m_loop = 0;  // index of the current loop
    float m_position = 0.0f;  // seconds into the current loop
    float m_seekTime = 0.0f;  // last time given by Seek
    bool m_forward = true;
    bool m_playing = true;
    bool m_begun = false;
    bool m_hasRun = false;
    bool m_atStart = true;
    bool m_complete = false;
    bool m_killed = false;
    bool m_inSequence = false;

    Callback m_onComplete;
    Callback m_onUpdate;
    Callback m_onRewind;
};

}  // namespace engine
