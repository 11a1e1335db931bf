#include "FuzzGame.hpp"

#include "app/ComponentRegistration.hpp"
#include "engine/scene/Runtime.hpp"

namespace fuzz {
namespace {

engine::Runtime& GameRuntime() {
    // Lives as long as the process, as the registry's users do.
    static engine::Runtime* runtime = [] {
        auto* made = new engine::Runtime();
        velspan::RegisterAllComponents(made->Registry());
        return made;
    }();
    return *runtime;
}

}  // namespace

const engine::ComponentRegistry& GameRegistry() { return GameRuntime().Registry(); }
const engine::SceneLoadContext& GameSceneContext() { return GameRuntime().SceneContext(); }

}  // namespace fuzz
