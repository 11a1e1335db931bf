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

// The treasure's gift covers (kind "cover"): "idle" wobbles, "open" unwraps it once.
class CoverDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

// The free pickups' icon (kind "pickup"): skins "heart", "coin" and "magnet" through the
// "icon" attachment; "idle" bobs and shines.
class PickupDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

// The frame behind the try-skin pickup's previews (kind "try-frame"): "Try-form" shows the
// watch-a-video badge, "Free-form" the free gift badge.
class TryFrameDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
