#pragma once
#include <tuple>

#include "engine/draw/Camera2D.hpp"
#include "engine/render/Affine2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

// The root of a tree of interface elements, or, nested, a part of it drawn at its own order.
//
// A root canvas (no canvas above it) covers the whole logical screen and is scaled from
// m_referenceResolution: canvas units are reference pixels. Its object's Transform is set by the
// UiSystem at every layout:
// - ScreenSpaceOverlay: world space is logical screen pixels with y up and the origin at the
//   bottom left, so an element's world position is where it is on the screen.
// - ScreenSpaceCamera with m_worldCamera: the canvas lies in the camera's view, centred on the
//   camera and turned with it, so an element's world position (Transform::GetPosition) is the
//   game-world point it covers and setting a world position puts it over that point. Without a
//   usable camera it falls back to the overlay.
// Order: camera canvases are drawn first, overlays over them; within each, by m_sortingOrder,
// then the order the canvases were found in (active scene, then persistent scene, depth first).
// A nested canvas with m_overrideSorting is drawn at its own order among the canvases of its
// root's kind, so it can lie over everything else; being drawn on top, its raycast graphics
// also take pointers first and block what lies beneath. Without it, it is part of its parent.
class Canvas : public Component {
public:
    static constexpr auto Fields() {
        return std::tuple{Field{"m_renderMode", &Canvas::m_renderMode},
                          Field{"m_worldCamera", &Canvas::m_worldCamera},
                          Field{"m_sortingOrder", &Canvas::m_sortingOrder},
                          Field{"m_overrideSorting", &Canvas::m_overrideSorting},
                          Field{"m_referenceResolution", &Canvas::m_referenceResolution},
                          Field{"m_matchWidthOrHeight", &Canvas::m_matchWidthOrHeight}};
    }

    CanvasRenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    Camera2D* GetWorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera2D* camera);
    void SetReferenceResolution(Vector2 resolution);
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool GetOverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { m_overrideSorting = on; }

    bool IsRootCanvas() const;
    // Whether the last layout placed it in a camera's view.
    bool IsInCameraSpace() const { return m_cameraSpace; }
    // Size of a root canvas in canvas units, and screen pixels per canvas unit (last layout).
    Vector2 GetCanvasSize() const { return m_canvasSize; }
    float GetScaleFactor() const { return m_scaleFactor; }
    // World (as above) to logical screen pixels (last layout).
    const Affine2D& WorldToScreenMatrix() const { return m_worldToScreen; }

    // A root canvas is placed at once when it wakes and when its placement settings change, so
    // that world positions set before the next layout are already right.
    void OnEnable() override;

    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera2D> m_worldCamera;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    Vector2 m_referenceResolution{1280, 720};
    float m_matchWidthOrHeight = 0.5f;  // 0 scales with the width, 1 with the height

private:
    friend class UiSystem;
    void Place();

    Vector2 m_canvasSize{1280, 720};
    float m_scaleFactor = 1;
    bool m_cameraSpace = false;
    Affine2D m_worldToScreen;
};

}  // namespace engine
