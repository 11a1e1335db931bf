#pragma once
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Field.hpp"

namespace velspan {

// Entries of the store catalogue. `skin` is an id of the skin catalogue; `coin_ads` is the amount
// shown on the entry's watch-ad button; the entry `id` and `isHot` are carried but read by nothing.
struct PremiumSkinConfig {
    int id = 0;
    int skin = 0;
    int coin_ads = 0;
    bool isHot = false;

    static constexpr auto Fields() {
        using R = PremiumSkinConfig;
        return std::tuple{engine::Field{"id", &R::id}, engine::Field{"skin", &R::skin},
                          engine::Field{"coin_ads", &R::coin_ads}, engine::Field{"isHot", &R::isHot}};
    }
    bool operator==(const PremiumSkinConfig&) const = default;
};

struct CoinSkinConfig {
    int id = 0;
    int price = 0;  // coins
    int skin = 0;
    int coin_ads = 0;

    static constexpr auto Fields() {
        using R = CoinSkinConfig;
        return std::tuple{engine::Field{"id", &R::id}, engine::Field{"price", &R::price},
                          engine::Field{"skin", &R::skin}, engine::Field{"coin_ads", &R::coin_ads}};
    }
    bool operator==(const CoinSkinConfig&) const = default;
};

struct RescueSkinConfig {
    int id = 0;
    int skin = 0;
    int level = 0;  // stored "map-level" at which the skin becomes free: the completed level's index
    int coin_ads = 0;

    static constexpr auto Fields() {
        using R = RescueSkinConfig;
        return std::tuple{engine::Field{"id", &R::id}, engine::Field{"skin", &R::skin},
                          engine::Field{"level", &R::level}, engine::Field{"coin_ads", &R::coin_ads}};
    }
    bool operator==(const RescueSkinConfig&) const = default;
};

// Declared with the catalogue records; nothing creates or reads them.
struct BoostDamageItem {
    int price = 0;
    int ratio = 0;
    bool active = false;
};
struct BoostHealthItem {
    int price = 0;
    int ratio = 0;
    bool active = false;
};

// The store catalogue: {"premium_skins": [...], "coin_skins": [...], "rescue_skins": [...]},
// each list in catalogue order. Kept as text by the model and parsed wherever it is used.
struct StoreConfig {
    std::vector<PremiumSkinConfig> premium_skins;
    std::vector<CoinSkinConfig> coin_skins;
    std::vector<RescueSkinConfig> rescue_skins;

    /// Reads the catalogue text. Bad text gives empty lists, a bad entry is skipped and a bad
    /// member keeps its default, each with a log line.
    static StoreConfig Parse(std::string_view text);
};

}  // namespace velspan
