#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// A laser projector (kind "projector"), its skin the beam colour ("red", "blue", "green"):
// a metal housing with a lens that glows and pulses.
class ProjectorDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
