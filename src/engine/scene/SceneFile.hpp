#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/scene/SceneLoadContext.hpp"

namespace engine {

class Scene;

// A scene or template file: a tree of objects in JSON.
//   {"objects": [{"id": 1, "name": "Ball", "tag": "Player", "layer": "Ball", "active": true,
//                 "transform": {"position": [0, 1], "rotation": 0, "scale": [1, 1]},
//                 "components": [{"type": "Player", "enabled": true, "fields": {"m_target": {"ref": 2}}}],
//                 "children": [...]},
//                {"instance": "star", "id": 3, "name": "Star 1", "transform": {...},
//                 "overrides": {"ObjectStar": {"playerType": 1}}}]}
// Ids are local to the file; {"ref": id} fields point at objects of the same file. "instance"
// places another template file, resolved before building (the packer does it once for all). A
// layer is a number or a name of the context's layers. Component types, layer names and templates
// come from a SceneLoadContext: the game, the packer and tests pass their runtime's SceneContext().
class SceneFile {
public:
    // Parses text; errors name the file. The name is the file stem.
    static std::optional<SceneFile> Parse(std::string_view text, std::string fileName,
                                          std::vector<std::string>& errors);
    static std::optional<SceneFile> FromJson(nlohmann::json document, std::string fileName,
                                             std::vector<std::string>& errors);

    const std::string& FileName() const { return m_fileName; }
    const nlohmann::json& Document() const { return m_document; }

    // Replaces every "instance" by a copy of the context's template of that name, with fresh ids;
    // false on a missing or recursive template.
    bool ExpandInstances(const SceneLoadContext& context, std::vector<std::string>& errors);

    // Builds the file's top objects as detached trees. With any error (unknown component type or
    // layer, field of the wrong type, dangling reference) nothing is returned and errors says why.
    std::vector<std::unique_ptr<Object>> BuildDetached(const SceneLoadContext& context,
                                                       std::vector<std::string>& errors) const;
    // Builds into a scene (under parent, when given); logs and builds nothing on error.
    bool BuildInto(Scene& scene, Object* parent, const SceneLoadContext& context,
                   std::vector<Object*>* built = nullptr) const;

private:
    std::string m_fileName;
    nlohmann::json m_document;
};

// Deep copy of an object tree through the registry's field tables. References into the copied
// tree point into the copy; references to objects outside it stay as they were.
std::unique_ptr<Object> CloneTree(const Object& source, const ComponentRegistry& registry,
                                  std::vector<std::string>* errors = nullptr);

}  // namespace engine
