/*
 * Moves the camera one damped step per frame towards a clamped aim. Event handlers store the
 * target, the ground height and the finish point, or start a tween. LateUpdate then reads that
 * state, measures the borders for the current zoom and works out the aim from both. Awake has to
 * run first, since it fills the zoom stack and the base size that the later steps rely on.
 */
#include "ball/CameraMovement.hpp"

#include <cfloat>
#include <cmath>

#include "engine/draw/Camera2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "play/GameController.hpp"

namespace velspan {

void CameraMovement::Awake() {
    m_camera = GetObject().GetComponent<engine::Camera2D>();
    m_stop = false;
    m_ratios = {1};
    m_lockMinX = m_lockMinY = -FLT_MAX;
    m_lockMaxX = m_lockMaxY = FLT_MAX;
    m_baseSize = m_camera ? m_camera->GetOrthographicSize() : 5;
    m_zAxis = GetTransform().GetPosition().z;
    ApplySize(m_baseSize);
    Subscribe(GameController::updateCameraTargetEvent, this, &CameraMovement::OnUpdateTarget);
    Subscribe(GameController::updateTargetYCameraEvent, this, &CameraMovement::OnUpdateTargetY);
    Subscribe(GameController::zoomCameraEvent, this, &CameraMovement::OnZoom);
    Subscribe(GameController::shakeCameraEvent, this, &CameraMovement::OnShake);
    Subscribe(GameController::finishEvent, this, &CameraMovement::OnFinish);
}

void CameraMovement::OnDestroy() { m_tweener.Kill(); }

void CameraMovement::ApplySize(float halfHeight) {
    // The background keeps its look at every zoom: scale 1.4 at the design half-height.
    if (engine::Object* background = m_background.Get()) {
        const float s = halfHeight * BACKGROUND_SCALE / DESIGN_SIZE;
        background->GetTransform().SetLocalScale({s, s, 1});
    }
}

void CameraMovement::OnUpdateTarget(engine::Transform& target) { m_target = &target.GetObject(); }
void CameraMovement::OnUpdateTargetY(float y) { m_targetY = y; }

void CameraMovement::OnShake() {
    engine::Tweens::ShakeRotation(GetObject(), 0.2f, 1, 30, 1, true);
}

void CameraMovement::OnFinish(engine::Vector2, PlayerType) {
    // A finish before any ball took control leaves the camera where it follows.
    if (engine::Object* target = m_target.Get()) {
        const engine::Vector3 p = target->GetTransform().GetPosition();
        // The point comes from the followed ball and not from the event's arguments. It is a copy,
        // so the ball's later movement no longer draws the camera.
        m_finishPoint = {p.x, p.y};
        m_stop = true;
    }
}

void CameraMovement::OnZoom(float ratio, float time) {
    // A negative ratio goes back one level and a positive one adds a level. From {1} with a base
    // size of 5, a zoom of 1.5 gives 7.5, and a negative one then returns to 5. The first entry is
    // never removed, so back() has something to read.
    if (ratio < 0) {
        if (m_ratios.size() > 1) m_ratios.pop_back();
        ratio = m_ratios.back();
    } else if (ratio > 0) {
        m_ratios.push_back(ratio);
    } else {
        return;  // a zero zoom would leave nothing in view
    }
    // The old tween goes first, or both would write the size. The new one starts from the size
    // reached so far.
    m_tweener.Kill();
    engine::Handle<CameraMovement> self = this;
    const float start = m_camera ? m_camera->GetOrthographicSize() : m_baseSize;
    auto value = std::make_shared<float>(start);
    m_tweener = engine::Tweens::To<float>(
        Life(), [value] { return *value; },
        [self, value](float v) {
            *value = v;
            if (!self) return;
            if (engine::Camera2D* camera = self->m_camera.Get()) camera->SetOrthographicSize(v);
            self->ApplySize(v);
        },
        ratio * m_baseSize, time);
}

float CameraMovement::VerticalTarget(float py, float& targetY, float lockMinY, float lockMaxY) {
    // With targetY at 0, a height of 3 leaves it and the aim stays at 1, a height of 4 moves it to
    // 4 and the aim to 5, and -2 moves it down at once.
    if (py < targetY || py - targetY >= BAND) targetY = py;
    float y = targetY + AIM_ABOVE;
    if (y > lockMaxY) y = lockMaxY;
    else if (y < lockMinY) y = lockMinY;
    return y;
}

float CameraMovement::HorizontalTarget(float px, float lockMinX, float lockMaxX) {
    float x = px;
    if (x < lockMinX) x = lockMinX;
    else if (x > lockMaxX) x = lockMaxX;
    return x;
}

engine::Vector3 CameraMovement::SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                           float smoothTime, float dt) {
    // Holds still when no time passes, and keeps the division by dt further down valid.
    if (dt <= 0) return current;
    const float st = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / st;
    const float x = omega * dt;
    // Approximates exp(-x): with smoothTime 0.3 and dt 0.02, x is about 0.133 and e about 0.875.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vector3 change = current - target;
    const engine::Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    engine::Vector3 out = target + (change + temp) * e;
    // No overshoot past the target.
    const engine::Vector3 toTarget = target - current, past = out - target;
    // A positive dot product means the step went past the target. It then lands on the target,
    // with a velocity of zero.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// The locks bound the camera's centre, so half the view is taken off at each border: a floor at -3
// with h at 5 gives a lowest centre of 2. A side where the ray hits nothing stays unbounded.
void CameraMovement::UpdateBorders(float h, float aspect) {
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    const engine::Vector3 p = GetTransform().GetPosition();
    const engine::Vector2 from{p.x, p.y};
    auto cast = [&](engine::Vector2 direction) {
        return world ? world->Raycast(from, direction, engine::PhysicsWorld2D::UNLIMITED_DISTANCE, m_borderLayerMask)
                     : std::nullopt;
    };
    auto down = cast({0, -1});
    m_lockMinY = down ? down->point.y + h : -FLT_MAX;
    auto left = cast({-1, 0});
    m_lockMinX = left ? left->point.x + h * aspect : -FLT_MAX;
    auto up = cast({0, 1});
    m_lockMaxY = up ? up->point.y - h : FLT_MAX;
    auto right = cast({1, 0});
    m_lockMaxX = right ? right->point.x - h * aspect : FLT_MAX;
}

void CameraMovement::LateUpdate() {
    engine::Object* target = m_target.Get();
    // A target that is gone leaves the camera where it is, also after a finish.
    if (!target) return;
    const float h = m_camera ? m_camera->GetOrthographicSize() : m_baseSize;
    const float aspect = engine::Camera2D::Aspect();
    engine::Vector2 followed;
    if (m_stop) {
        followed = m_finishPoint;
    } else {
        const engine::Vector3 p = target->GetTransform().GetPosition();
        followed = {p.x, p.y};
    }
    UpdateBorders(h, aspect);
    const float y = VerticalTarget(followed.y, m_targetY, m_lockMinY, m_lockMaxY);
    const float x = HorizontalTarget(followed.x, m_lockMinX, m_lockMaxX);
    const engine::Vector3 next =
        SmoothDamp(GetTransform().GetPosition(), {x, y, m_zAxis}, velocity, smoothTime, engine::Time::DeltaTime());
    GetTransform().SetPosition(next);
}

}  // namespace velspan
