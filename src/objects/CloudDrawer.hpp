#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The cloud platform (kind "cloud"): "idle" floats, "hit" squishes under a ball, "off" puffs
// away, "on" comes back.
class CloudDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
