#pragma once
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType face opened at one pixel size (and outline thickness, for outlined text).
class Font {
public:
    // Null, with a log line, when the file cannot be opened.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize, int outline);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return m_pixelSize; }
    int Outline() const { return m_outline; }
    int Height() const;    // pixels from the top of the tallest glyph to the bottom of the lowest
    int LineSkip() const;  // pixels from one baseline to the next
    int MeasureWidth(std::string_view text) const;
    // The text in white on transparent (the caller tints it); the caller frees the surface.
    // Null for empty text.
    SDL_Surface* RenderWhite(std::string_view text) const;

private:
    Font(TTF_Font* font, int pixelSize, int outline) : m_font(font), m_pixelSize(pixelSize), m_outline(outline) {}

    TTF_Font* m_font;
    int m_pixelSize;
    int m_outline;
};

}  // namespace engine
