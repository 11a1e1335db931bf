/*
 * Holds template documents by name and turns layer names into numbers through a replaceable
 * function. The one-argument constructor delegates to the other, supplying the physics layer table
 * as that function.
 */
#include "engine/scene/SceneLoadContext.hpp"

#include "engine/physics/PhysicsLayers.hpp"

namespace engine {

bool TemplateLibrary::Add(const std::string& name, nlohmann::json document) {
    return m_documents.emplace(name, std::move(document)).second;
}

const nlohmann::json* TemplateLibrary::Find(const std::string& name) const {
    auto it = m_documents.find(name);
    // Points into the map's own node, so adding further templates does not invalidate it.
    return it == m_documents.end() ? nullptr : &it->second;
}

SceneLoadContext::SceneLoadContext(const ComponentRegistry& registry)
    : SceneLoadContext(registry, [](std::string_view name) -> std::optional<int> {
          const int layer = PhysicsLayers::NameToLayer(name);
          // Only negative numbers mean an unknown name; layer 0 is a valid result.
          return layer < 0 ? std::nullopt : std::optional<int>(layer);
      }, PhysicsLayers::NameList()) {}

SceneLoadContext::SceneLoadContext(const ComponentRegistry& registry, LayerNames layers, std::string known)
    : m_registry(&registry), m_layers(std::move(layers)), m_knownLayers(std::move(known)) {}

std::optional<int> SceneLoadContext::Layer(std::string_view name) const {
    // An empty function finds no layer, where calling it would throw.
    return m_layers ? m_layers(name) : std::nullopt;
}

}  // namespace engine
