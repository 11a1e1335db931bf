#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// A ball's home (kind "home"): a cottage whose arched door opens onto a swirling portal.
// The default skin's "color" attachment ("red" or "blue") picks the owner's colour.
// Animations: "close" (shut), "open" (opening), "open2" (open, portal turning), "close2"
// (closing). The origin is the middle of the doorstep.
class HomeDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
