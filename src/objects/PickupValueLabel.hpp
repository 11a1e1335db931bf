#pragma once
#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/Math.hpp"
#include "engine/scene/Object.hpp"

namespace velspan {

// Shows "+value" on a pickup's label, fading it while it rises from fromY, then hides the label and removes
// the pickup. Without a label the pickup goes at once. placeAt, when given, moves the label there first.
void ShowPickupValue(engine::Object& pickup, engine::WorldLabel* label, int value, float fromY, float rise,
                     float seconds, const engine::Vector3* placeAt = nullptr);

}  // namespace velspan
