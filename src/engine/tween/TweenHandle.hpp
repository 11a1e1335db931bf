#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.hpp"

namespace engine {

class TweenSequence;

// Weak, fluent access to a tween: once the tween has died every call does nothing and IsActive()
// is false. Settings are meant to be made right after creation, before the first update.
template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const { auto t = Live(); return t && t->IsPlaying(); }
    bool IsComplete() const { auto t = m_tween.lock(); return t && t->IsComplete(); }

    Self& SetEase(Ease ease) { return With([&](Tween& t) { t.SetEase(ease); }); }
    Self& SetDelay(float seconds) { return With([&](Tween& t) { t.SetDelay(seconds); }); }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self& SetUpdate(UpdateMode mode) { return With([&](Tween& t) { t.SetUpdateMode(mode); }); }
    Self& SetAutoKill(bool autoKill) { return With([&](Tween& t) { t.SetAutoKill(autoKill); }); }
    Self& SetRelative(bool relative = true) { return With([&](Tween& t) { t.SetRelative(relative); }); }
    Self& SetBlendable(bool blendable = true) { return With([&](Tween& t) { t.SetBlendable(blendable); }); }
    Self& OnComplete(Tween::Callback fn) { return With([&](Tween& t) { t.SetOnComplete(std::move(fn)); }); }
    Self& OnUpdate(Tween::Callback fn) { return With([&](Tween& t) { t.SetOnUpdate(std::move(fn)); }); }
    Self& OnRewind(Tween::Callback fn) { return With([&](Tween& t) { t.SetOnRewind(std::move(fn)); }); }

    void Pause() { With([](Tween& t) { t.Pause(); }); }
    void Play() { With([](Tween& t) { t.Play(); }); }
    void PlayForward() { With([](Tween& t) { t.PlayForward(); }); }
    void PlayBackwards() { With([](Tween& t) { t.PlayBackwards(); }); }
    void Restart() { With([](Tween& t) { t.Restart(); }); }
    void Kill(bool complete = false) { With([&](Tween& t) { t.Kill(complete); }); }

    // The tween itself, for placing it in a sequence; null once it has died.
    std::shared_ptr<Tween> Get() const { return Live(); }

protected:
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : m_tween(std::move(tween)) {}

    std::shared_ptr<Tween> Live() const {
        auto t = m_tween.lock();
        return t && t->IsActive() ? t : nullptr;
    }

    template <class Fn>
    Self& With(Fn&& fn) {
        if (auto t = Live()) fn(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> m_tween;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : BasicTweenHandle(std::move(tween)) {}
};

// A handle on a sequence. Placing calls do nothing (and log) once the sequence has begun.
class TweenSequenceHandle : public BasicTweenHandle<TweenSequenceHandle> {
public:
    TweenSequenceHandle() = default;
    explicit TweenSequenceHandle(const std::shared_ptr<TweenSequence>& sequence);

    TweenSequenceHandle& Append(const TweenHandle& tween);
    TweenSequenceHandle& Join(const TweenHandle& tween);
    TweenSequenceHandle& Insert(float time, const TweenHandle& tween);
    TweenSequenceHandle& AppendInterval(float seconds);
    TweenSequenceHandle& AppendCallback(std::function<void()> fn);

    // A sequence can be placed in another sequence like any tween.
    operator TweenHandle() const { return TweenHandle(m_tween); }

private:
    std::shared_ptr<TweenSequence> Sequence() const;
};

}  // namespace engine
