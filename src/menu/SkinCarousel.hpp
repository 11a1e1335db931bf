#pragma once
#include <optional>
#include <vector>

#include "core/StoreConfig.hpp"

namespace velspan {

// One position of the skin carousel: a store catalogue entry of any kind.
struct CarouselEntry {
    enum class Kind { Premium, Coin, Rescue };
    Kind kind = Kind::Premium;
    int skin = 0;
    PremiumSkinConfig premium;
    CoinSkinConfig coin;
    RescueSkinConfig rescue;

    bool operator==(const CarouselEntry&) const = default;
};

// The carousel's order, pure: the locked skins, then the worn skin's slot (empty when no entry
// holds the worn skin), then the unlocked skins; premium, coin, then rescue entries, each in
// catalogue order. Of several entries of the worn skin the last one is kept.
struct SkinCarousel {
    std::vector<std::optional<CarouselEntry>> entries;
    int index = 0;  // the worn skin's position, or 0

    static SkinCarousel Build(const StoreConfig& config, const std::vector<int>& unlocked, int worn);
    /// The first position whose entry wears @p skin; 0 when none (the empty slot matches nothing).
    int IndexOf(int skin) const;
    int Left(int from) const;
    int Right(int from) const;
};

}  // namespace velspan
