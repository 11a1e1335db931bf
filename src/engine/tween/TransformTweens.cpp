/*
 * Builds tweens that move, scale, rotate and shake an object's transform or lead it along a path.
 * Each factory pairs a getter and a setter for one transform property and hands them to To, Shake
 * or Path together with the object's life token. Kill uses that same token to find an object's
 * tweens again. The accessors hold a weak handle and check it on each call, so a getter yields
 * zero and a setter does nothing once the object is gone.
 */
#include "engine/tween/TransformTweens.hpp"

#include <cmath>

#include "engine/tween/TweenManager.hpp"

namespace engine::Tweens {

namespace {
// Transform accessors bound through a weak handle: a tween never touches a freed object.
Getter<Vector3> GetPos(Object& o) { return [h = Handle<Object>(&o)] { return h ? h->GetTransform().GetPosition() : Vector3{}; }; }
Setter<Vector3> SetPos(Object& o) { return [h = Handle<Object>(&o)](Vector3 v) { if (h) h->GetTransform().SetPosition(v); }; }
Getter<Vector3> GetLocal(Object& o) { return [h = Handle<Object>(&o)] { return h ? h->GetTransform().GetLocalPosition() : Vector3{}; }; }
Setter<Vector3> SetLocal(Object& o) { return [h = Handle<Object>(&o)](Vector3 v) { if (h) h->GetTransform().SetLocalPosition(v); }; }
Getter<Vector3> GetScale(Object& o) { return [h = Handle<Object>(&o)] { return h ? h->GetTransform().GetLocalScale() : Vector3{}; }; }
Setter<Vector3> SetScale(Object& o) { return [h = Handle<Object>(&o)](Vector3 v) { if (h) h->GetTransform().SetLocalScale(v); }; }

// For the shortest way, start from the angle equal to the current one that lies within 180 of the end.
float NearTo(float angle, float end) {
    while (angle - end > 180.0f) angle -= 360.0f;
    while (end - angle > 180.0f) angle += 360.0f;
    // From 350 to 10 the start becomes -10, so the tween turns 20 degrees forward instead of 340
    // back. A difference of exactly 180 is left as it is.
    return angle;
}

// Tweens one component (0 is x, 1 is y) through accessors for the whole vector.
TweenHandle Axis(Object& o, float end, float duration, Getter<Vector3> get, Setter<Vector3> set, int axis) {
    return To<float>(
        o.Life(), [get, axis] { return TweenTraits<Vector3>::Get(get(), axis); },
        [get, set, axis](float v) {
            // Read afresh on each write, so only this axis changes. A MoveX and a MoveY can run
            // together on one object; a vector kept from the start would make each undo the other.
            Vector3 p = get();
            TweenTraits<Vector3>::Set(p, axis, v);
            set(p);
        },
        end, duration);
}
}  // namespace

TweenHandle Move(Object& o, Vector3 end, float duration) { return To<Vector3>(o.Life(), GetPos(o), SetPos(o), end, duration); }
TweenHandle MoveX(Object& o, float end, float duration) { return Axis(o, end, duration, GetPos(o), SetPos(o), 0); }
TweenHandle MoveY(Object& o, float end, float duration) { return Axis(o, end, duration, GetPos(o), SetPos(o), 1); }
TweenHandle LocalMove(Object& o, Vector3 end, float duration) { return To<Vector3>(o.Life(), GetLocal(o), SetLocal(o), end, duration); }
TweenHandle LocalMoveX(Object& o, float end, float duration) { return Axis(o, end, duration, GetLocal(o), SetLocal(o), 0); }
TweenHandle LocalMoveY(Object& o, float end, float duration) { return Axis(o, end, duration, GetLocal(o), SetLocal(o), 1); }
TweenHandle Scale(Object& o, Vector3 end, float duration) { return To<Vector3>(o.Life(), GetScale(o), SetScale(o), end, duration); }
// Sets all three components to the same end, z included.
TweenHandle Scale(Object& o, float end, float duration) { return Scale(o, Vector3{end, end, end}, duration); }
TweenHandle ScaleX(Object& o, float end, float duration) { return Axis(o, end, duration, GetScale(o), SetScale(o), 0); }
TweenHandle ScaleY(Object& o, float end, float duration) { return Axis(o, end, duration, GetScale(o), SetScale(o), 1); }

TweenHandle Rotate(Object& o, float endDegrees, float duration, RotateMode mode) {
    Handle<Object> h(&o);
    return To<float>(
        o.Life(),
        [h, endDegrees, mode] {
            float a = h ? h->GetTransform().GetRotation() : 0.0f;
            // Only the start is shifted, so the tween still ends on exactly endDegrees. Doing this
            // in the getter uses the angle at the time of reading, not the one when the tween was
            // made. Modes other than Fast keep the raw angle and may turn more than half a circle.
            return mode == RotateMode::Fast ? NearTo(a, endDegrees) : a;
        },
        [h](float v) { if (h) h->GetTransform().SetRotation(v); }, endDegrees, duration);
}

// Works like Rotate, but reads and writes the rotation relative to the parent.
TweenHandle LocalRotate(Object& o, float endDegrees, float duration, RotateMode mode) {
    Handle<Object> h(&o);
    return To<float>(
        o.Life(),
        [h, endDegrees, mode] {
            float a = h ? h->GetTransform().GetLocalRotation() : 0.0f;
            return mode == RotateMode::Fast ? NearTo(a, endDegrees) : a;
        },
        [h](float v) { if (h) h->GetTransform().SetLocalRotation(v); }, endDegrees, duration);
}

TweenHandle BlendableLocalRotateBy(Object& o, float byDegrees, float duration) {
    Handle<Object> h(&o);
    // Raw (unwrapped) angle so that several blendable turns add up without jumps at 360.
    auto tween = To<float>(
        o.Life(), [h] { return h ? h->GetTransform().GetLocalRotation() : 0.0f; },
        [h](float v) { if (h) h->GetTransform().SetLocalRotation(v); }, byDegrees, duration);
    // byDegrees was passed in the place of an absolute end, so the tween must be marked relative:
    // from 30, a turn by 90 should end at 120, not at 90.
    tween.SetRelative(true).SetBlendable(true);
    return tween;
}

// Shakes the local position, so the object still follows a moving parent. Strength counts per
// component: a zero in z keeps z still. A ShakeTween writes its start value plus an offset, so
// other changes to the local position during the shake are overwritten.
TweenHandle ShakePosition(Object& o, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake<Vector3>(o.Life(), GetLocal(o), SetLocal(o), duration, strength, vibrato, randomness, fadeOut);
}

// Strength is in degrees. A single number has no side to turn to, so randomness shortens the kicks
// instead of changing their direction.
TweenHandle ShakeRotation(Object& o, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    Handle<Object> h(&o);
    return Shake<float>(
        o.Life(), [h] { return h ? h->GetTransform().GetLocalRotation() : 0.0f; },
        [h](float v) { if (h) h->GetTransform().SetLocalRotation(v); }, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle ShakeScale(Object& o, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake<Vector3>(o.Life(), GetScale(o), SetScale(o), duration, strength, vibrato, randomness, fadeOut);
}

// The path begins at the object's current position, so points should hold only the stops after it.
// Progress follows distance: with segments of 3 and 1 units, the first takes three quarters of it.
TweenHandle MovePath(Object& o, std::vector<Vector3> points, float duration) {
    return Path<Vector3>(o.Life(), GetPos(o), SetPos(o), std::move(points), duration);
}

// Points are in the parent's space here, unlike in MovePath.
TweenHandle LocalPath(Object& o, std::vector<Vector3> points, float duration) {
    return Path<Vector3>(o.Life(), GetLocal(o), SetLocal(o), std::move(points), duration);
}

void Kill(Object& o, bool complete) {
    // Goes by life token, so it is not limited to one kind of tween. Without a current manager it
    // does nothing.
    if (TweenManager* m = TweenManager::Current()) m->KillAll(o.Life(), complete);
}

}  // namespace engine::Tweens
