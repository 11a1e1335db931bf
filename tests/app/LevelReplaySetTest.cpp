#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(VELSPAN_SOURCE_DIR) / "assets";

// The gameplay scene's default level list, in order.
std::vector<std::string> DefaultLevels() {
    std::ifstream in(ASSETS / "scenes" / "GamePlay.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> names;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("m_levelsSortDefault")) names = j["m_levelsSortDefault"].get<std::vector<std::string>>();
            for (const auto& [key, value] : j.items()) find(value);
        } else if (j.is_array()) {
            for (const auto& value : j) find(value);
        }
    };
    find(scene);
    return names;
}

// Each shipped replay file and the level name its "level" line gives.
std::map<std::string, std::string> ReplayLevels() {
    std::map<std::string, std::string> levels;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS)) {
        if (entry.path().extension() != ".replay") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string verb, a, b;
            if (!(words >> verb) || verb != "level") continue;
            words >> a >> b;
            levels[entry.path().filename().string()] = b.empty() ? a : b;
            break;
        }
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
