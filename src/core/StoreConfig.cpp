/*
 * Parses the catalogue text into one document, then fills three lists from it, each under its own
 * key, so a bad document returns before a list is touched.
 */
#include "core/StoreConfig.hpp"

#include <string>

#include "core/CatalogueReader.hpp"

namespace velspan {

namespace {
constexpr const char* CATALOGUE = "store catalogue";
}

StoreConfig StoreConfig::Parse(std::string_view text) {
    StoreConfig config;
    engine::Json doc;
    if (!ReadCatalogueDocument(text, CATALOGUE, doc)) return config;
    ReadCatalogueList(doc, CATALOGUE, "premium_skins", config.premium_skins);
    ReadCatalogueList(doc, CATALOGUE, "coin_skins", config.coin_skins);
    ReadCatalogueList(doc, CATALOGUE, "rescue_skins", config.rescue_skins);
    return config;
}

}  // namespace velspan
