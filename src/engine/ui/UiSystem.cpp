/*
 * Lays out the canvases, draws their graphics and finds the graphic under a screen point. Layout
 * walks each active root canvas, placing rectangles and collecting draw items into groups, then
 * sorts the groups into m_order. Draw runs through that list from back to front after a new
 * layout, while HitGraphic runs through the last one from front to back, so what is seen on top is
 * also hit first. The items hold raw graphic pointers, guarded by a life token because a graphic
 * can be destroyed between layout and use.
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/draw/Camera2D.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/UiTarget.hpp"

namespace engine {

namespace {
UiSystem* g_current = nullptr;

Affine2D LocalMatrix(const Transform& t) {
    const Vector3 p = t.GetLocalPosition();
    const Vector3 s = t.GetLocalScale();
    // Applied right to left: scale, then rotation, then translation, so an object's scale does not
    // stretch its own offset.
    return Affine2D::Translation(p.x, p.y) * Affine2D::Rotation(t.GetLocalRotation()) * Affine2D::Scaling(s.x, s.y);
}

Affine2D WorldMatrix(const Transform* t) {
    if (!t) return Affine2D::Identity();
    return WorldMatrix(t->GetParent()) * LocalMatrix(*t);
}

// Screen bounding box of a local rectangle.
RectF ScreenBounds(const Affine2D& m, const RectF& r) {
    const PointF corners[] = {m.Apply({r.x, r.y}), m.Apply({r.Right(), r.y}), m.Apply({r.x, r.Bottom()}),
                              m.Apply({r.Right(), r.Bottom()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const PointF& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Half open: a point on the edge shared by two neighbouring rectangles belongs to one of them, and
// an empty rectangle contains nothing.
bool Contains(const RectF& r, float x, float y) { return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom(); }
}  // namespace

// Remembers the system that was current, so a nested one can give the place back when it is
// destroyed.
UiSystem::UiSystem(Runtime& runtime, Input* input) : m_runtime(runtime), m_input(input), m_previous(g_current) {
    g_current = this;
    m_runtime.AddSystem(this);
}

UiSystem::~UiSystem() {
    m_runtime.RemoveSystem(this);
    if (g_current == this) g_current = m_previous;
}

UiSystem* UiSystem::Current() { return g_current; }

void UiSystem::FrameStart() {
    Input* input = m_input ? m_input : Input::Current();
    if (input) DispatchPointers(input->Pointers());
    else Layout();
}

void UiSystem::Layout() {
    // m_order points into the items held by m_groups, so both are cleared together and its
    // pointers last only until the next layout.
    m_groups.clear();
    m_order.clear();
    std::vector<Canvas*> canvases;
    m_runtime.ActiveScene().CollectComponents(canvases, false);
    m_runtime.PersistentScene().CollectComponents(canvases, false);
    for (Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) LayoutCanvas(*canvas);
    std::vector<const Group*> groups;
    for (const Group& g : m_groups) groups.push_back(&g);
    // Stable, so groups of equal tier and order keep the order in which they were visited: orders
    // 0, 5, 0 draw as first, third, second.
    std::stable_sort(groups.begin(), groups.end(), [](const Group* a, const Group* b) {
        return a->tier != b->tier ? a->tier < b->tier : a->order < b->order;
    });
    // Item pointers are taken only now, when the groups are complete; adding to them afterwards
    // could move the items.
    for (const Group* g : groups)
        for (const DrawItem& item : g->items) m_order.push_back(&item);
}

bool UiSystem::PlaceRoot(Canvas& canvas) {
    const Vector2 ref = canvas.m_referenceResolution;
    float scale = 1;
    if (ref.x > 0 && ref.y > 0 && m_screen.x > 0 && m_screen.y > 0) {
        // Blends the two ratios as powers of two. On a 1280 x 720 screen with reference 320 x 720
        // the ratios are 4 and 1; a match of 0.5 gives 2, where a plain average would give 2.5.
        // The canvas then measures 640 x 360 units.
        const float byWidth = std::log2(m_screen.x / ref.x), byHeight = std::log2(m_screen.y / ref.y);
        scale = std::exp2(byWidth + (byHeight - byWidth) * math::Clamp01(canvas.m_matchWidthOrHeight));
    }
    canvas.m_scaleFactor = scale;
    canvas.m_canvasSize = {m_screen.x / scale, m_screen.y / scale};

    Camera2D* camera = canvas.m_renderMode == CanvasRenderMode::ScreenSpaceCamera ? canvas.m_worldCamera.Get() : nullptr;
    // A missing or disabled camera makes the canvas fall back to plain screen placement.
    if (camera && !camera->IsActiveAndEnabled()) camera = nullptr;
    Transform& t = canvas.GetObject().GetTransform();
    Vector3 position{m_screen.x * 0.5f, m_screen.y * 0.5f, t.GetPosition().z};
    float rotation = 0;
    float size = scale;
    if (camera) {
        canvas.m_worldToScreen = camera->WorldToScreenMatrix();
        const Transform& ct = camera->GetObject().GetTransform();
        const Vector3 cp = ct.GetPosition();
        position = {cp.x, cp.y, position.z};
        rotation = ct.GetRotation();
        // World units per canvas unit: a scale of 2 at 100 pixels per unit gives 0.02.
        size = scale / camera->PixelsPerUnit();
    } else {
        // World y points up and screen y down, so on a screen 720 high a world y of 0 lands at
        // 720, the bottom edge.
        canvas.m_worldToScreen = Affine2D{1, 0, 0, -1, 0, m_screen.y};
    }
    canvas.m_cameraSpace = camera != nullptr;

    // The canvas object's world pose is set outright, whatever holds it.
    if (!(t.GetPosition() == position)) t.SetPosition(position);
    if (std::fabs(t.GetRotation() - rotation) > 1e-4f) t.SetRotation(rotation);
    const Transform* parent = t.GetParent();
    const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3{1, 1, 1};
    // A parent flattened to zero scale cannot be divided out, so the local scale is then left
    // alone.
    if (parentScale.x != 0 && parentScale.y != 0) {
        const Vector3 local{size / parentScale.x, size / parentScale.y, t.GetLocalScale().z};
        if (!(t.GetLocalScale() == local)) t.SetLocalScale(local);
    }
    return camera != nullptr;
}

void UiSystem::LayoutCanvas(Canvas& canvas) {
    const bool inCamera = PlaceRoot(canvas);
    // Tier 0 sorts first, so camera canvases lie beneath screen canvases whatever their sorting
    // orders.
    m_groups.push_back({inCamera ? 0 : 1, canvas.m_sortingOrder, &canvas, {}});
    m_viewports.clear();
    const Transform* parent = canvas.GetObject().GetTransform().GetParent();
    // Starts from the parent's matrix, because Visit multiplies in the canvas object's own
    // transform.
    Visit(canvas.GetObject(), canvas.m_worldToScreen * WorldMatrix(parent), RectF{}, m_groups.size() - 1, nullptr, true);
}

void UiSystem::Visit(Object& object, const Affine2D& parentToScreen, const RectF& parentRect, size_t group,
                     const RectF* clip, bool isRoot) {
    // Returning here leaves out the whole subtree, which therefore neither draws nor takes hits.
    if (!object.IsActiveInHierarchy()) return;
    if (!isRoot) {
        Canvas* nested = object.GetComponent<Canvas>();
        if (nested && nested->IsActiveAndEnabled() && nested->m_overrideSorting) {
            const Canvas& root = *m_groups[group].root;
            nested->m_scaleFactor = root.m_scaleFactor;
            nested->m_cameraSpace = root.m_cameraSpace;
            nested->m_worldToScreen = root.m_worldToScreen;
            // The nested canvas gets its own order but keeps its root's tier, so it cannot leave
            // the camera layer. Groups are passed by index because this push may reallocate the
            // vector.
            m_groups.push_back({m_groups[group].tier, nested->m_sortingOrder, m_groups[group].root, {}});
            group = m_groups.size() - 1;
        }
    }
    RectTransform* rt = object.GetComponent<RectTransform>();
    RectF rect{};
    if (rt) {
        // Place has to come before LocalMatrix below, so that the matrix is built from the
        // transform as this layout leaves it.
        if (!isRoot) rt->Place(parentRect);
        rect = rt->RectIn(parentRect);
        if (Canvas* nested = object.GetComponent<Canvas>(); nested && !isRoot) nested->m_canvasSize = {rect.w, rect.h};
    }
    Affine2D matrix = parentToScreen * LocalMatrix(object.GetTransform());
    if (rt) {
        // The children receive this matrix too, so the display scale enlarges or shrinks the whole
        // subtree.
        matrix = matrix * Affine2D::Scaling(rt->m_displayScale, rt->m_displayScale);
        rt->m_localToScreen = matrix;
        rt->m_laidOut = true;
    }
    if (ScrollView* scroll = object.GetComponent<ScrollView>(); scroll && scroll->IsActiveAndEnabled()) {
        // Runs before the loop over the children, so they are visited with the content already
        // stacked.
        scroll->LayoutContent();
        if (const RectTransform* viewport = scroll->GetViewport()) m_viewports.push_back(&viewport->GetObject());
    }
    // Graphics draw in the element's space turned y down, the painter's way up.
    const Affine2D down = matrix * Affine2D::Scaling(1, -1);
    // The former top edge, negated, becomes the new y: y = -20 with height 100 spans -20 to 80 and
    // turns into y = -80.
    const RectF rectDown{rect.x, -(rect.y + rect.h), rect.w, rect.h};
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) m_groups[group].items.push_back({g, down, rectDown, clip ? *clip : RectF{}, clip != nullptr, g->Life()});

    RectF childClip;
    const RectF* inner = clip;
    if (std::find(m_viewports.begin(), m_viewports.end(), &object) != m_viewports.end()) {
        // Clips are upright screen rectangles, so a rotated viewport clips to its bounding box.
        // Intersecting with the outer clip keeps nested scroll views inside their ancestors.
        childClip = ScreenBounds(matrix, rect);
        if (clip) childClip = RectF::Intersect(childClip, *clip);
        inner = &childClip;
    }
    for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), matrix, rect, group, inner, false);
}

void UiSystem::Draw(Painter& painter) {
    Layout();
    const Affine2D base = painter.GetTransform();
    const BlendMode blend = painter.GetBlendMode();
    painter.PushTransform();
    for (const DrawItem* item : m_order) {
        // The life token is tested before the graphic is touched, as the pointer is invalid once
        // the graphic is gone.
        if (!item->life || !item->life->alive || !item->graphic->IsActiveAndEnabled()) continue;
        if (item->clipped && item->clip.IsEmpty()) continue;
        // Set again per item, so a blend mode left behind by one graphic does not carry over to
        // the next.
        painter.SetBlendMode(BlendMode::Alpha);
        if (item->clipped) {
            // The clip is in screen units, so it is pushed under the base transform, before the
            // item's own matrix is applied.
            painter.SetTransform(base);
            painter.PushClipRect(item->clip);
        }
        painter.SetTransform(base * item->matrix);
        item->graphic->Draw(painter, item->rect);
        if (item->clipped) painter.PopClipRect();
    }
    painter.PopTransform();
    painter.SetBlendMode(blend);
}

const Graphic* UiSystem::HitGraphic(Vector2 screen) const {
    for (size_t i = m_order.size(); i-- > 0;) {
        const DrawItem& item = *m_order[i];
        if (!item.life || !item.life->alive) continue;  // destroyed since the layout
        if (!item.graphic->m_raycastTarget || !item.graphic->IsActiveAndEnabled()) continue;
        if (item.clipped && !Contains(item.clip, screen.x, screen.y)) continue;
        // Such a matrix has no usable inverse; the negated comparison skips NaN as well.
        if (!(std::fabs(item.matrix.Determinant()) > 1e-12f)) continue;  // scaled to nothing
        // Taking the point into the element's space makes the test exact for rotated and scaled
        // graphics.
        const PointF local = item.matrix.Inverse().Apply({screen.x, screen.y});
        if (Contains(item.rect, local.x, local.y)) return item.graphic;
    }
    return nullptr;
}

Object* UiSystem::RaycastGraphic(Vector2 screen) const {
    const Graphic* g = HitGraphic(screen);
    return g ? &g->GetObject() : nullptr;
}

}  // namespace engine
