#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The crest of a pool (kind "water"), its skin the colour ("red", "blue", "black"): a rippling
// bright line with glints along the 3-wide surface, drawn just under the surface so ice covers it.
class WaterDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
