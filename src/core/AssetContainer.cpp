/*
 * Turns a JSON payload into named scene files, and writes such payloads. Load checks the outer
 * shape first and stops at once if it is wrong, then goes through the files and scenes, collecting
 * every problem before it refuses the container. Files are stored by stem, which FindScene and
 * GetTemplate use for lookup. RegisterScene hands the runtime a builder that creates the scene
 * from the stored file on demand.
 */
#include "core/AssetContainer.hpp"

#include <filesystem>

#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"

namespace velspan {

using nlohmann::json;

std::string AssetContainer::NameOfPath(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

std::optional<AssetContainer> AssetContainer::Load(std::span<const std::uint8_t> bytes,
                                                   const std::string& containerName,
                                                   std::vector<std::string>& errors) {
    // The list may already hold errors from other containers, so success is judged by whether it
    // grew, not by whether it is empty.
    const std::size_t before = errors.size();
    auto fail = [&](const std::string& why) { errors.push_back(containerName + ": " + why); };

    const char* text = reinterpret_cast<const char*>(bytes.data());
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    json document = json::parse(text, text + bytes.size(), nullptr, false);
    if (document.is_discarded()) {
        fail("not a valid container (not JSON)");
        return std::nullopt;
    }
    if (!document.is_object()) {
        fail("a container must be a JSON object");
        return std::nullopt;
    }
    for (const auto& [key, value] : document.items())
        if (key != "scenes" && key != "files") fail("unknown key \"" + key + "\"");
    if (!document.contains("files") || !document["files"].is_object()) {
        fail("needs a \"files\" object of path to scene file");
        return std::nullopt;
    }
    if (!document.contains("scenes") || !document["scenes"].is_array()) {
        fail("needs a \"scenes\" list of paths");
        return std::nullopt;
    }

    AssetContainer container;
    container.m_containerName = containerName;
    std::map<std::string, std::string> pathOfName;
    for (auto& [path, file] : document["files"].items()) {
        const std::string name = NameOfPath(path);
        if (name.empty()) {
            fail("file path \"" + path + "\" has no file name");
            continue;
        }
        // "a/Main.json" and "b/Main.json" both give "Main", so the second is refused. The name is
        // recorded before the file is parsed, so a broken scene file is not also reported as
        // absent from the files.
        if (auto [it, fresh] = pathOfName.emplace(name, path); !fresh) {
            fail("files \"" + it->second + "\" and \"" + path + "\" have the same name \"" + name + "\"");
            continue;
        }
        std::vector<std::string> fileErrors;
        // The file's JSON is moved out, not copied, as the document does not need it again.
        std::optional<engine::SceneFile> sceneFile = engine::SceneFile::FromJson(std::move(file), path, fileErrors);
        for (const std::string& e : fileErrors) fail(e);
        if (sceneFile) container.m_files.emplace(name, std::move(*sceneFile));
    }
    for (const json& scene : document["scenes"]) {
        if (!scene.is_string()) {
            // Only a plain value is quoted: a list or object may nest deeper than printing can.
            const std::string shown = scene.is_array() ? "a list" : scene.is_object() ? "an object" : scene.dump();
            fail("a scene path must be a string, not " + shown);
            continue;
        }
        const std::string path = scene.get<std::string>();
        auto it = pathOfName.find(NameOfPath(path));
        // Matching the stem is not enough: "other/Main.json" would find "Main" but must also equal
        // the path listed under "files".
        if (it == pathOfName.end() || it->second != path) {
            fail("scene \"" + path + "\" is not among the files");
            continue;
        }
        // Only the first accepted scene sets the name; later ones are just checked.
        if (container.m_sceneName.empty()) container.m_sceneName = it->first;
    }
    if (errors.size() != before) return std::nullopt;
    return container;
}

std::string AssetContainer::Compose(const std::vector<std::string>& scenePaths,
                                    const std::vector<std::pair<std::string, json>>& files) {
    json document = json::object();
    document["scenes"] = scenePaths;
    document["files"] = json::object();
    // If a path occurs twice, the later file replaces the earlier one.
    for (const auto& [path, file] : files) document["files"][path] = file;
    return document.dump();
}

const engine::SceneFile* AssetContainer::FindScene() const {
    return m_sceneName.empty() ? nullptr : GetTemplate(m_sceneName);
}

const engine::SceneFile* AssetContainer::GetTemplate(const std::string& name) const {
    auto it = m_files.find(name);
    return it == m_files.end() ? nullptr : &it->second;
}

bool AssetContainer::RegisterScene(const std::shared_ptr<const AssetContainer>& container, engine::Runtime& runtime) {
    // Checked here because the builder below uses FindScene's result without a null test.
    if (!container || !container->FindScene()) return false;
    engine::Runtime* owner = &runtime;  // the runtime owns the builder, so it outlives it
    runtime.RegisterScene(container->SceneName(), [container, owner](engine::Scene& scene) {
        return container->FindScene()->BuildInto(scene, nullptr, owner->SceneContext());
    });
    return true;
}

}  // namespace velspan
