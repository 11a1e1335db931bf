#pragma once
#include <optional>
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/draw/Camera2D.hpp"

namespace velspan {

// The gameplay camera. Every frame it eases towards the driven ball, keeps the view inside the
// level's borders (rays against border colliders), and follows the ball's height only loosely:
// one unit above the ground it last stood on, leaving that height when the ball drops below it or
// climbs four units above it. It keeps a stack of zoom levels, scales the background with the
// zoom, shakes on request and freezes where the driven ball was when the finish begins.
class CameraMovement : public engine::Component {
public:
    static constexpr float DESIGN_SIZE = 4.21875f;  // half-height at which the background has scale 1.4
    static constexpr float BACKGROUND_SCALE = 1.4f;
    static constexpr float BAND = 4;                // climb that makes the camera follow up
    static constexpr float AIM_ABOVE = 1;           // above the ground height

    int32_t m_borderLayerMask = 0;
    engine::Handle<engine::Object> m_background;
    engine::Handle<engine::Object> m_target;
    float smoothTime = 0.3f;
    engine::Vector3 velocity;
    float m_targetY = 0;
    float m_lockMinX = 0, m_lockMaxX = 0, m_lockMinY = 0, m_lockMaxY = 0;
    float m_zAxis = 0;
    engine::Vector2 m_finishPoint;
    std::optional<engine::Vector2> m_finishPointRed, m_finishPointBlue;
    bool m_stop = false;
    float m_baseSize = 5;
    engine::TweenHandle m_tweener;
    std::vector<float> m_ratios;
    engine::Handle<engine::Camera2D> m_camera;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_borderLayerMask", &CameraMovement::m_borderLayerMask},
                          engine::Field{"m_background", &CameraMovement::m_background},
                          engine::Field{"smoothTime", &CameraMovement::smoothTime}};
    }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnUpdateTarget(engine::Transform& target);
    void OnUpdateTargetY(float y);
    void OnZoom(float ratio, float time);
    void OnShake();
    void OnFinish(engine::Vector2 finishPoint, PlayerType playerType);

    /// The vertical aim for a followed height py: updates targetY and returns the clamped y.
    static float VerticalTarget(float py, float& targetY, float lockMinY, float lockMaxY);
    /// The horizontal aim for px, clamped.
    static float HorizontalTarget(float px, float lockMinX, float lockMaxX);
    /// Critically damped spring smoothing towards target, one frame of dt.
    static engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                      float smoothTime, float dt);

private:
    void UpdateBorders(float halfHeight, float aspect);
    void ApplySize(float halfHeight);
};

}  // namespace velspan
