#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The treasure's gift covers (kind "cover"): "idle" wobbles, "open" unwraps it once.
class CoverDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
