#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/PathTween.hpp"
#include "engine/tween/ShakeTween.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/ValueTween.hpp"

// Shortcuts that make a tween and add it to TweenManager::Current(). With no manager bound they log
// an error and return a dead handle. A tween made here first moves at the next Update; its start
// value is read then (after its delay), not now. Empty get or set functions give a dead handle.
// Transform shortcuts (moves, scales, rotations, fades) build on these in the scene layer.
namespace engine::Tweens {

template <class T>
using Getter = std::type_identity_t<std::function<T()>>;
template <class T>
using Setter = std::type_identity_t<std::function<void(T)>>;

// Hands a made tween to the current manager; the way to add other tween types.
TweenHandle Start(std::shared_ptr<Tween> tween);
bool CheckAccessors(bool hasGet, bool hasSet, const char* what);  // logs when one is missing

template <class T>
TweenHandle To(LifeToken target, Getter<T> get, Setter<T> set, T end, float duration) {
    if (!CheckAccessors(bool(get), bool(set), "To")) return {};
    return Start(std::make_shared<ValueTween<T>>(std::move(target), std::move(get), std::move(set), end, duration));
}

// strength is the largest offset per component; see BuildShakePattern for the rest. random gives
// values in [0, 1); empty uses a fixed seed, so every such shake is the same.
template <class T>
TweenHandle Shake(LifeToken target, Getter<T> get, Setter<T> set, float duration, T strength, int vibrato = 10,
                  float randomness = 90.0f, bool fadeOut = true, const std::function<float()>& random = {}) {
    if (!CheckAccessors(bool(get), bool(set), "Shake")) return {};
    return Start(std::make_shared<ShakeTween<T>>(std::move(target), std::move(get), std::move(set), duration,
                                                 strength, vibrato, randomness, fadeOut, random));
}

// From the value read at the start through points, at constant speed along the whole path.
template <class T>
TweenHandle Path(LifeToken target, Getter<T> get, Setter<T> set, std::vector<T> points, float duration) {
    if (!CheckAccessors(bool(get), bool(set), "Path")) return {};
    return Start(std::make_shared<PathTween<T>>(std::move(target), std::move(get), std::move(set),
                                                std::move(points), duration));
}

TweenSequenceHandle Sequence(LifeToken target = {});

}  // namespace engine::Tweens
