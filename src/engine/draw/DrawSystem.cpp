/*
 * Renders a frame in layers: background, world renderers, light layer, then overlays in screen
 * space. DrawWorld collects the visible renderers, sorts them, gathers masks if they are needed
 * and draws the entries, with m_entries, m_masks and m_pose carrying results from step to step.
 * The pose must be reset before collecting, because matrices are cached from then on. Without a
 * camera only the background and the overlays appear.
 */
#include "engine/draw/DrawSystem.hpp"

#include <algorithm>

#include "engine/draw/Camera2D.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/draw/Renderer2D.hpp"
#include "engine/draw/SpriteMask.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {
namespace {

// Axis-aligned box around the four mapped corners. Rotation and the view's flipped y can make a
// different corner the smallest, so all of them are compared; a unit square turned by 45 degrees
// gives a box about 1.41 wide.
RectF TransformBounds(const Affine2D& m, const RectF& r) {
    const PointF corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.Right(), r.y}), m.Apply({r.Right(), r.Bottom()}),
                               m.Apply({r.x, r.Bottom()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const PointF& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Closed on the edges, so a line of no thickness along the view still counts.
bool Overlaps(const RectF& a, const RectF& b) {
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

// The active scene comes first, then the persistent one; this order settles ties in the sort and
// decides which global light wins.
template <class T>
std::vector<T*> CollectBoth(Runtime& runtime) {
    std::vector<T*> found;
    runtime.ActiveScene().CollectComponents(found, false);
    runtime.PersistentScene().CollectComponents(found, false);
    return found;
}

}  // namespace

DrawSystem::OverlayId DrawSystem::AddOverlay(Overlay draw, int order) {
    const OverlayId id = m_nextOverlay++;
    // upper_bound puts an overlay after those of equal order: with orders 0, 0, 10, a new 0 goes
    // in at index 2 and is drawn third.
    auto at = std::upper_bound(m_overlays.begin(), m_overlays.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    m_overlays.insert(at, OverlayEntry{id, order, std::move(draw)});
    return id;
}

void DrawSystem::RemoveOverlay(OverlayId id) {
    std::erase_if(m_overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

void DrawSystem::DrawFrame(RenderDevice& device, Runtime& runtime) {
    Camera2D* camera = Camera2D::Main(runtime);
    device.BeginFrame(camera ? camera->GetBackgroundColor().WithAlpha(1) : NO_CAMERA_BACKGROUND);
    Painter& painter = device.GetPainter();
    if (camera) {
        DrawWorld(painter, runtime, *camera);
    } else {
        m_stats = {};
    }
    DrawOverlays(painter);
}

void DrawSystem::DrawWorld(Painter& painter, Runtime& runtime, const Camera2D& camera) {
    m_stats = {};
    m_pose.Reset(PhysicsWorld2D::InterpolationFraction());
    const Affine2D view = camera.WorldToScreenMatrix();
    // The screen rectangle is mapped back to the world. For a rotated camera its box is larger
    // than the view, so culling may keep a renderer that is just off screen.
    Collect(runtime, TransformBounds(view.Inverse(), {0, 0, Camera2D::SCREEN_WIDTH, Camera2D::SCREEN_HEIGHT}));
    DrawEntries(painter, camera, view);
    DrawLights(painter, runtime, view);
    painter.SetTransform(Affine2D::Identity());
    painter.SetBlendMode(BlendMode::Alpha);
}

void DrawSystem::Collect(Runtime& runtime, const RectF& view) {
    m_entries.clear();
    bool anyMasked = false;
    for (Renderer2D* renderer : CollectBoth<Renderer2D>(runtime)) {
        if (!renderer->IsEnabled() || !renderer->IsVisible()) continue;
        Entry entry{renderer, Affine2D::Identity(), {}, false};
        // World-space renderers keep the identity, so their bounds are taken as world coordinates.
        if (!renderer->UsesWorldSpace()) entry.world = m_pose.WorldMatrix(renderer->GetObject());
        RectF local;
        // A renderer that cannot tell its bounds is not culled and later counts as touching each
        // mask.
        if (renderer->GetLocalBounds(local)) {
            entry.boundsKnown = true;
            entry.bounds = TransformBounds(entry.world, local);
            if (local.IsEmpty() || !Overlaps(entry.bounds, view)) {
                ++m_stats.culled;
                continue;
            }
        }
        anyMasked |= renderer->GetMaskInteraction() != SpriteMaskInteraction::None;
        m_entries.push_back(entry);
    }
    // Stable: equal layer and order keep scene order.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->m_sortingLayer != b.renderer->m_sortingLayer)
            return a.renderer->m_sortingLayer < b.renderer->m_sortingLayer;
        return a.renderer->m_sortingOrder < b.renderer->m_sortingOrder;
    });
    m_masks.clear();
    // Masks are gathered only when a renderer that survived culling asks for them.
    if (anyMasked) CollectMasks(runtime);
}

void DrawSystem::CollectMasks(Runtime& runtime) {
    for (SpriteMask* mask : CollectBoth<SpriteMask>(runtime)) {
        if (!mask->IsEnabled()) continue;
        const Affine2D& world = m_pose.WorldMatrix(mask->GetObject());
        const RectF shape = mask->GetShape().rect;
        if (shape.IsEmpty()) continue;
        m_masks.push_back({mask, world, TransformBounds(world, shape)});
    }
}

// Indices come out in ascending order, so two renderers touch the same masks exactly when their
// vectors are equal; DrawEntries relies on this to group them.
std::vector<int> DrawSystem::MasksTouching(const Entry& entry) const {
    std::vector<int> touching;
    for (std::size_t k = 0; k < m_masks.size(); ++k)
        if (!entry.boundsKnown || Overlaps(entry.bounds, m_masks[k].bounds)) touching.push_back(static_cast<int>(k));
    return touching;
}

void DrawSystem::DrawEntries(Painter& painter, const Camera2D& camera, const Affine2D& view) {
    std::size_t i = 0;
    while (i < m_entries.size()) {
        const SpriteMaskInteraction mode = m_entries[i].renderer->GetMaskInteraction();
        if (mode == SpriteMaskInteraction::None) {
            DrawOne(painter, camera, view, m_entries[i++]);
            continue;
        }
        // Neighbours in the order that meet the same masks the same way share one mask pass.
        const std::vector<int> masks = MasksTouching(m_entries[i]);
        // Only a consecutive run is merged, which keeps the sorted order. With B and C inside mask
        // 0 and then D outside it, B and C share one pass and D gets a second.
        std::size_t end = i + 1;
        while (end < m_entries.size() && m_entries[end].renderer->GetMaskInteraction() == mode &&
               MasksTouching(m_entries[end]) == masks) {
            ++end;
        }
        if (masks.empty()) {
            // Nothing to be inside of; nothing hides what shows outside.
            if (mode == SpriteMaskInteraction::VisibleOutsideMask)
                for (std::size_t k = i; k < end; ++k) DrawOne(painter, camera, view, m_entries[k]);
        } else {
            // The mask shapes are drawn between BeginMask and BeginMaskedContent, each under its
            // own matrix; DrawOne then sets the transform again for the content.
            painter.BeginMask();
            for (int k : masks) {
                painter.SetTransform(view * m_masks[static_cast<std::size_t>(k)].world);
                m_masks[static_cast<std::size_t>(k)].mask->DrawShape(painter);
            }
            painter.BeginMaskedContent(mode == SpriteMaskInteraction::VisibleInsideMask ? MaskMode::Inside
                                                                                      : MaskMode::Outside);
            for (std::size_t k = i; k < end; ++k) DrawOne(painter, camera, view, m_entries[k]);
            painter.EndMask();
            ++m_stats.maskGroups;
        }
        i = end;
    }
}

void DrawSystem::DrawOne(Painter& painter, const Camera2D& camera, const Affine2D& view, const Entry& entry) {
    // Set anew for each renderer, as Draw is handed the painter and may leave another transform or
    // blend mode behind.
    painter.SetTransform(view * entry.world);
    painter.SetBlendMode(BlendMode::Alpha);
    DrawContext context{painter, camera, m_pose.Interpolation()};
    entry.renderer->Draw(context);
    ++m_stats.drawn;
}

void DrawSystem::DrawLights(Painter& painter, Runtime& runtime, const Affine2D& view) {
    const std::vector<Light2D*> lights = CollectBoth<Light2D>(runtime);
    auto global = std::find_if(lights.begin(), lights.end(), [](const Light2D* light) {
        return light->IsEnabled() && light->GetLightType() == Light2DType::Global;
    });
    // Lighting depends on an enabled global light: without one, point lights have no effect
    // either. Only the first one found counts.
    if (global == lights.end()) return;
    const Color level = (*global)->AmbientLevel();
    // Full ambient in all three channels leaves nothing to darken, so the layer is skipped; (1, 1,
    // 0.9) still draws it.
    if (level.r >= 1 && level.g >= 1 && level.b >= 1) return;
    m_lightLayer.SetAmbient({level.r, level.g, level.b, 1});
    m_lightLayer.Clear();
    for (const Light2D* light : lights) {
        if (!light->IsEnabled() || light->GetLightType() != Light2DType::Point) continue;
        Light cut;
        // The object's origin in world units; the view is applied once for the whole layer below.
        cut.position = m_pose.WorldMatrix(light->GetObject()).Apply({0, 0});
        cut.radius = light->GetOuterRadius();
        cut.color = light->GetColor();
        cut.intensity = light->GetIntensity();
        m_lightLayer.Add(cut);
    }
    painter.SetTransform(view);
    m_lightLayer.Draw(painter);
    m_stats.lightLayer = true;
    m_stats.lights = static_cast<int>(m_lightLayer.GetLights().size());
}

void DrawSystem::DrawOverlays(Painter& painter) {
    // An overlay may add or remove overlays; one removed during the pass is not called.
    std::vector<OverlayId> ids;
    // Working from a copy of the ids keeps the loop valid when the list changes; an overlay added
    // during the pass has to wait for the next frame.
    for (const OverlayEntry& e : m_overlays) ids.push_back(e.id);
    for (OverlayId id : ids) {
        auto it = std::find_if(m_overlays.begin(), m_overlays.end(), [id](const OverlayEntry& e) { return e.id == id; });
        if (it == m_overlays.end() || !it->draw) continue;
        painter.SetTransform(Affine2D::Identity());
        painter.SetBlendMode(BlendMode::Alpha);
        const Overlay draw = it->draw;  // the list may change under the call
        draw(painter);
    }
}

}  // namespace engine
