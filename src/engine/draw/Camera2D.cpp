/*
 * Picks the camera for a frame and converts between world units and logical pixels. Scale, extents
 * and both point conversions rest on SafeSize, so a zero or non-finite size does not reach the
 * division or the matrix inverse.
 */
#include "engine/draw/Camera2D.hpp"

#include <cmath>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {

Camera2D* Camera2D::Main() {
    Runtime* runtime = Runtime::Current();
    return runtime ? Main(*runtime) : nullptr;
}

Camera2D* Camera2D::Main(Runtime& runtime) {
    std::vector<Camera2D*> cameras;
    runtime.ActiveScene().CollectComponents(cameras, false);
    for (Camera2D* camera : cameras)
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

// NaN, infinity and anything below MIN_SIZE are replaced on each call, but m_orthographicSize
// itself stays as set and the warning appears once per camera object.
float Camera2D::SafeSize() const {
    if (std::isfinite(m_orthographicSize) && m_orthographicSize >= MIN_SIZE) return m_orthographicSize;
    if (!m_warnedSize) {
        m_warnedSize = true;
        Log::Warning("camera on \"%s\": orthographic size %g is not a positive size; using %g",
                     GetObject().GetName().c_str(), m_orthographicSize, MIN_SIZE);
    }
    return MIN_SIZE;
}

float Camera2D::PixelsPerUnit() const { return SCREEN_HEIGHT / (2.0f * SafeSize()); }

Vector2 Camera2D::HalfExtents() const { return {SafeSize() * Aspect(), SafeSize()}; }

Affine2D Camera2D::WorldToScreenMatrix() const {
    const Transform& t = GetObject().GetTransform();
    const Vector3 position = t.GetPosition();
    const float ppu = PixelsPerUnit();
    // Applied from right to left: move the camera to the origin, undo its rotation, scale with y
    // flipped, then centre. At size 5 the scale is 72, so a point one unit above an unrotated
    // camera lands on (640, 288).
    return Affine2D::Translation(SCREEN_WIDTH * 0.5f, SCREEN_HEIGHT * 0.5f) * Affine2D::Scaling(ppu, -ppu) *
           Affine2D::Rotation(-t.GetRotation()) * Affine2D::Translation(-position.x, -position.y);
}

Vector2 Camera2D::WorldToScreen(Vector2 world) const {
    const PointF p = WorldToScreenMatrix().Apply({world.x, world.y});
    return {p.x, p.y};
}

Vector3 Camera2D::ScreenToWorld(Vector2 screen) const {
    const PointF p = WorldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
    return {p.x, p.y, 0};
}

}  // namespace engine
