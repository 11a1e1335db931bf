/*
 * Forwards the placing calls of a sequence handle to the sequence while it is alive, and returns
 * the handle for chaining either way.
 */
#include "engine/tween/TweenHandle.hpp"

#include "engine/tween/TweenSequence.hpp"

namespace engine {

TweenSequenceHandle::TweenSequenceHandle(const std::shared_ptr<TweenSequence>& sequence)
    : BasicTweenHandle(std::weak_ptr<Tween>(std::static_pointer_cast<Tween>(sequence))) {}

// The returned pointer shares ownership, so the sequence outlives the call made on it.
std::shared_ptr<TweenSequence> TweenSequenceHandle::Sequence() const {
    // Only the constructor above fills m_tween, always with a TweenSequence.
    return std::static_pointer_cast<TweenSequence>(Live());
}

TweenSequenceHandle& TweenSequenceHandle::Append(const TweenHandle& tween) {
    // Get gives null for a dead tween; the sequence then logs a warning and places nothing, and
    // the chain goes on.
    if (auto s = Sequence()) s->Append(tween.Get());
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = Sequence()) s->Join(tween.Get());
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::Insert(float time, const TweenHandle& tween) {
    if (auto s = Sequence()) s->Insert(time, tween.Get());
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AppendInterval(float seconds) {
    if (auto s = Sequence()) s->AppendInterval(seconds);
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AppendCallback(std::function<void()> fn) {
    if (auto s = Sequence()) s->AppendCallback(std::move(fn));
    return *this;
}

}  // namespace engine
