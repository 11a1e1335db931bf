#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The frame behind the try-skin pickup's previews (kind "try-frame"): "Try-form" shows the
// watch-a-video badge, "Free-form" the free gift badge.
class TryFrameDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
