#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The hot pillar (kind "pillar"): a stone column glowing from inside, its cracks pulsing and
// embers rising off its top.
class PillarDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
