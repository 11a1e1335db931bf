#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/draw/DrawPose.hpp"
#include "engine/render/Color.hpp"
#include "engine/render/LightLayer.hpp"
#include "engine/render/PointF.hpp"

namespace engine {

class Camera2D;
class Painter;
class Renderer2D;
class RenderDevice;
class Runtime;
class SpriteMask;

// Counts from the last frame drawn, for tests and benchmarks.
struct DrawStats {
    int drawn = 0;       // renderers whose Draw ran
    int culled = 0;      // renderers skipped for lying outside the view
    int maskGroups = 0;  // runs of masked renderers drawn through one mask
    int lights = 0;      // point lights cut into the dark
    bool lightLayer = false;
};

// The frame's draw pass. With the main camera of the active scene it clears to the camera's
// background, then draws every active, enabled and visible renderer of the active scene and then
// of the persistent scene, sorted by sorting layer, then sorting order, then that scene order.
// Each renderer draws under its object's world pose (interpolated for bodies that interpolate,
// see DrawPose) under the camera. Renderers whose bounds miss the view are skipped. Then the
// light layer, if the scene is dark; then the overlays, on the bare logical screen.
// Without a camera the world is left out and the screen cleared to black.
class DrawSystem {
public:
    using Overlay = std::function<void(Painter&)>;
    using OverlayId = std::uint64_t;
    static constexpr Color NO_CAMERA_BACKGROUND = Color::Black();

    // Overlays draw after the world, by order, then in the order added; the painter comes with
    // the identity transform (logical pixels, y down). An id of 0 is never given.
    OverlayId AddOverlay(Overlay draw, int order = 0);
    void RemoveOverlay(OverlayId id);

    // Begins the device's frame and draws it all; the caller ends the frame (after any
    // screenshot, which a window needs before EndFrame).
    void DrawFrame(RenderDevice& device, Runtime& runtime);
    // The world and its lights with camera on a frame already begun.
    void DrawWorld(Painter& painter, Runtime& runtime, const Camera2D& camera);

    const DrawStats& LastStats() const { return m_stats; }

private:
    struct Entry {
        Renderer2D* renderer;
        Affine2D world;  // identity for renderers that draw in world space
        RectF bounds;    // world bounds; empty when unknown
        bool boundsKnown;
    };
    struct MaskEntry {
        SpriteMask* mask;
        Affine2D world;
        RectF bounds;
    };
    struct OverlayEntry {
        OverlayId id;
        int order;
        Overlay draw;
    };

    void Collect(Runtime& runtime, const RectF& view);
    void CollectMasks(Runtime& runtime);
    void DrawEntries(Painter& painter, const Camera2D& camera, const Affine2D& view);
    void DrawOne(Painter& painter, const Camera2D& camera, const Affine2D& view, const Entry& entry);
    std::vector<int> MasksTouching(const Entry& entry) const;
    void DrawLights(Painter& painter, Runtime& runtime, const Affine2D& view);
    void DrawOverlays(Painter& painter);

    DrawPose m_pose;
    std::vector<Entry> m_entries;
    std::vector<MaskEntry> m_masks;
    std::vector<OverlayEntry> m_overlays;
    OverlayId m_nextOverlay = 1;
    LightLayer m_lightLayer;
    DrawStats m_stats;
};

}  // namespace engine
