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
    ReadCatalogueList(doc, CATALOGUE, "premium_skins", config.premium_skins,
                      [](const engine::Json& entry, PremiumSkinConfig& e, const std::string& where) {
                          engine::ReadField(entry, "id", e.id, where);
                          engine::ReadField(entry, "skin", e.skin, where);
                          engine::ReadField(entry, "coin_ads", e.coin_ads, where);
                          engine::ReadField(entry, "isHot", e.isHot, where);
                      });
    ReadCatalogueList(doc, CATALOGUE, "coin_skins", config.coin_skins,
                      [](const engine::Json& entry, CoinSkinConfig& e, const std::string& where) {
                          engine::ReadField(entry, "id", e.id, where);
                          engine::ReadField(entry, "price", e.price, where);
                          engine::ReadField(entry, "skin", e.skin, where);
                          engine::ReadField(entry, "coin_ads", e.coin_ads, where);
                      });
    ReadCatalogueList(doc, CATALOGUE, "rescue_skins", config.rescue_skins,
                      [](const engine::Json& entry, RescueSkinConfig& e, const std::string& where) {
                          engine::ReadField(entry, "id", e.id, where);
                          engine::ReadField(entry, "skin", e.skin, where);
                          engine::ReadField(entry, "level", e.level, where);
                          engine::ReadField(entry, "coin_ads", e.coin_ads, where);
                      });
    return config;
}

}  // namespace velspan
