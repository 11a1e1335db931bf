#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The mace head (kind "mace"): a spiked iron ball with a scowl, eyes darting while it waits.
class MaceDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
