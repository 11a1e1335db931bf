#pragma once
#include <tuple>

#include "engine/draw/ColorField.hpp"
#include "engine/render/Affine2D.hpp"
#include "engine/render/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

class Runtime;

// An orthographic camera looking down the z axis at its object's (x, y), turned with its
// object's rotation (a rotation shake tilts the view). It shows 2 * m_orthographicSize world
// units of height over the 1280 x 720 logical screen, whatever the window's size: the device
// letterboxes. World y points up, screen y down.
class Camera2D : public Component {
public:
    static constexpr float SCREEN_WIDTH = 1280;  // logical pixels
    static constexpr float SCREEN_HEIGHT = 720;
    static constexpr float MIN_SIZE = 1e-4f;     // world units; smaller or bad sizes clamp here

    static constexpr auto Fields() {
        return std::tuple{Field{"m_orthographicSize", &Camera2D::m_orthographicSize},
                          Field{"m_backgroundColor", &Camera2D::m_backgroundColor}};
    }

    // The camera the world is drawn with: the first active and enabled camera of the active
    // scene, in scene order; null when there is none.
    static Camera2D* Main();
    static Camera2D* Main(Runtime& runtime);

    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }
    const Color& GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }

    // Screen width over height (the logical screen's, as the view never stretches).
    static constexpr float Aspect() { return SCREEN_WIDTH / SCREEN_HEIGHT; }
    // Logical pixels per world unit.
    float PixelsPerUnit() const;
    // World to logical screen pixels and back; ScreenToWorld gives z = 0.
    Affine2D WorldToScreenMatrix() const;
    Vector2 WorldToScreen(Vector2 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    // Half the view's extent in world units (before the camera's rotation).
    Vector2 HalfExtents() const;

    float m_orthographicSize = 5;  // world units from the view's centre to its top edge
    Color m_backgroundColor{0.53f, 0.81f, 0.98f, 1};

private:
    float SafeSize() const;
    mutable bool m_warnedSize = false;
};

}  // namespace engine
