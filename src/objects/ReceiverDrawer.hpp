#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The laser receiver (kind "receiver"): "open" lights its crystal, "close" dims it.
class ReceiverDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
