#include "pack/BuildSources.hpp"

#include <map>
#include <string>

#include "app/ComponentRegistration.hpp"
#include "core/AssetContainer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFile.hpp"
#include "pack/BuildFiles.hpp"
#include "pack/CheckLevelMonsters.hpp"
#include "pack/CheckLevelObjects.hpp"
#include "play/LevelManager.hpp"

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

// Resolves instances, then builds the file detached (nothing wakes) to check types, layers, fields
// and references, and for a level what the game needs to play it (a red ball, the homes); the
// built objects are thrown away.
std::optional<json> ExpandAndCheck(engine::SceneFile file, const engine::SceneLoadContext& context,
                                   std::vector<std::string>& errors, bool level = false) {
    const std::size_t before = errors.size();
    // Built even when an instance failed to resolve, so one run reports every problem of the file.
    file.ExpandInstances(context, errors);
    auto built = file.BuildDetached(context, errors);
    if (level && errors.size() == before)
        for (const auto& top : built)
            for (const std::string& why : velspan::LevelManager::CheckLevel(*top))
                errors.push_back(file.FileName() + ": level \"" + top->GetName() + "\" cannot be played: " + why);
    if (errors.size() != before) return std::nullopt;
    return file.Document();
}

}  // namespace

std::optional<SceneSources> ReadSceneSources(const std::filesystem::path& assetDir, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    // A throwaway runtime: its scene context is the one the game builds every scene with, its
    // template library filled from templates/.
    engine::Runtime runtime;
    velspan::RegisterAllComponents(runtime.Registry());
    engine::SceneLoadContext& context = runtime.SceneContext();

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
        context.Templates().Add(name, file->Document());
        templates.push_back(std::move(*file));
    }

    SceneSources sources;
    sources.templateCount = templates.size();
    for (engine::SceneFile& file : templates) ExpandAndCheck(std::move(file), context, errors);

    for (const char* folder : {"scenes", "levels"}) {
        const bool levels = std::string(folder) == "levels";
        for (const std::string& path : ListJsonFiles(assetDir, folder, errors)) {
            if (levels && velspan::AssetContainer::NameOfPath(path).rfind(LEVEL_PREFIX, 0) != 0) {
                errors.push_back(path + ": a level file's name must start with \"" + LEVEL_PREFIX + "\"");
                continue;
            }
            std::optional<engine::SceneFile> file = ParseFile(assetDir, path, errors);
            if (!file) continue;
            std::optional<json> expanded = ExpandAndCheck(std::move(*file), context, errors, levels);
            if (expanded && levels) CheckLevelObjects(path, *expanded, errors);
            if (expanded && levels) CheckLevelMonsters(path, *expanded, errors);
            if (expanded) (levels ? sources.levels : sources.scenes).push_back({path, std::move(*expanded)});
        }
    }
    if (errors.size() != before) return std::nullopt;
    return sources;
}

}  // namespace pack
