#include "FuzzGame.hpp"

#include <optional>
#include <string>

#include "app/ComponentRegistration.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFile.hpp"

namespace fuzz {

const engine::ComponentRegistry& GameRegistry() {
    static engine::Runtime* runtime = [] {
        auto* made = new engine::Runtime();  // lives as long as the process, as the registry's users do
        velspan::RegisterAllComponents(made->Registry());
        engine::SceneFile::SetLayerResolver([](const std::string& name) -> std::optional<int> {
            const int layer = engine::PhysicsLayers::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        });
        return made;
    }();
    return runtime->Registry();
}

}  // namespace fuzz
