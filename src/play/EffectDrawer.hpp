#pragma once
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// One-shot effects (kind "effect"), played once and gone by their end. The default skin's
// "effect" attachment names the effect: "dead" (a ball popping), "jump" (landing dust),
// "try-skin" (a trial skin's sparkle), "active" (taking control), "star", "coin", "key"
// (pickup bursts), "monster-dead" (a monster's poof), "point", "hud-key", "treasure-key" (the
// HUD's flashes). A "color" attachment tints those that take one ("red", "blue", "gold").
class EffectDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;
};

}  // namespace velspan
