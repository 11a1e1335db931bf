#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.hpp"
#include "engine/render/PointF.hpp"
#include "engine/render/RenderSystem.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Painter;

// Owns the drawing target: a resizable window with an accelerated renderer, or, headless, SDL's
// software renderer drawing into a surface in memory. Either way callers draw at a fixed logical
// size; a window scales it without distortion and letterboxes the rest in black.
// Textures and fonts made for a device must not be used with another one.
class RenderDevice {
public:
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height);
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Clears the logical area to clearColor and resets the painter (transform, clip, blend).
    void BeginFrame(const Color& clearColor);
    // Draws what the painter still holds and shows the frame (a window presents it).
    void EndFrame();

    // PNG of the logical area (at the window's pixel size when windowed). False, logged, on
    // failure. A window's buffer is undefined once presented, so windowed this reads the frame
    // being drawn and must come before EndFrame; headless it works at any time.
    bool SaveScreenshot(const std::string& path);
    // Colour at a logical pixel, for tests, with the same timing rule; transparent black outside
    // the target.
    Color ReadPixel(int x, int y);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsHeadless() const { return m_window == nullptr; }
    bool IsSoftware() const { return m_software; }
    // Target pixels per logical unit (1 headless; the letterbox scale in a window).
    float PixelScale() const { return m_pixelScale; }
    // Window pixel (as in window events) to logical coordinates; identity headless. SDL already
    // rewrites mouse event coordinates this way while a logical size is set.
    PointF WindowToLogical(PointF windowPoint) const;
    std::uint64_t FrameIndex() const { return m_frame; }

    Painter& GetPainter() { return *m_painter; }
    SDL_Renderer* GetSdlRenderer() const { return m_renderer; }
    SDL_Window* GetSdlWindow() const { return m_window; }

    // Whether the renderer accepts composed blend modes (masks then composite on the GPU;
    // otherwise, as in the software renderer, they composite on the CPU).
    bool HasCustomBlend() const { return m_customBlend; }
    // Offscreen render target number slot, the size of the logical area in target pixels,
    // remade when the window's scale changes. Null when the renderer cannot make one.
    SDL_Texture* GetLayer(std::size_t slot);
    // A streaming texture of the same size, for composites done on the CPU.
    SDL_Texture* GetScratch();
    // One white texel. SDL's software renderer blends textured triangles with exact alpha and
    // without a temporary surface each, so blended colour goes through it there.
    SDL_Texture* GetWhiteTexel() const { return m_white; }
    int LayerPixelWidth() const { return m_layerWidth; }
    int LayerPixelHeight() const { return m_layerHeight; }
    // Cleared whenever textures made for this device must no longer be destroyed through it.
    std::weak_ptr<void> AliveToken() const { return m_alive; }

private:
    RenderDevice() = default;
    bool Setup();
    void UpdateScale();
    void DropLayers();
    bool CanReadWindow(const char* what) const;

    RenderSystem m_system;  // first member: outlives everything below
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_videoStarted = false;
    bool m_inFrame = false;
    bool m_software = false;
    bool m_customBlend = false;
    int m_width = 0;
    int m_height = 0;
    float m_pixelScale = 1.0f;
    int m_layerWidth = 0;
    int m_layerHeight = 0;
    std::vector<SDL_Texture*> m_layers;
    SDL_Texture* m_scratch = nullptr;
    SDL_Texture* m_white = nullptr;
    std::uint64_t m_frame = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::unique_ptr<Painter> m_painter;
};

}  // namespace engine
