/*
 * Brings a skeleton state to its starting point from a component's settings, looking the data up
 * in the currently bound library.
 */
#include "engine/skeleton/SkeletonSetup.hpp"

#include "engine/log/Log.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonState.hpp"

namespace engine {

void SetUpSkeleton(SkeletonState& state, const SkeletonSettings& settings, std::string_view owner) {
    std::shared_ptr<const SkeletonData> data;
    if (SkeletonDataLibrary* library = SkeletonDataLibrary::Current()) data = library->Find(settings.dataName);
    if (!data) {
        Log::Error("%.*s: no skeleton data named \"%.*s\"%s; it draws nothing", static_cast<int>(owner.size()), owner.data(),
                   static_cast<int>(settings.dataName.size()), settings.dataName.data(),
                   SkeletonDataLibrary::Current() ? "" : " (no skeleton library bound)");
    }
    // Done even when data is null, so an earlier skeleton is cleared. It must precede the skin and
    // animation, which SetData resets.
    state.SetData(std::move(data));
    state.SetTimeScale(settings.timeScale);
    // Asks the state, because the local pointer was emptied by the move above.
    if (!state.GetData()) return;
    if (!settings.initialSkin.empty()) state.SetSkin(settings.initialSkin);
    if (!settings.initialAnimation.empty()) state.SetAnimation(0, settings.initialAnimation, settings.loop);
}

}  // namespace engine
