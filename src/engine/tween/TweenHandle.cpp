#include "engine/tween/TweenHandle.hpp"

#include "engine/tween/TweenSequence.hpp"

namespace engine {

SequenceHandle::SequenceHandle(const std::shared_ptr<TweenSequence>& sequence)
    : BasicTweenHandle(std::weak_ptr<Tween>(std::static_pointer_cast<Tween>(sequence))) {}

std::shared_ptr<TweenSequence> SequenceHandle::Sequence() const {
    // Only the constructor above fills m_tween, always with a TweenSequence.
    return std::static_pointer_cast<TweenSequence>(Live());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto s = Sequence()) s->Append(tween.Get());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = Sequence()) s->Join(tween.Get());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    if (auto s = Sequence()) s->Insert(time, tween.Get());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto s = Sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (auto s = Sequence()) s->AppendCallback(std::move(fn));
    return *this;
}

}  // namespace engine
