/*
 * Splits text runs into lines and coloured segments, then draws each segment as a white image
 * tinted by the painter. Measure and Draw both go through Layout, which fills the shared m_lines
 * scratch, so a result there lasts only until the next call of either. Draw fetches images from a
 * cache that stamps each with the device's current frame. EndFrame reads those stamps to decide
 * which textures to destroy, so it belongs after the frame's drawing.
 */
#include "engine/render/TextRenderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {
namespace {

constexpr std::size_t MAX_IMAGES = 2048;  // beyond this, images not drawn this frame go at once

// The share of the block lying before the anchor: a centred block 200 wide starts 100 before it.
float AlignFraction(HAlign align) { return align == HAlign::Left ? 0.0f : align == HAlign::Center ? 0.5f : 1.0f; }
float AlignFraction(VAlign align) { return align == VAlign::Top ? 0.0f : align == VAlign::Middle ? 0.5f : 1.0f; }

int PixelSizeFor(float size) {
    // The negated test also turns away NaN. Zero tells the callers there is nothing to lay out,
    // while a tiny positive size such as 0.3 is raised to 1 pixel below.
    if (!(size > 0) || !std::isfinite(size)) return 0;
    return std::clamp(static_cast<int>(std::lround(size)), 1, FontLibrary::MAX_PIXEL_SIZE);
}

}  // namespace

TextRenderer::TextRenderer(RenderDevice& device) : m_device(device) {}

TextRenderer::~TextRenderer() {
    // Image holds a bare pointer and frees nothing itself, so the textures still cached are
    // destroyed here.
    for (auto& [key, image] : m_images) SDL_DestroyTexture(image.texture);
}

void TextRenderer::Layout(const std::vector<TextRun>& runs, const Font& font, std::vector<Line>& lines) const {
    // There is at least one line from the start, so lines.back() is valid even for an empty first
    // run.
    lines.assign(1, Line{});
    for (const TextRun& run : runs) {
        std::size_t start = 0;
        while (start <= run.text.size()) {
            std::size_t end = run.text.find('\n', start);
            const std::size_t stop = end == std::string::npos ? run.text.size() : end;
            if (stop > start) {
                Line& line = lines.back();
                // The segment starts at the line's width so far: after a 20 pixel segment, the
                // next one on that line gets x = 20, even when it comes from another run.
                Segment segment{run.text.substr(start, stop - start), run.color, line.width};
                line.width += font.MeasureWidth(segment.text);
                line.segments.push_back(std::move(segment));
            }
            if (end == std::string::npos) break;
            // Only a newline opens a line, so a run without one continues the previous run's line,
            // and "a\n" leaves an empty second line that still counts toward the height.
            lines.emplace_back();
            start = end + 1;
        }
    }
}

SizeF TextRenderer::Measure(const std::vector<TextRun>& runs, const TextStyle& style) {
    const int pixelSize = PixelSizeFor(style.size);
    // Runs without any characters measure zero, but a lone "\n" counts as text: width 0, height of
    // two lines.
    const bool empty = std::all_of(runs.begin(), runs.end(), [](const TextRun& run) { return run.text.empty(); });
    if (pixelSize == 0 || empty) return {};
    Font* font = m_fonts.Get(style.bold, pixelSize);
    if (!font) return {};
    Layout(runs, *font, m_lines);
    int width = 0;
    for (const Line& line : m_lines) width = std::max(width, line.width);
    const int height = static_cast<int>(m_lines.size() - 1) * font->LineSkip() + font->Height();
    // Scales whole font pixels back to the requested size: 32.4 is measured with a 32 pixel font
    // and multiplied by 1.0125.
    const float unit = style.size / static_cast<float>(pixelSize);
    return {static_cast<float>(width) * unit, static_cast<float>(height) * unit};
}

const TextRenderer::Image* TextRenderer::GetImage(const std::string& text, bool bold, int pixelSize, int outline) {
    std::string key = text;
    // The separator keeps text and size apart: without it, "a1" at size 2 and "a" at size 12 would
    // share a key.
    key += '\0';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(outline);
    auto it = m_images.find(key);
    if (it == m_images.end()) {
        Font* font = m_fonts.Get(bold, pixelSize, outline);
        SDL_Surface* surface = font ? font->RenderWhite(text) : nullptr;
        Image image;
        if (surface) {
            image.texture = SDL_CreateTextureFromSurface(m_device.GetSdlRenderer(), surface);
            image.width = surface->w;
            image.height = surface->h;
            SDL_FreeSurface(surface);
        }
        // A failure is not cached, so the next draw of this text tries again.
        if (!image.texture) return nullptr;
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
        it = m_images.emplace(std::move(key), image).first;
    }
    it->second.lastUsed = m_device.FrameIndex();
    // The pointer survives later insertions, since unordered_map does not move its elements, but
    // not the erasure of this entry in EndFrame.
    return &it->second;
}

void TextRenderer::Draw(Painter& painter, const std::vector<TextRun>& runs, PointF anchor, const TextStyle& style) {
    const float scale = painter.EffectiveScale();
    if (runs.empty() || !(scale > 0) || !std::isfinite(anchor.x) || !std::isfinite(anchor.y)) return;
    // Glyphs are made at their size on the target: size 24 under scale 1.5 gives 36 pixels, and a
    // unit of 1 / 1.5 brings 36 image pixels back to 24 caller units.
    const int pixelSize = PixelSizeFor(style.size * scale);
    if (pixelSize == 0) return;
    Font* font = m_fonts.Get(style.bold, pixelSize);
    if (!font) return;
    // One image pixel per target pixel, unless the size had to be clamped.
    const float unit = pixelSize == static_cast<int>(std::lround(style.size * scale))
                           ? 1.0f / scale
                           : style.size / static_cast<float>(pixelSize);
    Layout(runs, *font, m_lines);
    const std::vector<Line>& lines = m_lines;
    int blockWidth = 0;
    for (const Line& line : lines) blockWidth = std::max(blockWidth, line.width);
    const int blockHeight = static_cast<int>(lines.size() - 1) * font->LineSkip() + font->Height();
    const float left = anchor.x - AlignFraction(style.align) * static_cast<float>(blockWidth) * unit;
    const float top = anchor.y - AlignFraction(style.valign) * static_cast<float>(blockHeight) * unit;
    const int outline = style.effect == TextEffect::Outline
                            ? std::clamp(static_cast<int>(std::lround(style.effectSize * scale)), 1, FontLibrary::MAX_OUTLINE)
                            : 0;

    // Effects go under every segment first, so an outline never covers a neighbouring letter.
    for (int pass = style.effect == TextEffect::None ? 1 : 0; pass < 2; ++pass) {
        // Pass 0 draws the effect and pass 1 the letters; without an effect, pass 0 is skipped.
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const Line& line = lines[index];
            // Aligns each line within the block: a centred line of 120 pixels in a block of 200
            // starts 40 pixels in.
            const float lineX =
                left + AlignFraction(style.align) * static_cast<float>(blockWidth - line.width) * unit;
            const float lineY = top + static_cast<float>(static_cast<int>(index) * font->LineSkip()) * unit;
            for (const Segment& segment : line.segments) {
                const float x = lineX + static_cast<float>(segment.x) * unit;
                // A shadow has outline 0, so both its passes use the same cached image; an outline
                // needs a second one.
                const Image* image = GetImage(segment.text, style.bold, pixelSize, pass == 0 ? outline : 0);
                if (!image) continue;
                const float w = static_cast<float>(image->width) * unit;
                const float h = static_cast<float>(image->height) * unit;
                if (pass == 1) {
                    painter.DrawTextureQuad(image->texture, {x, lineY, w, h}, {0, 0, 1, 1}, segment.color);
                    continue;
                }
                // Multiplying the alphas makes the effect fade with its text: 0.6 over a segment
                // at 0.5 gives 0.3.
                const Color shade = style.effectColor.WithAlpha(style.effectColor.a * segment.color.a);
                if (style.effect == TextEffect::Shadow) {
                    painter.DrawTextureQuad(image->texture, {x + style.effectSize, lineY + style.effectSize, w, h},
                                            {0, 0, 1, 1}, shade);
                } else {
                    // The outline is in image pixels, so it is converted to caller units: 3 pixels
                    // at unit 0.5 move the image back by 1.5.
                    const float shift = static_cast<float>(outline) * unit;
                    painter.DrawTextureQuad(image->texture, {x - shift, lineY - shift, w, h}, {0, 0, 1, 1}, shade);
                }
            }
        }
    }
}

void TextRenderer::EndFrame(std::uint64_t frame) {
    const bool crowded = m_images.size() > MAX_IMAGES;
    for (auto it = m_images.begin(); it != m_images.end();) {
        // An image last used in frame 100 stays through frame 220 and goes at 221. Adding to
        // lastUsed, rather than subtracting it from frame, avoids unsigned wraparound. Being
        // crowded is decided once before the loop, so the sweep then takes every image not used in
        // this frame.
        const bool stale = it->second.lastUsed + KEEP_FRAMES < frame || (crowded && it->second.lastUsed < frame);
        if (stale) {
            SDL_DestroyTexture(it->second.texture);
            it = m_images.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
