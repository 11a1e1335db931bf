/*
 * Clips drawn content by the alpha of a drawn mask. Calls go Begin, draw the mask, BeginContent,
 * draw the content, End; masks may nest, with one entry in m_levels for each open one. Mask and
 * content each get a transparent painter layer, and End pops both and combines them, by custom
 * blend modes on the GPU or pixel by pixel on the CPU. The painter's drawn bounds are taken at
 * each stage, so that the CPU path can limit its work, and the outer bounds are added back in End.
 */
#include "engine/render/MaskCompositor.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {
namespace {

// dst *= src.alpha (or 1 - src.alpha), colour and alpha alike: the layers hold premultiplied colour.
SDL_BlendMode MaskMultiply(MaskMode mode) {
    // The source factor below is zero, so the mask's own colour never shows; only its alpha scales
    // the layer.
    const SDL_BlendFactor factor =
        mode == MaskMode::Inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, factor, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, factor,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode PremultipliedOver() {
    // The layer's colour already carries its alpha, so the source factor is one; multiplying by
    // alpha again would darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A layer drawn with ordinary blending onto transparent black holds premultiplied colour; the
// software renderer composites straight colour, so the result is divided back.
std::uint32_t MaskPixel(std::uint32_t content, std::uint32_t mask, bool inside) {
    // With content alpha 128, premultiplied red 64 and mask alpha 128, out is (128 * 128 + 127) /
    // 255 = 64 and straight red is (64 * 255 + 64) / 128 = 128.
    const std::uint32_t alpha = content >> 24;
    std::uint32_t coverage = mask >> 24;
    if (!inside) coverage = 255 - coverage;
    const std::uint32_t out = (alpha * coverage + 127) / 255;
    // Content with alpha 0 always ends here, which keeps straight() from dividing by zero.
    if (out == 0) return 0;
    auto straight = [alpha](std::uint32_t premultiplied) {
        return std::min<std::uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha);
    };
    return (out << 24) | (straight((content >> 16) & 0xFF) << 16) | (straight((content >> 8) & 0xFF) << 8) |
           straight(content & 0xFF);
}

}  // namespace

MaskCompositor::MaskCompositor(Painter& painter) : m_painter(painter) {}

void MaskCompositor::Begin() {
    Level level;
    // The depth before the push is the base against which BeginContent and End find layers left
    // open.
    level.layerDepth = m_painter.LayerDepth();
    level.mode = MaskMode::Inside;
    // Set aside so that the mask can be measured on its own; End adds it back.
    level.outerBounds = m_painter.TakeDrawnBounds();
    level.maskLayer = m_painter.PushLayer(Color::Clear());
    m_levels.push_back(level);
}

void MaskCompositor::BeginContent(MaskMode mode) {
    if (m_levels.empty() || m_levels.back().inContent) {
        Log::Warning("Painter::BeginMaskedContent without a BeginMask to follow; ignored");
        return;
    }
    Level& level = m_levels.back();
    // Only the mask layer may be open above the starting depth, or the content layer would land on
    // top of a stray one.
    if (m_painter.LayerDepth() != level.layerDepth + 1) {
        Log::Warning("layers left open while drawing a mask; closing them");
        while (m_painter.LayerDepth() > level.layerDepth + 1) m_painter.PopLayer();
    }
    level.maskBounds = m_painter.TakeDrawnBounds();
    level.mode = mode;
    level.inContent = true;
    m_painter.PushLayer(Color::Clear());
}

void MaskCompositor::End() {
    if (m_levels.empty()) {
        Log::Warning("Painter::EndMask without a BeginMask; ignored");
        return;
    }
    const Level level = m_levels.back();
    m_levels.pop_back();
    // A mask begun at depth 0 should stand at 1 with only its mask layer, or at 2 once its content
    // has begun.
    const int expected = level.layerDepth + (level.inContent ? 2 : 1);
    if (m_painter.LayerDepth() != expected) {
        Log::Warning("layers left open inside a mask; closing them");
        while (m_painter.LayerDepth() > expected) m_painter.PopLayer();
    }
    if (!level.inContent) {
        // A mask with no content draws nothing.
        m_painter.PopLayer();
        // The mask's own bounds are dropped, since nothing of it reached the target.
        m_painter.TakeDrawnBounds();
        m_painter.AddDrawnBounds(level.outerBounds);
        return;
    }
    const RectF contentBounds = m_painter.TakeDrawnBounds();
    // Layers come off in reverse order, content before mask. Both textures are still used below,
    // so their pixels must outlast the pops.
    SDL_Texture* content = m_painter.PopLayer();
    m_painter.PopLayer();
    m_painter.AddDrawnBounds(level.outerBounds);
    if (!content || !level.maskLayer) {
        // No layers to be had: the content went straight to the target, unmasked.
        m_painter.AddDrawnBounds(contentBounds);
        return;
    }
    // Only the CPU path reports bounds here; the GPU path composites through the painter's
    // CompositeLayer.
    if (m_painter.GetDevice().HasCustomBlend()) {
        CompositeOnGpu(level, content);
    } else {
        m_painter.AddDrawnBounds(CompositeOnCpu(level, content, contentBounds));
    }
}

void MaskCompositor::CompositeOnGpu(const Level& level, SDL_Texture* content) {
    RenderDevice& device = m_painter.GetDevice();
    SDL_Renderer* renderer = device.GetSdlRenderer();
    const SDL_FRect full{0, 0, static_cast<float>(device.Width()), static_cast<float>(device.Height())};
    // The mask is multiplied into the content layer itself, so that one composite finishes the
    // job. SDL resets the scale when a texture becomes the target, hence the scale call that
    // follows.
    SDL_SetRenderTarget(renderer, content);
    SDL_RenderSetScale(renderer, device.PixelScale(), device.PixelScale());
    SDL_SetTextureBlendMode(level.maskLayer, MaskMultiply(level.mode));
    SDL_RenderCopyF(renderer, level.maskLayer, nullptr, &full);
    // The direct SDL calls changed the target and scale, so the painter's own state must return
    // before it composites.
    m_painter.ApplyTargetState();
    m_painter.CompositeLayer(content, PremultipliedOver());
}

RectF MaskCompositor::CompositeOnCpu(const Level& level, SDL_Texture* content, const RectF& contentBounds) {
    RenderDevice& device = m_painter.GetDevice();
    SDL_Renderer* renderer = device.GetSdlRenderer();
    // Inside keeps nothing beyond the mask, so the overlap is enough. The other mode keeps content
    // where there is no mask, so all of the content's bounds count.
    RectF region = level.mode == MaskMode::Inside ? RectF::Intersect(level.maskBounds, contentBounds) : contentBounds;
    region = RectF::Intersect(region, {0, 0, static_cast<float>(device.Width()), static_cast<float>(device.Height())});
    if (region.IsEmpty()) return {};
    const float scale = device.PixelScale();
    // Edges round outward to cover partly touched pixels: at scale 1.5, x from 3 to 5 becomes 4.5
    // to 7.5, so columns 4 up to but not including 8. The limits keep the read within the layer.
    const int x0 = std::max(0, static_cast<int>(std::floor(region.x * scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(region.y * scale)));
    const int x1 = std::min(device.LayerPixelWidth(), static_cast<int>(std::ceil(region.Right() * scale)));
    const int y1 = std::min(device.LayerPixelHeight(), static_cast<int>(std::ceil(region.Bottom() * scale)));
    if (x1 <= x0 || y1 <= y0) return {};
    const SDL_Rect pixels{x0, y0, x1 - x0, y1 - y0};
    const std::size_t count = static_cast<std::size_t>(pixels.w) * static_cast<std::size_t>(pixels.h);
    // The buffers are members so that their storage can be reused by later masks.
    m_content.resize(count);
    m_mask.resize(count);
    SDL_SetRenderTarget(renderer, content);
    // ARGB8888 takes 4 bytes a pixel, so a row is w * 4 bytes, and alpha sits in the top byte,
    // where MaskPixel expects it.
    bool ok = SDL_RenderReadPixels(renderer, &pixels, SDL_PIXELFORMAT_ARGB8888, m_content.data(), pixels.w * 4) == 0;
    SDL_SetRenderTarget(renderer, level.maskLayer);
    ok = ok && SDL_RenderReadPixels(renderer, &pixels, SDL_PIXELFORMAT_ARGB8888, m_mask.data(), pixels.w * 4) == 0;
    // Runs before the check so that the painter's target comes back even when a read failed.
    m_painter.ApplyTargetState();
    if (!ok) {
        Log::Warning("mask layers not read back: %s", SDL_GetError());
        return {};
    }
    const bool inside = level.mode == MaskMode::Inside;
    for (std::size_t i = 0; i < count; ++i) m_content[i] = MaskPixel(m_content[i], m_mask[i], inside);
    SDL_Texture* scratch = device.GetScratch();
    if (!scratch || SDL_UpdateTexture(scratch, &pixels, m_content.data(), pixels.w * 4) != 0) return {};
    // Dividing by the scale turns pixels back into the renderer's units, so the copy lands on the
    // pixels it was read from.
    const SDL_FRect dest{static_cast<float>(x0) / scale, static_cast<float>(y0) / scale,
                         static_cast<float>(pixels.w) / scale, static_cast<float>(pixels.h) / scale};
    SDL_RenderCopyF(renderer, scratch, &pixels, &dest);
    // The bounds returned are the rounded rectangle actually drawn, which may be slightly larger
    // than region.
    return {dest.x, dest.y, dest.w, dest.h};
}

}  // namespace engine
