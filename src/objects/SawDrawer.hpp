#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The saw blade (kind "saw"): a toothed steel disc that spins all the time its loop plays.
class SawDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
