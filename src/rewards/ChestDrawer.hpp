#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The chests (kind "chest"): the in-level chest and the lucky wheel's spin chests. Skins
// "bronzen", "sliver", "gold" and "special" dress it through their "metal" attachment.
// Animations: "idle", "ready" (can be opened), "open" (opening once), "open_loop" (open).
class ChestDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
