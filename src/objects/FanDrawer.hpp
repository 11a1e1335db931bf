#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The fan (kind "fan"): a housing with blades turning under the wind column, and gusts rising.
class FanDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
