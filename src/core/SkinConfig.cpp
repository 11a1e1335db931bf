#include "core/SkinConfig.hpp"

#include "core/CatalogueReader.hpp"

namespace velspan {

namespace {
constexpr const char* CATALOGUE = "skin catalogue";
}

const SkinInfo& SkinConfig::GetSkin(int id) const {
    for (const SkinInfo& skin : skins) {
        if (skin.id == id) return skin;
    }
    static const SkinInfo none;
    return skins.empty() ? none : skins.front();
}

SkinConfig SkinConfig::Parse(std::string_view text) {
    SkinConfig config;
    engine::Json doc;
    if (ReadCatalogueDocument(text, CATALOGUE, doc)) {
        ReadCatalogueList(doc, CATALOGUE, "skins", config.skins);
    }
    // Every lookup falls back to the first skin, so an empty catalogue is worth a line of its own.
    if (config.skins.empty()) engine::Log::Error("%s: holds no skins; the balls keep their default look", CATALOGUE);
    return config;
}

}  // namespace velspan
