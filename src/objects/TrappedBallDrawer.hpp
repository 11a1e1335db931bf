#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// A little ball trapped in a bubble (kind "trapped-ball"), coloured by its "color"
// attachment: "help" waves for rescue, "hit" pops the bubble.
class TrappedBallDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
