#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Affine2D.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/Fill.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Tessellator.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Vertex.hpp"

namespace engine {

class MaskCompositor;
class RenderDevice;
class TextRenderer;
class Texture;

enum class MaskMode { Inside, Outside };  // content shows inside the mask shapes, or outside them

// Draws on a RenderDevice's target in logical pixels (y down), through a transform stack so that
// callers can draw in world space under a camera transform. Shapes are antialiased by a band of
// one target pixel across their edges (can be switched off). Draws are batched; the device
// flushes the batch before it reads pixels or presents. Get it from RenderDevice::GetPainter.
class Painter {
public:
    explicit Painter(RenderDevice& device);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Transform. Translate, Rotate (degrees) and Scale act in the current coordinates.
    void PushTransform();
    void PopTransform();  // an unmatched pop is logged and ignored
    void Translate(float x, float y);
    void Rotate(float degrees);
    void Scale(float sx, float sy);
    void SetTransform(const Affine2D& transform) { m_transform = transform; }
    const Affine2D& GetTransform() const { return m_transform; }
    // Target pixels per unit of the current coordinates.
    float EffectiveScale() const;

    void SetBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode GetBlendMode() const { return m_blend; }
    void SetAntialiasing(bool on) { m_antialias = on; }
    bool IsAntialiasing() const { return m_antialias; }

    // Clip to rect, given in the current coordinates (its transformed bounding box is used),
    // within the clip already in force.
    void PushClipRect(const RectF& rect);
    void PopClipRect();

    // Filled shapes; a gradient spans the shape's local bounding box.
    void FillRect(const RectF& rect, const Fill& fill);
    void FillRoundedRect(const RectF& rect, float radius, const Fill& fill);
    void FillCircle(PointF centre, float radius, const Fill& fill);
    void FillEllipse(PointF centre, float radiusX, float radiusY, const Fill& fill);
    void FillRadialCircle(PointF centre, float radius, const Color& inner, const Color& outer);
    void FillTriangle(PointF a, PointF b, PointF c, const Color& color);
    // Any simple polygon, convex or not, of either winding.
    void FillPolygon(std::span<const PointF> points, const Fill& fill);

    // Lines of a width in the current coordinates, centred on the path: butt ends, mitred joins.
    void StrokeLine(PointF a, PointF b, float width, const Color& color);
    void StrokePolyline(std::span<const PointF> points, float width, const Color& color, bool closed = false);
    void StrokeRect(const RectF& rect, float width, const Color& color);
    void StrokeRoundedRect(const RectF& rect, float radius, float width, const Color& color);
    void StrokeCircle(PointF centre, float radius, float width, const Color& color);

    // Texture over dest, tinted (colour and alpha multiply the texels); uv picks the part of the
    // texture in 0..1 coordinates.
    void DrawTexture(const Texture& texture, const RectF& dest, const Color& tint = Color::White(),
                     const RectF& uv = {0, 0, 1, 1});
    // Raw triangles (index triples into vertices) in the current coordinates.
    void DrawVertices(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture = nullptr);

    // Text in DejaVu Sans; \n breaks lines. Rich text reads colour tags (see RichText).
    SizeF MeasureText(std::string_view text, const TextStyle& style);
    SizeF MeasureRichText(std::string_view text, const TextStyle& style);
    void DrawText(std::string_view text, PointF anchor, const TextStyle& style);
    void DrawRichText(std::string_view text, PointF anchor, const TextStyle& style);
    TextRenderer& GetTextRenderer() { return *m_text; }

    // Masking: BeginMask, draw the mask shapes (their alpha is the mask), BeginMaskedContent,
    // draw what the mask shapes, EndMask. Masks nest. Misordered calls are logged and ignored.
    void BeginMask();
    void BeginMaskedContent(MaskMode mode = MaskMode::Inside);
    void EndMask();
    int MaskDepth() const;

    // Offscreen layers: PushLayer sends draws to a fresh layer cleared to clearColor; PopLayer
    // returns to the previous target and gives the layer, valid until the next PushLayer;
    // CompositeLayer lays a whole layer over the current target pixel for pixel.
    SDL_Texture* PushLayer(const Color& clearColor);
    SDL_Texture* PopLayer();
    void CompositeLayer(SDL_Texture* layer, SDL_BlendMode mode);
    int LayerDepth() const { return static_cast<int>(m_targets.size()); }

    void Flush();
    // Device hooks: start and end of a frame, and the device having switched the SDL target.
    void BeginFrame();
    void EndFrame();
    void ApplyTargetState();
    // Logical-space bounds of what was drawn while a layer is open, since the last take (masks
    // composite only that region on the CPU).
    RectF TakeDrawnBounds();
    void AddDrawnBounds(const RectF& bounds) { m_drawnBounds = RectF::Union(m_drawnBounds, bounds); }
    RenderDevice& GetDevice() { return m_device; }

private:
    friend class TextRenderer;
    void FillOutline(std::span<const PointF> local, const Fill& fill, bool convex);
    void Submit(const Mesh& mesh, SDL_Texture* texture);
    void DrawTextureQuad(SDL_Texture* texture, const RectF& dest, const RectF& uv, const Color& tint);
    void ApplyClip();
    EdgeBand Band() const;
    int SegmentsFor(float localRadius) const;

    RenderDevice& m_device;
    Affine2D m_transform;
    std::vector<Affine2D> m_transformStack;
    std::vector<RectF> m_clipStack;  // logical coordinates
    BlendMode m_blend = BlendMode::Alpha;
    bool m_antialias = true;
    std::vector<SDL_Texture*> m_targets;  // empty: the device's screen
    RectF m_drawnBounds;

    Mesh m_batch;
    SDL_Texture* m_batchTexture = nullptr;
    SDL_BlendMode m_batchBlend = SDL_BLENDMODE_BLEND;

    Tessellator m_tessellator;
    Mesh m_interior;
    Mesh m_band;
    std::vector<PointF> m_local;
    std::vector<PointF> m_screen;
    std::vector<SDL_Color> m_colors;
    std::unique_ptr<TextRenderer> m_text;
    std::unique_ptr<MaskCompositor> m_masks;
};

}  // namespace engine
