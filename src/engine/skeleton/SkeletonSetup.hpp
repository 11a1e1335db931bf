#pragma once
#include <string>
#include <string_view>

namespace engine {

class SkeletonState;

// The data fields both skeleton components build their state from.
struct SkeletonSettings {
    std::string_view dataName;
    std::string_view initialSkin;
    std::string_view initialAnimation;
    bool loop = false;
    float timeScale = 1;
};

// Gives state the named data from the current library, the initial skin and the initial
// animation on track 0. Missing data is logged (naming owner) and leaves the state empty, so the
// skeleton draws nothing and plays nothing.
void SetUpSkeleton(SkeletonState& state, const SkeletonSettings& settings, std::string_view owner);

}  // namespace engine
