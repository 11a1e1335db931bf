/*
 * Caches fonts under their clamped weight, size and outline, and owns them, so callers of Get
 * receive borrowed pointers.
 */
#include "engine/render/FontLibrary.hpp"

#include <algorithm>

namespace engine {

FontLibrary::FontLibrary() : m_regularFile(DEFAULT_REGULAR_FILE), m_boldFile(DEFAULT_BOLD_FILE) {}

void FontLibrary::SetFontFiles(const std::string& regularFile, const std::string& boldFile) {
    m_regularFile = regularFile;
    m_boldFile = boldFile;
    // Pointers handed out by Get dangle after this. Stored failures go too, so the new files get a
    // fresh try.
    m_fonts.clear();
}

Font* FontLibrary::Get(bool bold, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    outline = std::clamp(outline, 0, MAX_OUTLINE);
    auto key = std::make_tuple(bold, pixelSize, outline);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second.get();
    // A failure is stored too, so a missing file is reported once rather than every frame.
    const std::string& file = bold ? m_boldFile : m_regularFile;
    // One failure blocks the whole weight: after bold 24 fails, bold 32 stores null without trying
    // the file again.
    const bool failedBefore = std::any_of(m_fonts.begin(), m_fonts.end(), [bold](const auto& entry) {
        return std::get<0>(entry.first) == bold && !entry.second;
    });
    std::unique_ptr<Font> font = failedBefore ? nullptr : Font::Open(file, pixelSize, outline);
    return m_fonts.emplace(key, std::move(font)).first->second.get();
}

}  // namespace engine
