/*
 * Enabling a canvas and changing its placement settings all lead to Place(), which passes a root
 * canvas to the bound UiSystem.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/scene/Object.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas itself does not count; one at any height above makes
    // this one nested.
    for (const Object* o = GetObject().GetParent(); o; o = o->GetParent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Place() {
    UiSystem* ui = UiSystem::Current();
    if (ui && IsRootCanvas()) ui->PlaceRoot(*this);
}

void Canvas::OnEnable() { Place(); }

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    m_renderMode = mode;
    Place();
}

void Canvas::SetWorldCamera(Camera2D* camera) {
    m_worldCamera = camera;
    Place();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    m_referenceResolution = resolution;
    Place();
}

}  // namespace engine
