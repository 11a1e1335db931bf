#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The free pickups' icon (kind "pickup"): skins "heart", "coin" and "magnet" through the
// "icon" attachment; "idle" bobs and shines.
class PickupDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
