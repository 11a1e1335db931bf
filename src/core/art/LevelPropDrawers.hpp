#pragma once
#include <memory>

#include "core/art/BallLook.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// The cloud platform (kind "cloud"): "idle" floats, "hit" squishes under a ball, "off" puffs
// away, "on" comes back.
class CloudDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

// The laser receiver (kind "receiver"): "open" lights its crystal, "close" dims it.
class ReceiverDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

// The spring (kind "spring"), origin at its foot: "animation" is one bounce.
class SpringDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

// The thought bubble (kind "bubble"): "animation" puffs up three dots, then the bubble with
// what the ball thinks of (the "think" attachment: "star", "heart" or "home").
class BubbleDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

// A little ball trapped in a bubble (kind "trapped-ball"), coloured by its "color"
// attachment: "help" waves for rescue, "hit" pops the bubble.
class TrappedBallDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
