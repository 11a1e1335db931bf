/*
 * Resets process-wide game state by running the area registrations with null registries, just to
 * collect resets and grants.
 */
#include "app/GameStatics.hpp"

#include <vector>

#include "app/GameAreas.hpp"
#include "core/AdsGrants.hpp"
#include "core/GameRegistry.hpp"

namespace velspan {

void ResetGameStatics() {
    std::vector<GameRegistry::ResetFunction> resets;
    AdsGrants& grants = AdsGrants::Table();
    grants.Clear();
    GameRegistry areas(nullptr, nullptr);
    areas.CollectResets(&resets);
    areas.CollectGrants(&grants);
    RegisterGameAreas(areas);
    // Runs once RegisterGameAreas has returned.
    for (const auto& reset : resets) reset();
}

}  // namespace velspan
