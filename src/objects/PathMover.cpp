/*
 * Snaps an object to the first point of a path, then hands it to an endless linear tween that
 * reverses at each end.
 */
#include "objects/PathMover.hpp"

#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"

namespace velspan::PathMover {

engine::TweenHandle Start(engine::Object& moved, const std::vector<engine::Vector3>& path, float moveTime) {
    if (path.empty()) return {};
    moved.GetTransform().SetPosition(path.front());
    return engine::Tweens::MovePath(moved, path, moveTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace velspan::PathMover
