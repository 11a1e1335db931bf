#pragma once
#include <memory>

#include "ball/art/BallLook.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The red and the blue ball (kind "ball"). The skin's "body" attachment names the look; the
// animation name and time pick the frame.
class BallDrawer : public engine::SkeletonDrawer {
public:
    explicit BallDrawer(std::shared_ptr<const BallLookBook> looks) : m_looks(std::move(looks)) {}
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;

private:
    std::shared_ptr<const BallLookBook> m_looks;
};

}  // namespace velspan
