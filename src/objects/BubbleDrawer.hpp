#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The thought bubble (kind "bubble"): "animation" puffs up three dots, then the bubble with
// what the ball thinks of (the "think" attachment: "star", "heart" or "home").
class BubbleDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
