/*
 * Wraps one SDL_ttf font handle, from opening through measuring and rendering to closing. The
 * library must be initialised before Open, and a Font is built only around a handle that opened,
 * so the other methods use it without a null check.
 */
#include "engine/render/Font.hpp"

#include <SDL2/SDL_ttf.h>

#include "engine/log/Log.hpp"

namespace engine {

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize, int outline) {
    if (!TTF_WasInit()) {
        Log::Error("font \"%s\" not opened: text support is not running", path.c_str());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("font \"%s\" not opened: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    return std::unique_ptr<Font>(new Font(font, pixelSize, outline));
}

Font::~Font() {
    // Once the library has shut down, closing would reach into freed state; the handle is let go.
    if (TTF_WasInit()) TTF_CloseFont(m_font);
}

int Font::Height() const { return TTF_FontHeight(m_font); }
int Font::LineSkip() const { return TTF_FontLineSkip(m_font); }

int Font::MeasureWidth(std::string_view text) const {
    if (text.empty()) return 0;
    int width = 0, height = 0;
    // The view may not end in a null character, which SDL_ttf needs, hence the string copy. A
    // failed measurement counts as width 0.
    if (TTF_SizeUTF8(m_font, std::string(text).c_str(), &width, &height) != 0) return 0;
    return width;
}

SDL_Surface* Font::RenderWhite(std::string_view text) const {
    if (text.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(m_font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    // Callers must handle null here as well as for empty text.
    if (!surface) Log::Warning("text not rendered: %s", TTF_GetError());
    return surface;
}

}  // namespace engine
