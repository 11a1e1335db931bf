/*
 * Sorts the store catalogue into one ring of skins and steps through it. Build fixes the order and
 * takes the starting index from IndexOf; Left and Right only compute a neighbouring position and
 * leave index unchanged.
 */
#include "menu/SkinCarousel.hpp"

#include <algorithm>

namespace velspan {

SkinCarousel SkinCarousel::Build(const StoreConfig& config, const std::vector<int>& unlocked, int worn) {
    std::vector<std::optional<CarouselEntry>> locked, open;
    std::optional<CarouselEntry> current;
    auto place = [&](const CarouselEntry& entry) {
        // Tested before ownership, so the worn skin does not also appear among the unlocked. With
        // catalogue skins 5, 3, 7, unlocked 3 and 7, and 7 worn, the order becomes 5, 7, 3 and
        // index is 1.
        if (entry.skin == worn) current = entry;
        else if (std::find(unlocked.begin(), unlocked.end(), entry.skin) != unlocked.end()) open.push_back(entry);
        else locked.push_back(entry);
    };
    for (const PremiumSkinConfig& p : config.premium_skins) place({CarouselEntry::Kind::Premium, p.skin, p, {}, {}});
    for (const CoinSkinConfig& c : config.coin_skins) place({CarouselEntry::Kind::Coin, c.skin, {}, c, {}});
    for (const RescueSkinConfig& r : config.rescue_skins) place({CarouselEntry::Kind::Rescue, r.skin, {}, {}, r});
    SkinCarousel carousel;
    carousel.entries = std::move(locked);
    // Pushed even when empty, so entries has at least one position.
    carousel.entries.push_back(current);
    carousel.entries.insert(carousel.entries.end(), open.begin(), open.end());
    carousel.index = carousel.IndexOf(worn);
    return carousel;
}

int SkinCarousel::IndexOf(int skin) const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && entries[i]->skin == skin) return static_cast<int>(i);
    return 0;
}

int SkinCarousel::Left(int from) const {
    const int n = static_cast<int>(entries.size());
    if (n == 0) return 0;
    // With 3 entries, 0 wraps to 2, and an outdated 9 is clamped to 2.
    return from - 1 < 0 ? n - 1 : std::min(from - 1, n - 1);
}

int SkinCarousel::Right(int from) const {
    const int n = static_cast<int>(entries.size());
    if (n == 0) return 0;
    return from + 1 >= n ? 0 : std::max(from + 1, 0);
}

}  // namespace velspan
