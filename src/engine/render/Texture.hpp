#pragma once
#include <cstdint>
#include <memory>
#include <span>

struct SDL_Texture;

namespace engine {

class RenderDevice;

// An image on a device, for Painter::DrawTexture. Sampled with linear filtering and straight
// alpha. A texture outliving its device is harmless: it then frees nothing.
class Texture {
public:
    // PNG file contents. Null, with a log line, when the bytes are not a readable image.
    static std::unique_ptr<Texture> FromPng(RenderDevice& device, std::span<const std::uint8_t> bytes);
    // width * height pixels of 4 bytes each, in R, G, B, A order, rows top to bottom.
    static std::unique_ptr<Texture> FromPixels(RenderDevice& device, int width, int height,
                                               std::span<const std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    SDL_Texture* GetSdlTexture() const { return m_texture; }

private:
    Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> deviceAlive);
    static std::unique_ptr<Texture> Create(RenderDevice& device, int width, int height, const void* pixels, int pitch);

    SDL_Texture* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::weak_ptr<void> m_deviceAlive;
};

}  // namespace engine
