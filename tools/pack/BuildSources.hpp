#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace pack {

// One scene or level file of the asset tree with every template instance resolved.
struct SourceFile {
    std::string path;          // relative to the asset folder, "/"-separated: "levels/level-7.json"
    nlohmann::json document;   // the scene file document, instances expanded
};

struct SceneSources {
    std::vector<SourceFile> scenes;  // scenes/*.json
    std::vector<SourceFile> levels;  // levels/*.json, each named "level-" + the level name
    std::size_t templateCount = 0;   // templates/*.json, the library instances are resolved from
};

// Reads scenes/, levels/ and templates/ under assetDir, resolves instances from the templates
// (named by file stem, exactly) and checks every file, templates included, by building it with the
// game's full component registry. Every problem is collected in errors, naming file and object.
std::optional<SceneSources> ReadSceneSources(const std::filesystem::path& assetDir, std::vector<std::string>& errors);

}  // namespace pack
