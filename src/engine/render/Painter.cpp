/*
 * Turns shapes, text and textures into triangles in target coordinates and gathers them in one
 * batch. The batch goes to SDL when the texture, blend mode or size forces it, or when the clip or
 * target is about to change. Shape methods build points in local space, transform them, let the
 * tessellator fill m_interior and m_band, and hand both to Submit. Those meshes and the point
 * buffers are scratch space shared by the methods, so their contents last only until the next
 * draw. Clips and layers are stacks whose top is the one in force.
 */
#include "engine/render/Painter.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/render/MaskCompositor.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RichText.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// SDL_RenderGeometry takes int indices; keep batches well inside what every backend handles.
constexpr std::size_t MAX_BATCH_VERTICES = 65000;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool Finite(const RectF& r) { return Finite(r.x) && Finite(r.y) && Finite(r.w) && Finite(r.h); }

SDL_BlendMode ToSdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    }
    // Reached only by a value outside the enumerators above, which then draws as plain alpha.
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

// m_masks is the last member declared, so the others are already built when the compositor
// receives *this.
Painter::Painter(RenderDevice& device)
    : m_device(device), m_text(std::make_unique<TextRenderer>(device)), m_masks(std::make_unique<MaskCompositor>(*this)) {}

// Defaulted here because the header only forward-declares TextRenderer and MaskCompositor, and
// unique_ptr needs the complete types to delete them.
Painter::~Painter() = default;

// Saves a copy and leaves the transform in force. No flush is needed when the transform changes,
// since batched vertices have already been transformed.
void Painter::PushTransform() { m_transformStack.push_back(m_transform); }

void Painter::PopTransform() {
    if (m_transformStack.empty()) {
        Log::Warning("Painter::PopTransform without a matching PushTransform");
        return;
    }
    m_transform = m_transformStack.back();
    m_transformStack.pop_back();
}

// The new step is multiplied on the right, so it acts in the current coordinates: Translate(10, 0)
// after Scale(2, 2) moves later draws by 20 logical pixels.
void Painter::Translate(float x, float y) { m_transform = m_transform * Affine2D::Translation(x, y); }
void Painter::Rotate(float degrees) { m_transform = m_transform * Affine2D::Rotation(degrees); }
void Painter::Scale(float sx, float sy) { m_transform = m_transform * Affine2D::Scaling(sx, sy); }

// The transform leads from local units to logical pixels, and the pixel scale from there to target
// pixels. With a transform scale of 1.5 and a pixel scale of 2, one local unit covers 3 target
// pixels.
float Painter::EffectiveScale() const { return m_device.PixelScale() * m_transform.UniformScale(); }

// Widths are in logical units, because the band is added after the transform. At a pixel scale of
// 2 one target pixel is 0.5 units, so the GPU band reaches 0.25 to either side of the edge.
EdgeBand Painter::Band() const {
    if (!m_antialias) return {};
    const float pixel = 1.0f / m_device.PixelScale();
    // A GPU rasterises at the vertices' exact places: the band straddles the edge by half a pixel.
    // SDL's software renderer cuts vertex coordinates down to whole pixels, so there the band lies
    // wholly outside the edge, keeping pixels inside a pixel-aligned shape solid.
    if (m_device.IsSoftware()) return {0.0f, pixel};
    return {0.5f * pixel, 0.5f * pixel};
}

int Painter::SegmentsFor(float localRadius) const {
    // The software renderer places vertices on whole pixels, so finer curves buy nothing there.
    const float tolerance = m_device.IsSoftware() ? 0.4f : 0.25f;
    // The radius is measured in target pixels, so the same circle gets finer segments when the
    // caller zooms in.
    return Tessellator::CircleSegments(localRadius * EffectiveScale(), tolerance);
}

void Painter::PushClipRect(const RectF& rect) {
    // SDL clips at the moment of drawing, so pending triangles must go out under the old clip
    // first.
    Flush();
    // An unusable rectangle is still pushed, as an empty box: it hides everything, and the
    // caller's PopClipRect still has its match.
    RectF box{0, 0, 0, 0};
    if (Finite(rect) && !rect.IsEmpty()) {
        const PointF corners[4] = {m_transform.Apply({rect.x, rect.y}), m_transform.Apply({rect.Right(), rect.y}),
                                   m_transform.Apply({rect.Right(), rect.Bottom()}),
                                   m_transform.Apply({rect.x, rect.Bottom()})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        // Under rotation any corner can be the outermost, so all four are compared. A 100 by 100
        // square turned by 45 degrees gives a box about 141 wide.
        for (const PointF& p : corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        box = {minX, minY, maxX - minX, maxY - minY};
    }
    // The top entry has already been cut by those below it, so one intersection is enough.
    if (!m_clipStack.empty()) box = RectF::Intersect(box, m_clipStack.back());
    m_clipStack.push_back(box);
    ApplyClip();
}

void Painter::PopClipRect() {
    if (m_clipStack.empty()) {
        Log::Warning("Painter::PopClipRect without a matching PushClipRect");
        return;
    }
    // What is still in the batch was drawn under the clip that is about to go.
    Flush();
    m_clipStack.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    SDL_Renderer* renderer = m_device.GetSdlRenderer();
    // An empty stack means no clipping, whereas an empty rectangle on the stack means that nothing
    // shows.
    if (m_clipStack.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const RectF& c = m_clipStack.back();
    if (c.IsEmpty()) {
        // A pixel outside the target: nothing at all passes.
        const SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &none);
        return;
    }
    // Rounds outwards so that partly covered units stay visible: a clip from 10.3 to 20.2 becomes
    // 10 to 21, which is 11 wide.
    const int left = static_cast<int>(std::floor(c.x)), top = static_cast<int>(std::floor(c.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::ceil(c.Right())) - left,
                        static_cast<int>(std::ceil(c.Bottom())) - top};
    SDL_RenderSetClipRect(renderer, &rect);
}

// Puts the top target and clip into force without flushing. A caller with pending draws must flush
// first, or they would land on the new target.
void Painter::ApplyTargetState() {
    SDL_Renderer* renderer = m_device.GetSdlRenderer();
    SDL_Texture* target = m_targets.empty() ? nullptr : m_targets.back();
    SDL_SetRenderTarget(renderer, target);
    // A texture target does not take over the screen's scale, so it is set here to let layers
    // accept the same logical coordinates.
    if (target) SDL_RenderSetScale(renderer, m_device.PixelScale(), m_device.PixelScale());
    ApplyClip();
}

void Painter::Submit(const Mesh& mesh, SDL_Texture* texture) {
    if (mesh.IsEmpty()) return;
    // Under an empty clip nothing could show, and returning here also keeps the mesh out of the
    // drawn bounds.
    if (!m_clipStack.empty() && m_clipStack.back().IsEmpty()) return;
    SDL_BlendMode blend = ToSdlBlend(m_blend);
    if (m_device.IsSoftware() && !texture) {
        // Opaque colour is copied without blending; blended colour goes through the white texel.
        if (m_blend == BlendMode::Alpha && mesh.IsOpaque()) {
            blend = SDL_BLENDMODE_NONE;
        } else {
            texture = m_device.GetWhiteTexel();
        }
    }
    if (texture != m_batchTexture || blend != m_batchBlend ||
        m_batch.vertices.size() + mesh.vertices.size() > MAX_BATCH_VERTICES) {
        // Must come before the two assignments, because Flush draws with the stored texture and
        // mode. With 64990 vertices waiting, a mesh of 20 would make 65010 and so starts a new
        // batch. A mesh above the limit by itself is still taken whole.
        Flush();
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    const int offset = static_cast<int>(m_batch.vertices.size());
    m_batch.vertices.insert(m_batch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Mesh indices count from the mesh's own first vertex: index 2 becomes 102 when 100 vertices
    // are already batched.
    for (int index : mesh.indices) m_batch.indices.push_back(index + offset);

    if (!m_targets.empty()) {
        // The first vertex exists, since a mesh without indices was turned away above. Bounds are
        // recorded now, not at the flush, so they cover triangles still waiting in the batch. The
        // clip is not taken into account.
        float minX = mesh.vertices[0].position.x, maxX = minX;
        float minY = mesh.vertices[0].position.y, maxY = minY;
        for (const SDL_Vertex& v : mesh.vertices) {
            minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        }
        // The small minimum keeps a perfectly flat mesh from giving a rectangle of zero width or
        // height.
        AddDrawnBounds({minX, minY, std::max(maxX - minX, 1e-3f), std::max(maxY - minY, 1e-3f)});
    }
}

void Painter::Flush() {
    if (m_batch.IsEmpty()) {
        m_batch.Clear();
        return;
    }
    SDL_Renderer* renderer = m_device.GetSdlRenderer();
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
    if (m_batchTexture) {
        SDL_SetTextureBlendMode(m_batchTexture, m_batchBlend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, m_batchBlend);
    }
    if (m_device.IsSoftware() && m_batchBlend != SDL_BLENDMODE_BLEND && m_batchBlend != SDL_BLENDMODE_NONE) {
        // SDL's software renderer turns one-colour upright quads into rectangle copies, which
        // lose additive and multiplying blending. Moving every other vertex by a fraction far
        // below a pixel keeps them triangles without moving a single pixel.
        for (std::size_t i = 1; i < m_batch.vertices.size(); i += 2) m_batch.vertices[i].position.x += 1.0f / 1024.0f;
    }
    if (SDL_RenderGeometry(renderer, m_batchTexture, m_batch.vertices.data(), static_cast<int>(m_batch.vertices.size()),
                           m_batch.indices.data(), static_cast<int>(m_batch.indices.size())) != 0) {
        Log::Warning("SDL_RenderGeometry failed: %s", SDL_GetError());
    }
    // Cleared even when the draw failed, so the same triangles are not tried again at the next
    // flush.
    m_batch.Clear();
}

// Reads and resets in one step. A caller that still needs the earlier bounds, such as those of an
// enclosing layer, has to keep them and put them back with AddDrawnBounds.
RectF Painter::TakeDrawnBounds() {
    RectF bounds = m_drawnBounds;
    m_drawnBounds = {};
    return bounds;
}

void Painter::FillOutline(std::span<const PointF> local, const Fill& fill, bool convex) {
    if (local.size() < 3) return;
    float minX = local[0].x, maxX = minX, minY = local[0].y, maxY = minY;
    for (const PointF& p : local) {
        // One bad point drops the whole shape, before any scratch buffer has been touched.
        if (!Finite(p)) return;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const float spanX = maxX - minX, spanY = maxY - minY;
    m_screen.clear();
    m_colors.clear();
    for (const PointF& p : local) {
        // Gradient positions come from the local box, before the transform, so a gradient turns
        // with its shape. With x running from 10 to 30, a point at 15 gets u = 0.25. A box with no
        // extent on an axis uses 0 there instead of dividing by zero.
        float u = spanX > 0 ? (p.x - minX) / spanX : 0.0f;
        float v = spanY > 0 ? (p.y - minY) / spanY : 0.0f;
        m_colors.push_back(ToSdlColor(fill.At(u, v)));
        m_screen.push_back(m_transform.Apply(p));
    }
    m_interior.Clear();
    m_band.Clear();
    m_tessellator.FillPolygon(m_screen, m_colors, convex, Band(), m_interior, m_band);
    // Interior and band are submitted separately so that an opaque interior can still pass
    // IsOpaque and be copied by the software renderer, whatever alpha the band's vertices have.
    Submit(m_interior, nullptr);
    Submit(m_band, nullptr);
}

void Painter::FillRect(const RectF& rect, const Fill& fill) {
    if (!Finite(rect) || rect.IsEmpty()) return;
    const PointF corners[4] = {{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()},
                               {rect.x, rect.Bottom()}};
    FillOutline(corners, fill, true);
}

void Painter::FillRoundedRect(const RectF& rect, float radius, const Fill& fill) {
    if (!Finite(rect) || rect.IsEmpty() || !Finite(radius)) return;
    // Limits the radius to half the shorter side: a 100 by 20 rectangle asked for 50 gets 10.
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    // SegmentsFor counts a whole circle and each corner is a quarter of it, so 34 segments give 8
    // per corner. The minimum of 1 covers very small radii.
    Tessellator::RoundedRectOutline(rect, r, std::max(1, SegmentsFor(r) / 4), m_local);
    FillOutline(m_local, fill, true);
}

void Painter::FillCircle(PointF centre, float radius, const Fill& fill) { FillEllipse(centre, radius, radius, fill); }

void Painter::FillEllipse(PointF centre, float radiusX, float radiusY, const Fill& fill) {
    // Written as !(radius > 0) so that NaN is refused together with zero and negative radii.
    if (!Finite(centre) || !(radiusX > 0) || !(radiusY > 0) || !Finite(radiusX) || !Finite(radiusY)) return;
    // The longer radius decides the count, so the wide side of a flat ellipse stays smooth.
    const std::vector<PointF>& unit = m_tessellator.UnitCircle(SegmentsFor(std::max(radiusX, radiusY)));
    m_local.clear();
    for (const PointF& p : unit) m_local.push_back({centre.x + p.x * radiusX, centre.y + p.y * radiusY});
    FillOutline(m_local, fill, true);
}

// Does not go through FillOutline, which colours outline points only. Here the colour runs from
// the centre to the rim, so the centre is passed as a point of its own.
void Painter::FillRadialCircle(PointF centre, float radius, const Color& inner, const Color& outer) {
    if (!Finite(centre) || !(radius > 0) || !Finite(radius)) return;
    const std::vector<PointF>& unit = m_tessellator.UnitCircle(SegmentsFor(radius));
    m_screen.clear();
    for (const PointF& p : unit) m_screen.push_back(m_transform.Apply({centre.x + p.x * radius, centre.y + p.y * radius}));
    m_interior.Clear();
    m_band.Clear();
    m_tessellator.FillRadial(m_transform.Apply(centre), m_screen, ToSdlColor(inner), ToSdlColor(outer), Band(),
                             m_interior, m_band);
    Submit(m_interior, nullptr);
    Submit(m_band, nullptr);
}

void Painter::FillTriangle(PointF a, PointF b, PointF c, const Color& color) {
    const PointF points[3] = {a, b, c};
    FillOutline(points, color, true);
}

void Painter::FillPolygon(std::span<const PointF> points, const Fill& fill) {
    if (points.size() < 3) return;
    // Convexity can be tested on the untransformed points, because an affine transform keeps a
    // convex shape convex.
    FillOutline(points, fill, Tessellator::IsConvex(points));
}

void Painter::StrokePolyline(std::span<const PointF> points, float width, const Color& color, bool closed) {
    if (points.size() < 2 || !(width > 0) || !Finite(width)) return;
    m_screen.clear();
    for (const PointF& p : points) m_screen.push_back(m_transform.Apply(p));
    m_interior.Clear();
    m_band.Clear();
    // The path is transformed first and widened afterwards, with one scale factor for both axes,
    // so a line keeps an even width under an uneven Scale. A width of 4 at scale 2 passes a half
    // width of 4.
    m_tessellator.Stroke(m_screen, closed, 0.5f * width * m_transform.UniformScale(), ToSdlColor(color), Band(),
                         m_interior, m_band);
    Submit(m_interior, nullptr);
    Submit(m_band, nullptr);
}

void Painter::StrokeLine(PointF a, PointF b, float width, const Color& color) {
    const PointF points[2] = {a, b};
    StrokePolyline(points, width, color, false);
}

void Painter::StrokeRect(const RectF& rect, float width, const Color& color) {
    if (!Finite(rect) || rect.IsEmpty()) return;
    const PointF corners[4] = {{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()},
                               {rect.x, rect.Bottom()}};
    StrokePolyline(corners, width, color, true);
}

void Painter::StrokeRoundedRect(const RectF& rect, float radius, float width, const Color& color) {
    if (!Finite(rect) || rect.IsEmpty() || !Finite(radius)) return;
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    Tessellator::RoundedRectOutline(rect, r, std::max(1, SegmentsFor(r) / 4), m_local);
    // m_local can be passed as a span because StrokePolyline writes to m_screen and the two
    // meshes, not to m_local.
    StrokePolyline(m_local, width, color, true);
}

void Painter::StrokeCircle(PointF centre, float radius, float width, const Color& color) {
    if (!Finite(centre) || !(radius > 0) || !Finite(radius)) return;
    const std::vector<PointF>& unit = m_tessellator.UnitCircle(SegmentsFor(radius));
    m_local.clear();
    for (const PointF& p : unit) m_local.push_back({centre.x + p.x * radius, centre.y + p.y * radius});
    StrokePolyline(m_local, width, color, true);
}

void Painter::DrawTexture(const Texture& texture, const RectF& dest, const Color& tint, const RectF& uv) {
    DrawTextureQuad(texture.GetSdlTexture(), dest, uv, tint);
}

// Zero sizes are refused but negative ones pass, and they mirror the picture because the corners
// swap sides. No band is built, so the edges are not softened.
void Painter::DrawTextureQuad(SDL_Texture* texture, const RectF& dest, const RectF& uv, const Color& tint) {
    if (!texture || !Finite(dest) || !Finite(uv) || dest.w == 0 || dest.h == 0) return;
    const SDL_Color color = ToSdlColor(tint);
    if (color.a == 0) return;
    m_interior.Clear();
    m_interior.AddVertex(m_transform.Apply({dest.x, dest.y}), color, {uv.x, uv.y});
    m_interior.AddVertex(m_transform.Apply({dest.Right(), dest.y}), color, {uv.Right(), uv.y});
    m_interior.AddVertex(m_transform.Apply({dest.Right(), dest.Bottom()}), color, {uv.Right(), uv.Bottom()});
    m_interior.AddVertex(m_transform.Apply({dest.x, dest.Bottom()}), color, {uv.x, uv.Bottom()});
    m_interior.AddQuad(0, 1, 2, 3);
    Submit(m_interior, texture);
}

void Painter::DrawVertices(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
    if (indices.size() % 3 != 0) {
        Log::Warning("Painter::DrawVertices: %zu indices is not a whole number of triangles", indices.size());
        return;
    }
    m_interior.Clear();
    for (const Vertex& v : vertices) {
        if (!Finite(v.position)) {
            Log::Warning("Painter::DrawVertices: vertex off the plane (not finite)");
            return;
        }
        m_interior.AddVertex(m_transform.Apply(v.position), ToSdlColor(v.color), v.uv);
    }
    // Indices have to be checked before Submit adds the batch offset. After that, one that is too
    // large could point at another mesh's vertices. Returning here draws nothing, since only
    // m_interior has been filled.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Log::Warning("Painter::DrawVertices: index %d outside %zu vertices", index, vertices.size());
            return;
        }
    }
    m_interior.indices.assign(indices.begin(), indices.end());
    Submit(m_interior, texture ? texture->GetSdlTexture() : nullptr);
}

SizeF Painter::MeasureText(std::string_view text, const TextStyle& style) {
    // The text becomes a single run without passing through RichText::Parse, so colour tags count
    // as ordinary characters.
    return m_text->Measure({TextRun{std::string(text), style.color}}, style);
}

SizeF Painter::MeasureRichText(std::string_view text, const TextStyle& style) {
    return m_text->Measure(RichText::Parse(text, style.color), style);
}

void Painter::DrawText(std::string_view text, PointF anchor, const TextStyle& style) {
    m_text->Draw(*this, {TextRun{std::string(text), style.color}}, anchor, style);
}

void Painter::DrawRichText(std::string_view text, PointF anchor, const TextStyle& style) {
    m_text->Draw(*this, RichText::Parse(text, style.color), anchor, style);
}

void Painter::BeginMask() { m_masks->Begin(); }
void Painter::BeginMaskedContent(MaskMode mode) { m_masks->BeginContent(mode); }
void Painter::EndMask() { m_masks->End(); }
int Painter::MaskDepth() const { return m_masks->Depth(); }

SDL_Texture* Painter::PushLayer(const Color& clearColor) {
    Flush();
    SDL_Texture* parent = m_targets.empty() ? nullptr : m_targets.back();
    // Layers are picked by depth, so the next push at the same depth gets the same slot again.
    // This is why a popped layer must be used before another push.
    SDL_Texture* layer = m_device.GetLayer(m_targets.size());
    // Without a layer, draws go on to the parent target, so the stack stays balanced.
    m_targets.push_back(layer ? layer : parent);
    ApplyTargetState();
    if (!layer) return nullptr;
    const SDL_Color c = ToSdlColor(clearColor);
    SDL_Renderer* renderer = m_device.GetSdlRenderer();
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    // SDL clears the whole target whatever the clip is, so nothing old remains outside the clip
    // just applied.
    SDL_RenderClear(renderer);
    return layer;
}

SDL_Texture* Painter::PopLayer() {
    if (m_targets.empty()) {
        Log::Warning("Painter::PopLayer without a matching PushLayer");
        return nullptr;
    }
    // Pending draws belong to the layer, so they go out before the target changes.
    Flush();
    SDL_Texture* layer = m_targets.back();
    m_targets.pop_back();
    ApplyTargetState();
    SDL_Texture* parent = m_targets.empty() ? nullptr : m_targets.back();
    // An entry equal to its parent marks a push that got no layer. Returning null makes
    // CompositeLayer skip it, as its content is already on the parent.
    return layer == parent ? nullptr : layer;
}

void Painter::CompositeLayer(SDL_Texture* layer, SDL_BlendMode mode) {
    // Earlier draws must reach the target first in order to lie beneath the layer.
    Flush();
    if (!layer) return;
    SDL_SetTextureBlendMode(layer, mode);
    // The size is in logical units, which the render scale stretches over the whole target. The
    // transform plays no part, but the current clip still applies.
    const SDL_FRect dest{0, 0, static_cast<float>(m_device.Width()), static_cast<float>(m_device.Height())};
    SDL_RenderCopyF(m_device.GetSdlRenderer(), layer, nullptr, &dest);
    // The whole area counts as drawn, since the layer's own bounds are not known here.
    if (!m_targets.empty()) AddDrawnBounds(dest.w > 0 ? RectF{0, 0, dest.w, dest.h} : RectF{});
}

void Painter::BeginFrame() {
    m_transform = Affine2D::Identity();
    m_transformStack.clear();
    m_clipStack.clear();
    m_blend = BlendMode::Alpha;
    // Leftover triangles are dropped, not drawn. The antialiasing setting is the one drawing
    // option that carries over from the previous frame.
    m_batch.Clear();
    m_masks->Reset();
    m_targets.clear();
    m_drawnBounds = {};
    // Comes last because it reads the target and clip stacks emptied above.
    ApplyTargetState();
}

void Painter::EndFrame() {
    // Masks are closed before layers are dropped, because ending a mask still has to composite the
    // layers it opened.
    if (m_masks->Depth() > 0) {
        Log::Warning("frame ended with %d open mask(s); closing them", m_masks->Depth());
        while (m_masks->Depth() > 0) m_masks->End();
    }
    if (!m_targets.empty()) {
        Log::Warning("frame ended with %zu open layer(s); dropping them", m_targets.size());
        // Runs while the open layer is still SDL's target, so its pending draws do not spill onto
        // the screen.
        Flush();
        m_targets.clear();
        ApplyTargetState();
    }
    Flush();
    // Follows the last flush, when no batched triangle refers to a text texture any more.
    m_text->EndFrame(m_device.FrameIndex());
}

}  // namespace engine
