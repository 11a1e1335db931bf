#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

// The templates that "instance" entries place, by name (a template file's stem, exact).
class TemplateLibrary {
public:
    // False, adding nothing, when the name is taken.
    bool Add(const std::string& name, nlohmann::json document);
    // The template's document as written; nullptr when there is none of that name.
    const nlohmann::json* Find(const std::string& name) const;
    std::size_t Size() const { return m_documents.size(); }

private:
    std::map<std::string, nlohmann::json, std::less<>> m_documents;
};

// Everything loading a scene file turns names into: component types, physics layer names and the
// templates that instances place. The game, the packer and the tests all load through the one a
// runtime owns (Runtime::SceneContext), so a file that passes the packer builds in the game.
class SceneLoadContext {
public:
    using LayerNames = std::function<std::optional<int>(std::string_view name)>;

    // Layer names are those of the physics layer table (PhysicsLayers).
    explicit SceneLoadContext(const ComponentRegistry& registry);
    // Other layer names; known lists them in errors ("" lists nothing).
    SceneLoadContext(const ComponentRegistry& registry, LayerNames layers, std::string known);
    SceneLoadContext(const SceneLoadContext&) = delete;
    SceneLoadContext& operator=(const SceneLoadContext&) = delete;

    const ComponentRegistry& Registry() const { return *m_registry; }
    TemplateLibrary& Templates() { return m_templates; }
    const TemplateLibrary& Templates() const { return m_templates; }
    // The layer number of a name; none when no layer has that name.
    std::optional<int> Layer(std::string_view name) const;
    // The layer names, for error messages; may be empty.
    const std::string& KnownLayers() const { return m_knownLayers; }

private:
    const ComponentRegistry* m_registry;
    LayerNames m_layers;
    std::string m_knownLayers;
    TemplateLibrary m_templates;
};

}  // namespace engine
