#pragma once
#include <string_view>

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonState;
}  // namespace engine

namespace velspan {

// Dressing a skeleton in a named skin of its data, for interface skeletons (menu balls, store
// cells) and world skeletons (the balls, skin pickups).
class GameExtension {
public:
    GameExtension() = delete;

    /// Copies every attachment of the data's skin skinName into a new skin "new-skin" and wears
    /// it. The animation playing goes on from where it was, now drawn in the new skin. A skin
    /// name the data lacks, or no skeleton, is logged and leaves the skeleton as it was.
    static void SetSkin(engine::SkeletonGraphic* skeleton, std::string_view skinName);
    static void SetSkin(engine::SkeletonAnimation* skeleton, std::string_view skinName);

    static constexpr const char* NEW_SKIN_NAME = "new-skin";

private:
    static void Dress(engine::SkeletonState& state, std::string_view skinName, const char* what);
};

}  // namespace velspan
