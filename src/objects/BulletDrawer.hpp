#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The monsters' shots (kind "bullet"): "bullet" is the flying fireball, "fx_enemi" its burst.
// The default skin's "dir" attachment says where the tail trails: "side" (shots flying toward
// -x) or "down" (bombs falling, tail up).
class BulletDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
