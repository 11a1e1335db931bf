#include "core/GameExtension.hpp"

#include <string>

#include "engine/log/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/skeleton/SkeletonState.hpp"
#include "engine/skeleton/Skin.hpp"

namespace velspan {

void GameExtension::SetSkin(engine::SkeletonGraphic* skeleton, std::string_view skinName) {
    if (!skeleton) {
        engine::Log::Warning("SetSkin: no interface skeleton to dress in \"%.*s\"", int(skinName.size()), skinName.data());
        return;
    }
    Dress(skeleton->GetState(), skinName, "interface skeleton");
}

void GameExtension::SetSkin(engine::SkeletonAnimation* skeleton, std::string_view skinName) {
    if (!skeleton) {
        engine::Log::Warning("SetSkin: no world skeleton to dress in \"%.*s\"", int(skinName.size()), skinName.data());
        return;
    }
    Dress(skeleton->GetState(), skinName, "world skeleton");
}

void GameExtension::Dress(engine::SkeletonState& state, std::string_view skinName, const char* what) {
    const engine::Skin* source = state.FindSkin(skinName);
    if (!source) {
        const std::string data = state.GetData() ? state.GetData()->GetName() : std::string("(no data)");
        engine::Log::Warning("SetSkin: %s %s has no skin \"%.*s\"; its skin stays", what, data.c_str(),
                             int(skinName.size()), skinName.data());
        return;
    }
    engine::Skin skin(NEW_SKIN_NAME);
    skin.AddSkin(*source);
    // Wearing a skin re-resolves every slot from the setup (default skin) up, and the pose is
    // read from the running track when drawn, so the new look shows at once in the current pose.
    state.SetSkin(std::move(skin));
}

}  // namespace velspan
