#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The spring (kind "spring"), origin at its foot: "animation" is one bounce.
class SpringDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
