#include "pack/BuildSources.hpp"

#include <map>

#include "app/ComponentRegistration.hpp"
#include "core/AssetContainer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFile.hpp"
#include "pack/BuildFiles.hpp"
#include "pack/CheckLevelObjects.hpp"

namespace pack {
namespace {

using nlohmann::json;

constexpr const char* LEVEL_PREFIX = "level-";

std::optional<engine::SceneFile> ParseFile(const std::filesystem::path& assetDir, const std::string& path,
                                           std::vector<std::string>& errors) {
    std::optional<std::string> text = ReadTextFile(assetDir / path, path, errors);
    if (!text) return std::nullopt;
    return engine::SceneFile::Parse(*text, path, errors);
}

// Resolves instances, then builds the file detached (nothing wakes) to check types, fields and
// references; the built objects are thrown away.
std::optional<json> ExpandAndCheck(engine::SceneFile file, const engine::SceneFile::TemplateResolver& resolve,
                                   const engine::ComponentRegistry& registry, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    // Built even when an instance failed to resolve, so one run reports every problem of the file.
    file.ExpandInstances(resolve, errors);
    file.BuildDetached(registry, errors);
    if (errors.size() != before) return std::nullopt;
    return file.Document();
}

}  // namespace

std::optional<SceneSources> ReadSceneSources(const std::filesystem::path& assetDir, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    // A throwaway runtime: the registry every scene of the game is built with.
    engine::Runtime runtime;
    velspan::RegisterAllComponents(runtime.Registry());

    std::map<std::string, json> library;  // template name -> its document as written
    std::map<std::string, std::string> templatePaths;
    std::vector<engine::SceneFile> templates;
    for (const std::string& path : ListJsonFiles(assetDir, "templates", errors)) {
        std::optional<engine::SceneFile> file = ParseFile(assetDir, path, errors);
        if (!file) continue;
        const std::string name = velspan::AssetContainer::NameOfPath(path);
        if (auto [it, fresh] = templatePaths.emplace(name, path); !fresh) {
            errors.push_back(path + ": template name \"" + name + "\" is also used by " + it->second);
            continue;
        }
        library.emplace(name, file->Document());
        templates.push_back(std::move(*file));
    }
    const engine::SceneFile::TemplateResolver resolve = [&library](const std::string& name) -> const json* {
        auto it = library.find(name);
        return it == library.end() ? nullptr : &it->second;
    };

    SceneSources sources;
    sources.templateCount = templates.size();
    for (engine::SceneFile& file : templates) ExpandAndCheck(std::move(file), resolve, runtime.Registry(), errors);

    for (const char* folder : {"scenes", "levels"}) {
        const bool levels = std::string(folder) == "levels";
        for (const std::string& path : ListJsonFiles(assetDir, folder, errors)) {
            if (levels && velspan::AssetContainer::NameOfPath(path).rfind(LEVEL_PREFIX, 0) != 0) {
                errors.push_back(path + ": a level file's name must start with \"" + LEVEL_PREFIX + "\"");
                continue;
            }
            std::optional<engine::SceneFile> file = ParseFile(assetDir, path, errors);
            if (!file) continue;
            std::optional<json> expanded = ExpandAndCheck(std::move(*file), resolve, runtime.Registry(), errors);
            if (expanded && levels) CheckLevelObjects(path, *expanded, errors);
            if (expanded) (levels ? sources.levels : sources.scenes).push_back({path, std::move(*expanded)});
        }
    }
    if (errors.size() != before) return std::nullopt;
    return sources;
}

}  // namespace pack
