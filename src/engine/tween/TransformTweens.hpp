#pragma once
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/tween/VectorTraits.hpp"

// Tweens of a scene object's transform. Each one's target is the object, so it dies with it and
// TweenManager::KillAll(object.Life()) stops them all.
namespace engine::Tweens {

enum class RotateMode {
    Fast,       // the shortest way round
    FullAngle,  // through every degree between the start and the end value (0 to 360 turns once)
};

TweenHandle Move(Object& o, Vector3 end, float duration);
TweenHandle MoveX(Object& o, float end, float duration);
TweenHandle MoveY(Object& o, float end, float duration);
TweenHandle LocalMove(Object& o, Vector3 end, float duration);
TweenHandle LocalMoveX(Object& o, float end, float duration);
TweenHandle LocalMoveY(Object& o, float end, float duration);
TweenHandle Scale(Object& o, Vector3 end, float duration);
TweenHandle Scale(Object& o, float end, float duration);
TweenHandle ScaleX(Object& o, float end, float duration);
TweenHandle ScaleY(Object& o, float end, float duration);
TweenHandle Rotate(Object& o, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Object& o, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Adds byDegrees to the local rotation over the duration, together with any other such tween.
TweenHandle BlendableLocalRotateBy(Object& o, float byDegrees, float duration);
TweenHandle ShakePosition(Object& o, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakeRotation(Object& o, float duration, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakeScale(Object& o, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
// Linear path through world (or local) points at constant speed.
TweenHandle MovePath(Object& o, std::vector<Vector3> points, float duration);
TweenHandle LocalPath(Object& o, std::vector<Vector3> points, float duration);

// Kills every tween whose target is the object (not its children).
void Kill(Object& o, bool complete = false);

}  // namespace engine::Tweens
