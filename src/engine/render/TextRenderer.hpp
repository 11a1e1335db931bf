#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.hpp"
#include "engine/render/PointF.hpp"
#include "engine/render/RichText.hpp"
#include "engine/render/TextStyle.hpp"

struct SDL_Texture;

namespace engine {

class Painter;
class RenderDevice;

// Lays out and draws text runs for the Painter. Each stretch of text becomes a white image at the
// pixel size it covers on the target (so scaled text stays sharp), tinted when drawn, and is kept
// while it goes on being drawn: a label redrawn every frame costs one lookup.
class TextRenderer {
public:
    static constexpr std::uint64_t KEEP_FRAMES = 120;  // frames an unused text image is kept

    explicit TextRenderer(RenderDevice& device);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Size of the laid-out block in the caller's units at the style's size.
    SizeF Measure(const std::vector<TextRun>& runs, const TextStyle& style);
    void Draw(Painter& painter, const std::vector<TextRun>& runs, PointF anchor, const TextStyle& style);
    // Frees text images not drawn for KEEP_FRAMES frames.
    void EndFrame(std::uint64_t frame);

    FontLibrary& GetFonts() { return m_fonts; }
    std::size_t CachedImageCount() const { return m_images.size(); }

private:
    struct Segment {
        std::string text;
        Color color;
        int x = 0;  // pixels from the start of its line
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
    };
    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    void Layout(const std::vector<TextRun>& runs, const Font& font, std::vector<Line>& lines) const;
    const Image* GetImage(const std::string& text, bool bold, int pixelSize, int outline);

    RenderDevice& m_device;
    FontLibrary m_fonts;
    std::unordered_map<std::string, Image> m_images;
    std::vector<Line> m_lines;
};

}  // namespace engine
