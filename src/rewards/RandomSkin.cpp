/*
 * Filters a catalogue list against two exclusion lists by linear search and draws one index from
 * what is left.
 */
#include "rewards/RandomSkin.hpp"

#include <algorithm>

#include "engine/random/Random.hpp"

namespace velspan {

std::vector<int> RandomSkin::ReservedSkins() {
    std::vector<int> ids;
    for (int id = FIRST_RESERVED; id <= LAST_RESERVED; ++id) ids.push_back(id);
    return ids;
}

std::optional<int> RandomSkin::Pick(const std::vector<int>& skins, const std::vector<int>& owned,
                                    const std::vector<int>& leftOut) {
    if (skins.empty()) return std::nullopt;
    auto listed = [](const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); };
    std::vector<int> kept;
    for (int skin : skins)
        if (!listed(owned, skin) && !listed(leftOut, skin)) kept.push_back(skin);
    // Reached when each skin is excluded, so the result can be one that is owned or left out.
    if (kept.empty()) return skins.front();
    // Range includes both ends, hence the - 1: three kept skins give index 0, 1 or 2.
    const int index = engine::Random::Current().Range(0, static_cast<int>(kept.size()) - 1);
    return kept[static_cast<size_t>(index)];
}

}  // namespace velspan
