#pragma once
#include <optional>
#include <vector>

namespace velspan {

// The random skin rewards draw: among the skins of one catalogue list (in catalogue order) that
// pass the reward's filter, one drawn uniformly from engine::Random::Current(); with none passing,
// the list's first skin. An empty list has no skin to give: none, and the caller grants nothing.
class RandomSkin {
public:
    RandomSkin() = delete;

    // Skin ids 24 to 38, kept for the spin chests.
    static constexpr int FIRST_RESERVED = 24;
    static constexpr int LAST_RESERVED = 38;
    static std::vector<int> ReservedSkins();

    /// @param skins   the list's skin ids in catalogue order
    /// @param owned   the player's owned skins
    /// @param leftOut skins that never pass (the reserved ids, for the rewards that keep them out)
    static std::optional<int> Pick(const std::vector<int>& skins, const std::vector<int>& owned,
                                   const std::vector<int>& leftOut);
};

}  // namespace velspan
