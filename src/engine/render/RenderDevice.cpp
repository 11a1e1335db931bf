/*
 * Creates, scales, reads back and tears down an SDL drawing target, either a window or a surface
 * in memory. Both factories fill in a device step by step and finish in Setup, which fixes the
 * logical size, probes the renderer and makes the painter. A frame runs from BeginFrame, which
 * refreshes the scale and clears, to EndFrame, which has the painter finish and then presents or
 * flushes. Offscreen textures are made on demand at the logical area's pixel size and dropped when
 * that size changes. Reading pixels flushes the painter first, so that queued drawing is included.
 */
#include "engine/render/RenderDevice.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"

namespace engine {
namespace {

constexpr int MAX_SIDE = 16384;  // logical pixels

bool SizeOk(int width, int height) {
    if (width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE) return true;
    Log::Error("render device not made: size %dx%d out of range", width, height);
    return false;
}

// Alpha sits in the top byte: 0x80FF0000 gives red 1, green and blue 0 and alpha 128/255, about
// 0.5.
Color FromArgb(Uint32 argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    if (!SizeOk(width, height)) return nullptr;
    // The constructor is private, so std::make_unique could not call it. From here on an early
    // return destroys the half-made device, and the destructor copes because it tests the handles
    // it frees.
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->m_width = width;
    device->m_height = height;
    device->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!device->m_surface) {
        Log::Error("headless render surface not made: %s", SDL_GetError());
        return nullptr;
    }
    // The renderer draws straight into the surface's memory, so the surface has to exist first and
    // be freed after it.
    device->m_renderer = SDL_CreateSoftwareRenderer(device->m_surface);
    if (!device->m_renderer) {
        Log::Error("software renderer not made: %s", SDL_GetError());
        return nullptr;
    }
    if (!device->Setup()) return nullptr;
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height) {
    if (!SizeOk(width, height)) return nullptr;
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->m_width = width;
    device->m_height = height;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("no video: %s", SDL_GetError());
        return nullptr;
    }
    // Set only once the subsystem has started, so that the destructor's SDL_QuitSubSystem matches
    // a successful start.
    device->m_videoStarted = true;
    device->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device->m_window) {
        Log::Error("window not made: %s", SDL_GetError());
        return nullptr;
    }
    device->m_renderer = SDL_CreateRenderer(
        device->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!device->m_renderer) {
        Log::Warning("no accelerated renderer (%s); drawing in software", SDL_GetError());
        // Setup reads the flags of whichever renderer was made, so m_software also becomes true
        // for a window that ended up here.
        device->m_renderer = SDL_CreateRenderer(device->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!device->m_renderer) {
        Log::Error("renderer not made: %s", SDL_GetError());
        return nullptr;
    }
    if (!device->Setup()) return nullptr;
    return device;
}

// Needs m_renderer, m_width and m_height already set. The logical size comes before UpdateScale,
// which reads the scale SDL derives from it, and the painter is made last, when scale, layer size
// and blend support are known.
bool RenderDevice::Setup() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_RenderSetLogicalSize(m_renderer, m_width, m_height) != 0) {
        Log::Error("logical size %dx%d refused: %s", m_width, m_height, SDL_GetError());
        return false;
    }
    // Masks multiply the content's alpha on the GPU where the renderer takes composed modes.
    const SDL_BlendMode probe =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Trying the mode is the test: SDL refuses a composed mode the renderer cannot do. Masks also
    // need render targets, hence the flag check. The next line puts ordinary blending back.
    m_customBlend = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 && SDL_SetRenderDrawBlendMode(m_renderer, probe) == 0;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    Log::Debug("renderer %s, logical %dx%d%s", info.name, m_width, m_height,
              m_customBlend ? "" : ", masks composited on the CPU");
    if (m_software) {
        m_white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 white = 0xFFFFFFFF;
        // The 4 is the row pitch in bytes, one ARGB texel. If the texture could not be made,
        // m_white stays null and Setup still succeeds.
        if (m_white) SDL_UpdateTexture(m_white, nullptr, &white, 4);
    }
    UpdateScale();
    m_painter = std::make_unique<Painter>(*this);
    return true;
}

// The order matters. The painter refers to this device and goes first, and the device's own
// textures go while their renderer exists. The alive token expires before SDL_DestroyRenderer,
// which frees the textures still attached to it, so holders of the token can tell not to destroy
// theirs again. The window and surface follow the renderer that draws into them.
RenderDevice::~RenderDevice() {
    m_painter.reset();
    DropLayers();
    if (m_white) SDL_DestroyTexture(m_white);
    m_alive.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In a window the scale is what SDL computed for the logical size; headless it stays 1. A logical
// 800x600 at scale 1.5 gives layers of 1200x900 pixels. Existing layers survive when the rounded
// size is unchanged.
void RenderDevice::UpdateScale() {
    float scale = 1.0f;
    if (m_window) {
        float sy = 1.0f;
        SDL_RenderGetScale(m_renderer, &scale, &sy);
        if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    }
    m_pixelScale = scale;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_height) * scale)));
    if (w != m_layerWidth || h != m_layerHeight) {
        DropLayers();
        m_layerWidth = w;
        m_layerHeight = h;
    }
}

// Pointers handed out earlier by GetLayer and GetScratch are dangling after this, so they must not
// be kept across a BeginFrame.
void RenderDevice::DropLayers() {
    for (SDL_Texture* layer : m_layers) {
        if (layer) SDL_DestroyTexture(layer);
    }
    m_layers.clear();
    if (m_scratch) SDL_DestroyTexture(m_scratch);
    m_scratch = nullptr;
}

// Makes the layer on first use and then returns the same texture, with whatever was last drawn in
// it. After a failure the slot stays null, so the next call tries again.
SDL_Texture* RenderDevice::GetLayer(std::size_t slot) {
    if (slot >= m_layers.size()) m_layers.resize(slot + 1, nullptr);
    if (!m_layers[slot]) {
        m_layers[slot] = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           m_layerWidth, m_layerHeight);
        if (!m_layers[slot]) {
            Log::Error("offscreen layer %zu not made: %s", slot, SDL_GetError());
            return nullptr;
        }
        // A layer has one texel per target pixel, so filtering could only blur it.
        SDL_SetTextureScaleMode(m_layers[slot], SDL_ScaleModeNearest);
    }
    return m_layers[slot];
}

SDL_Texture* RenderDevice::GetScratch() {
    if (!m_scratch) {
        m_scratch = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, m_layerWidth,
                                      m_layerHeight);
        if (!m_scratch) {
            Log::Error("scratch texture not made: %s", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(m_scratch, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(m_scratch, SDL_BLENDMODE_BLEND);
    }
    return m_scratch;
}

void RenderDevice::BeginFrame(const Color& clearColor) {
    ++m_frame;
    m_inFrame = true;
    // SDL keeps a separate scale for texture targets, so the window must be the target before
    // UpdateScale asks for it.
    SDL_SetRenderTarget(m_renderer, nullptr);
    UpdateScale();
    m_painter->BeginFrame();
    const SDL_Color c = ToSdlColor(clearColor);
    if (m_window) {
        // The letterbox bars stay black; the clear colour fills the logical area only.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // Blending is off so that a translucent clear colour replaces the black instead of mixing
        // with it.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(m_renderer, nullptr);
    } else {
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(m_renderer);
    }
}

void RenderDevice::EndFrame() {
    m_inFrame = false;
    // The painter hands over what it still holds before the frame is presented or flushed; later
    // drawing would miss this frame.
    m_painter->EndFrame();
    if (m_window) {
        SDL_RenderPresent(m_renderer);
    } else {
        SDL_RenderFlush(m_renderer);
    }
}

Color RenderDevice::ReadPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::Clear();
    m_painter->Flush();
    Uint32 argb = 0;
    if (!m_window) {
        // SDL queues draw calls, so the surface's memory is current only after a flush.
        SDL_RenderFlush(m_renderer);
        if (SDL_MUSTLOCK(m_surface)) SDL_LockSurface(m_surface);
        // Rows are pitch bytes apart, which may be more than width * 4, so the row is found in
        // bytes before x is counted in whole pixels.
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
        argb = reinterpret_cast<const Uint32*>(row)[x];
        if (SDL_MUSTLOCK(m_surface)) SDL_UnlockSurface(m_surface);
        return FromArgb(argb);
    }
    if (!CanReadWindow("pixel")) return Color::Clear();
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_renderer, &viewport);
    // SDL_RenderReadPixels takes output pixels, while the viewport is in logical units. Adding 0.5
    // aims at the middle of the logical pixel: at scale 2 with the viewport at 10, x = 3 reads (13
    // + 0.5) * 2 = 27. On failure argb stays 0 and the result is transparent black.
    const SDL_Rect pixel{static_cast<int>((static_cast<float>(viewport.x + x) + 0.5f) * m_pixelScale),
                         static_cast<int>((static_cast<float>(viewport.y + y) + 0.5f) * m_pixelScale), 1, 1};
    if (SDL_RenderReadPixels(m_renderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) {
        Log::Warning("pixel not read: %s", SDL_GetError());
    }
    // The read switched the target to the window, so the painter applies its own target state
    // again before drawing goes on.
    m_painter->ApplyTargetState();
    return FromArgb(argb);
}

bool RenderDevice::SaveScreenshot(const std::string& path) {
    m_painter->Flush();
    SDL_RenderFlush(m_renderer);
    if (!m_window) {
        if (IMG_SavePNG(m_surface, path.c_str()) != 0) {
            Log::Error("screenshot \"%s\" not written: %s", path.c_str(), IMG_GetError());
            return false;
        }
        return true;
    }
    if (!CanReadWindow("screenshot")) return false;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_renderer, &viewport);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outputW, &outputH);
    SDL_Rect area{static_cast<int>(static_cast<float>(viewport.x) * m_pixelScale),
                  static_cast<int>(static_cast<float>(viewport.y) * m_pixelScale), m_layerWidth, m_layerHeight};
    // Rounding can make the area reach past the output: at x = 100 a width of 801 in an output of
    // 900 is cut to 800. The lower bound of 1 keeps the surface size valid.
    area.w = std::max(1, std::min(area.w, outputW - area.x));
    area.h = std::max(1, std::min(area.h, outputH - area.y));
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // A null surface short-circuits the read, so both failures end in the same log line.
    bool ok = shot && SDL_RenderReadPixels(m_renderer, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) Log::Error("screenshot \"%s\" not read back: %s", path.c_str(), SDL_GetError());
    if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
        Log::Error("screenshot \"%s\" not written: %s", path.c_str(), IMG_GetError());
        ok = false;
    }
    if (shot) SDL_FreeSurface(shot);
    m_painter->ApplyTargetState();
    return ok;
}

// m_inFrame is true from BeginFrame until EndFrame starts; outside that span the caller gets a
// warning and no read takes place.
bool RenderDevice::CanReadWindow(const char* what) const {
    if (m_inFrame) return true;
    Log::Warning("%s not read: a window is read between BeginFrame and EndFrame", what);
    return false;
}

PointF RenderDevice::WindowToLogical(PointF windowPoint) const {
    if (!m_window) return windowPoint;
    float x = 0, y = 0;
    // The window point is cut to whole pixels before the conversion, so 10.7 is treated as 10.
    SDL_RenderWindowToLogical(m_renderer, static_cast<int>(windowPoint.x), static_cast<int>(windowPoint.y), &x, &y);
    return {x, y};
}

}  // namespace engine
