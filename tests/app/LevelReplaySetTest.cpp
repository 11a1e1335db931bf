#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/LevelReplay.hpp"
#include "pack/CheckLevelReplays.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(VELSPAN_SOURCE_DIR) / "assets";

// The gameplay scene's default level list, in order, read as the packer reads it.
std::vector<std::string> DefaultLevels() {
    std::ifstream in(ASSETS / "scenes" / "GamePlay.json");
    return pack::DefaultLevelList(nlohmann::json::parse(in));
}

// Each shipped replay file and the level name its "level" line gives ("" for a replay that does
// not read).
std::map<std::string, std::string> ReplayLevels() {
    std::map<std::string, std::string> levels;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS)) {
        if (entry.path().extension() != ".replay") continue;
        std::vector<std::string> errors;
        const auto replay = velspan::LevelReplay::Load(entry.path().string(), errors);
        levels[entry.path().filename().string()] = replay ? replay->levelName : "";
    }
    return levels;
}

}  // namespace

// Every level the game offers is proved by a replay, and every replay plays a level the game
// offers: a level added without its replay, or a replay left behind by a renamed or dropped
// level, fails here.
TEST(LevelReplaySet, EveryListedLevelHasAReplayAndEveryReplayNamesAListedLevel) {
    const std::vector<std::string> listed = DefaultLevels();
    ASSERT_FALSE(listed.empty());
    const std::set<std::string> offered(listed.begin(), listed.end());
    std::set<std::string> replayed;
    for (const auto& [file, level] : ReplayLevels()) {
        EXPECT_TRUE(offered.count(level)) << file << " plays \"" << level << "\", which is not in the default level list";
        replayed.insert(level);
    }
    for (const std::string& name : listed) {
        EXPECT_TRUE(replayed.count(name)) << "level \"" << name << "\" is in the default level list without a replay";
        EXPECT_TRUE(fs::exists(ASSETS / "levels" / ("level-" + name + ".json"))) << "level \"" << name << "\" has no level file";
    }
}
