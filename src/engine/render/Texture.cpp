/*
 * Turns PNG bytes or raw RGBA pixels into SDL textures that know whether their device still
 * exists. FromPng and FromPixels check and prepare their input, then both hand it to Create, which
 * uploads it and builds the owning object. Each failure that is detected writes a log line and
 * returns null, after releasing whatever was made up to then.
 */
#include "engine/render/Texture.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/log/Log.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {
namespace {

constexpr int MAX_SIDE = 16384;  // pixels; larger images are refused rather than half-made

// Returns null so that a caller can log and leave in one statement.
std::unique_ptr<Texture> Fail(const char* what) {
    Log::Error("texture not made: %s", what);
    return nullptr;
}

}  // namespace

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> deviceAlive)
    : m_texture(texture), m_width(width), m_height(height), m_deviceAlive(std::move(deviceAlive)) {}

Texture::~Texture() {
    // SDL destroys a renderer's textures along with it, so once the device's token has expired the
    // pointer must not be destroyed again.
    if (m_texture && !m_deviceAlive.expired()) SDL_DestroyTexture(m_texture);
}

std::unique_ptr<Texture> Texture::FromPng(RenderDevice& device, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("empty PNG data");
    // The stream reads the caller's bytes in place, so they must stay valid until decoding is
    // done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return Fail(SDL_GetError());
    // The 1 makes SDL_image close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) {
        Log::Error("texture not made: PNG data of %zu bytes unreadable: %s", bytes.size(), IMG_GetError());
        return nullptr;
    }
    // One known layout keeps straight alpha whatever the file stored (palette, grey, RGB).
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the decoded one is freed before the result is
    // checked.
    SDL_FreeSurface(loaded);
    if (!surface) return Fail(SDL_GetError());
    if (surface->w > MAX_SIDE || surface->h > MAX_SIDE) {
        SDL_FreeSurface(surface);
        return Fail("image larger than 16384 pixels a side");
    }
    // The surface's own pitch is passed because its rows may be padded. Create has copied the
    // pixels by the time the surface is freed.
    auto texture = Create(device, surface->w, surface->h, surface->pixels, surface->pitch);
    SDL_FreeSurface(surface);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(RenderDevice& device, int width, int height,
                                             std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        Log::Error("texture not made: size %dx%d out of range", width, height);
        return nullptr;
    }
    // For example, 2x3 pixels need 24 bytes; extra bytes are accepted and ignored.
    const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() < needed) {
        Log::Error("texture not made: %zu bytes for %dx%d pixels (needs %zu)", rgba.size(), width, height, needed);
        return nullptr;
    }
    return Create(device, width, height, rgba.data(), width * 4);
}

std::unique_ptr<Texture> Texture::Create(RenderDevice& device, int width, int height, const void* pixels, int pitch) {
    SDL_Texture* texture = SDL_CreateTexture(device.GetSdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return Fail(SDL_GetError());
    if (SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
        // No Texture owns the handle yet, so it is released by hand.
        SDL_DestroyTexture(texture);
        return Fail(SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<Texture>(new Texture(texture, width, height, device.AliveToken()));
}

}  // namespace engine
