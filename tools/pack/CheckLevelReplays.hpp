#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pack {

// Every level the gameplay scene offers must be proved by a replay, and every replay must play a
// level the game offers. Reads the default level list from the gameplay scene document, the level
// files present (levels/level-<name>.json) and every *.replay under assetDir, and adds one error
// per broken pair: a listed level without a level file or without a replay, a replay that names a
// level the list lacks, or a replay file that does not read.
void CheckLevelReplays(const std::filesystem::path& assetDir, const nlohmann::json& gamePlayScene,
                       std::vector<std::string>& errors);

// The default level list as the gameplay scene stores it (its `m_levelsSortDefault`); empty when none.
std::vector<std::string> DefaultLevelList(const nlohmann::json& gamePlayScene);

}  // namespace pack
