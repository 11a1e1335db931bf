/*
 * Compares three sets of names: the levels the gameplay scene lists, the level files on disk and
 * the levels named inside the replay files. The list is read first, since both directions of the
 * check depend on it; then the replays are loaded and matched against it, and last each listed
 * level is looked up among the files and the replays. A replay that fails to load proves nothing,
 * so its level is also reported as having none.
 */
#include "pack/CheckLevelReplays.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "app/LevelReplay.hpp"

namespace pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Searches depth first, so the key is found however deeply the scene nests it. An object's own key
// wins over one further down, and the first match ends the search whatever its type; the caller
// checks that it is an array.
const json* FindList(const json& node) {
    if (node.is_object()) {
        if (auto it = node.find("m_levelsSortDefault"); it != node.end()) return &*it;
        for (const auto& [key, value] : node.items())
            if (const json* found = FindList(value)) return found;
    } else if (node.is_array()) {
        for (const json& value : node)
            if (const json* found = FindList(value)) return found;
    }
    return nullptr;
}

std::string Relative(const fs::path& path, const fs::path& base) { return path.lexically_relative(base).generic_string(); }

}  // namespace

std::vector<std::string> DefaultLevelList(const json& gamePlayScene) {
    std::vector<std::string> names;
    const json* list = FindList(gamePlayScene);
    if (!list || !list->is_array()) return names;
    for (const json& name : *list)
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

void CheckLevelReplays(const fs::path& assetDir, const json& gamePlayScene, std::vector<std::string>& errors) {
    const std::string scenePath = "scenes/GamePlay.json";
    const std::vector<std::string> listed = DefaultLevelList(gamePlayScene);
    if (listed.empty()) {
        errors.push_back(scenePath + ": m_levelsSortDefault: the default level list is missing or empty");
        // Going on with an empty list would report each readable replay that names a level as
        // unlisted.
        return;
    }

    // Replay files in a fixed order, so the messages do not depend on the directory walk.
    std::vector<fs::path> replayFiles;
    std::error_code ec;
    // With ec passed in, a folder that cannot be opened or advanced ends the walk instead of
    // throwing.
    for (fs::recursive_directory_iterator it(assetDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".replay") replayFiles.push_back(it->path());
    std::sort(replayFiles.begin(), replayFiles.end());

    const std::set<std::string> offered(listed.begin(), listed.end());
    std::set<std::string> replayed;
    for (const fs::path& file : replayFiles) {
        const std::string path = Relative(file, assetDir);
        std::vector<std::string> problems;
        const std::optional<velspan::LevelReplay> replay = velspan::LevelReplay::Load(file.string(), problems);
        if (!replay) {
            for (const std::string& problem : problems) errors.push_back(path + ": " + problem);
            // Makes sure a replay that fails without giving a reason still adds an error.
            if (problems.empty()) errors.push_back(path + ": does not read as a replay");
            continue;
        }
        if (replay->levelName.empty()) {
            errors.push_back(path + ": level: names no level");
            continue;
        }
        if (!offered.count(replay->levelName))
            errors.push_back(path + ": level: plays \"" + replay->levelName + "\", which is not in the default level list of " +
                             scenePath);
        replayed.insert(replay->levelName);
    }

    for (const std::string& name : listed) {
        const std::string levelFile = "levels/level-" + name + ".json";
        if (!fs::exists(assetDir / levelFile))
            errors.push_back(scenePath + ": m_levelsSortDefault: \"" + name + "\" has no level file " + levelFile);
        // A replay counts by the level name stored in it, not by its own file name or folder.
        if (!replayed.count(name))
            errors.push_back(scenePath + ": m_levelsSortDefault: \"" + name + "\" has no replay (levels/replays/" + name +
                             ".replay with the line \"level <index> " + name + "\")");
    }
}

}  // namespace pack
