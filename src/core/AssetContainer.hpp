#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SceneFile.hpp"

namespace engine {
class Runtime;
}

namespace velspan {

// An asset container loaded from memory: scene files and object templates, each a scene file
// (engine::SceneFile) with its template instances already resolved by the packer.
//
// Format: the payload bytes are one UTF-8 JSON document
//   {"scenes": ["scenes/Main.json"],
//    "files":  {"scenes/Main.json": {"objects": [...]}, "levels/level-7.json": {"objects": [...]}}}
// - "scenes" lists, in order, the paths of the files that are scenes; each must be a key of "files".
// - "files" maps a path (folders with "/", ending in ".json") to a scene file document.
// - Every file is named by its path's file stem ("levels/level-7.json" gives "level-7"); names are
//   unique in a container and looked up exactly, case included. The container's scene is the
//   first listed scene; a container may list none (the level templates).
// Decrypted payloads are not authenticated, so Load treats them as untrusted input.
class AssetContainer {
public:
    // Parses and checks a payload; none, with errors naming the container and the file, when it is
    // not valid JSON, not of the shape above, or a file is not a scene file.
    static std::optional<AssetContainer> Load(std::span<const std::uint8_t> bytes, const std::string& containerName,
                                              std::vector<std::string>& errors);

    // The payload for a list of scene paths and (path, scene file document) pairs, as Load reads it.
    static std::string Compose(const std::vector<std::string>& scenePaths,
                               const std::vector<std::pair<std::string, nlohmann::json>>& files);

    // The file stem of a path: "scenes/Main.json" gives "Main".
    static std::string NameOfPath(std::string_view path);

    const std::string& ContainerName() const { return m_containerName; }
    // The name of the container's scene (the first listed scene path); empty when it lists none.
    const std::string& SceneName() const { return m_sceneName; }
    // The container's scene file; nullptr when it lists none.
    const engine::SceneFile* FindScene() const;
    // The file of that exact name; nullptr when the container has none.
    const engine::SceneFile* GetTemplate(const std::string& name) const;
    std::size_t FileCount() const { return m_files.size(); }

    // Registers the container's scene with the runtime under SceneName(), so it loads by name; the
    // builder builds the scene file's objects with the runtime's SceneContext(). Keeps the container
    // alive for as long as the runtime keeps the builder. False when the container has no scene.
    static bool RegisterScene(const std::shared_ptr<const AssetContainer>& container, engine::Runtime& runtime);

private:
    std::string m_containerName;
    std::string m_sceneName;
    std::map<std::string, engine::SceneFile, std::less<>> m_files;  // by name
};

}  // namespace velspan
