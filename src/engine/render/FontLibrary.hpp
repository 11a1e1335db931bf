#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Font.hpp"

namespace engine {

// Fonts by weight, pixel size and outline, opened on first use and kept. A file that cannot be
// opened is logged once and gives null from then on.
class FontLibrary {
public:
    static constexpr const char* DEFAULT_REGULAR_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DEFAULT_BOLD_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int MAX_PIXEL_SIZE = 512;
    static constexpr int MAX_OUTLINE = 64;

    FontLibrary();
    // Switches to other font files; fonts already opened are closed.
    void SetFontFiles(const std::string& regularFile, const std::string& boldFile);
    // pixelSize is clamped to 1..MAX_PIXEL_SIZE and outline to 0..MAX_OUTLINE.
    Font* Get(bool bold, int pixelSize, int outline = 0);

private:
    std::string m_regularFile;
    std::string m_boldFile;
    std::map<std::tuple<bool, int, int>, std::unique_ptr<Font>> m_fonts;
};

}  // namespace engine
