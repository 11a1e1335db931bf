/*
 * Turns stored progress, or a level asked for by name, into a built level under this object. Awake
 * subscribes to the hub and settles a known requested name early; the load event then runs
 * StartLevel, which picks names through ChooseLevel, fetches a template and passes it to
 * BuildLevel. A failed step ends in GameController::QuitLevel, and only a complete build reaches
 * LevelReady.
 */
#include "play/LevelManager.hpp"

#include <cstdlib>

#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "ball/Player.hpp"
#include "objects/ObjectHome.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFile.hpp"
#include "play/GameController.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {

// Reads the digits after the prefix and stops at the first other character: "level-12" gives 12,
// while "level-x" and names without the prefix give 0.
int NumberAfterPrefix(const std::string& name) {
    constexpr std::string_view prefix = "level-";
    if (!name.starts_with(prefix)) return 0;
    return std::atoi(name.c_str() + prefix.size());
}

}  // namespace

int LevelManager::LevelComparer::Compare(const std::string& x, const std::string& y) const {
    return NumberAfterPrefix(x) > NumberAfterPrefix(y) ? 1 : -1;
}

std::optional<std::string> LevelManager::DefaultName(int index, const std::vector<std::string>& list) {
    const int count = static_cast<int>(list.size());
    if (index < 0 || count == 0) return std::nullopt;
    // With 5 names, index 7 gives entry 2, 10 gives 1, 13 gives 4 and 14 gives 1 again. With one
    // name, indexes 0 and 1 play it and 2 onwards give nullopt, since the modulo would divide by
    // zero.
    int wrapped = index;
    if (wrapped >= count) {
        // The whole list once more, then entries 1 to count - 1 over and over (never entry 0).
        if (wrapped < 2 * count) wrapped -= count;
        else if (count < 2) return std::nullopt;
        else wrapped = 1 + (wrapped - 2 * count) % (count - 1);
    }
    return list[static_cast<size_t>(wrapped)];
}

std::optional<LevelManager::Choice> LevelManager::ChooseLevel(int index, const std::vector<std::string>& list) {
    const int count = static_cast<int>(list.size());
    // Rejects the inputs that would make the modulo below divide by zero, so it must come first.
    // The wrap repeats the one in DefaultName, and the two must stay alike.
    if (!DefaultName(index, list)) return std::nullopt;
    int wrapped = index;
    if (wrapped >= count) wrapped = wrapped < 2 * count ? wrapped - count : 1 + (wrapped - 2 * count) % (count - 1);
    Choice c;
    c.realIndex = wrapped;
    const auto& order = MainModel::mapSortOrder;
    // The play order may be shorter than the default list: with 3 entries in it, wrapped index 4
    // takes its name from the list.
    c.name = wrapped < static_cast<int>(order.size()) ? order[static_cast<size_t>(wrapped)]
                                                      : list[static_cast<size_t>(wrapped)];
    auto it = MainModel::testLevels.find(c.name);
    c.first = it != MainModel::testLevels.end() ? it->second : c.name;
    return c;
}

std::vector<std::string> LevelManager::CheckLevel(const engine::Object& level) {
    std::vector<std::string> problems;
    bool ball[2] = {false, false}, home[2] = {false, false};
    for (Player* p : level.GetComponentsInChildren<Player>(true)) ball[p->playerType == PlayerType::Blue] = true;
    for (ObjectHome* h : level.GetComponentsInChildren<ObjectHome>(true)) home[h->GetPlayerType() == PlayerType::Blue] = true;
    if (!ball[0]) problems.push_back("it has no red ball");
    if (!home[0] && !home[1]) problems.push_back("it has no home");
    else if (ball[0] && !home[0]) problems.push_back("the red ball has no home");
    else if (ball[1] && !home[1]) problems.push_back("the blue ball has no home");
    return problems;
}

void LevelManager::Awake() {
    Subscribe(GameController::loadMapEvent, this, &LevelManager::OnLoad);
    Subscribe(GameController::finishLevelEvent, this, &LevelManager::OnFinish);
    // A level asked for by name takes its number now: the scene's other parts (the tutorial, the
    // pad, the mask) read the level number as they start, before the level is loaded.
    if (m_loadFromCache && !s_requestedName.empty()) {
        // An unknown name stays set here, so that StartLevel can log it and quit.
        if (const int found = IndexOf(s_requestedName); found >= 0) {
            s_requestedName.clear();
            // Progress holds the index before the one to play: 4 is saved as 3, and StartLevel
            // adds the one back.
            MainModel::SaveMapLevel(found - 1);
            MainModel::mapLevel = found;
        }
    }
}

int LevelManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < m_levelsSortDefault.size(); ++i)
        if (m_levelsSortDefault[i] == name) return static_cast<int>(i);
    return -1;
}

void LevelManager::OnLoad() { StartLevel(); }

void LevelManager::StartLevel() {
    int index = 0;
    if (m_loadFromCache) {
        if (!s_requestedName.empty()) {
            // Emptied before the lookup, so an unknown name is not tried again at the next load.
            const std::string wanted = std::exchange(s_requestedName, {});
            const int found = IndexOf(wanted);
            if (found < 0) {
                engine::Log::Error("no level named \"%s\" in the gameplay scene's level list; back to the menu",
                                   wanted.c_str());
                GameController::QuitLevel();
                return;
            }
            MainModel::SaveMapLevel(found - 1);
        }
        index = MainModel::ReadStoredMapLevel() + 1;
        MainModel::mapLevel = index;
        // OnFinish saves this value: finishing level 4 stores 4, so the next load plays 5.
        m_levelStart = index;
    } else {
        MainModel::mapLevel = m_levelStart;
        // The default list replaces the shared play order here, so ChooseLevel takes the name from
        // it.
        MainModel::mapSortOrder = m_levelsSortDefault;
        index = m_levelStart;
    }

    auto choice = ChooseLevel(index, m_levelsSortDefault);
    if (!choice) {
        engine::Log::Error("level index %d cannot be played with a list of %zu level names; back to the menu", index,
                           m_levelsSortDefault.size());
        GameController::QuitLevel();
        return;
    }
    if (MainModel::levelResult) MainModel::levelResult->realMapLevel = choice->realIndex;

    GameAssetManager* assets = GameAssetManager::api;
    const engine::SceneFile* level = assets ? assets->GetLevel(choice->first) : nullptr;
    std::string used = choice->first;
    // An override without a template falls back to the plain name, and the log and LevelName
    // follow whichever was found.
    if (!level && assets) {
        level = assets->GetLevel(choice->name);
        used = choice->name;
    }
    if (!level) {
        engine::Log::Error("level %d: no template \"level-%s\"; back to the menu", index, choice->name.c_str());
        GameController::QuitLevel();
        return;
    }

    if (!BuildLevel(*level, index, used)) {
        GameController::QuitLevel();
        return;
    }
    GameController::LevelReady();
    TrackingManager::StartLevel(m_levelStart);
}

bool LevelManager::BuildLevel(const engine::SceneFile& level, int index, const std::string& name) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return false;
    std::vector<std::string> errors;
    // Built apart from the scene, so a level that fails a check is dropped with this vector and
    // none of it is adopted.
    std::vector<std::unique_ptr<engine::Object>> objects = level.BuildDetached(runtime->SceneContext(), errors);
    if (errors.empty() && objects.empty()) errors.push_back("it holds no objects");
    // Each root object is checked on its own, so a red ball in one does not count for another.
    for (auto& o : objects)
        for (auto& why : CheckLevel(*o)) errors.push_back(why);
    if (!errors.empty()) {
        for (auto& why : errors) engine::Log::Error("level %d (\"level-%s\"): %s", index, name.c_str(), why.c_str());
        engine::Log::Error("level %d (\"level-%s\") is damaged; back to the menu, progress kept", index, name.c_str());
        return false;
    }
    m_built = nullptr;
    m_levelName = name;
    for (auto& o : objects) {
        engine::Object* adopted = runtime->Adopt(std::move(o), &GetObject());
        // Only the first root is kept as the built level.
        if (!m_built) m_built = adopted;
    }
    return true;
}

void LevelManager::OnFinish() {
    // With m_loadFromCache off, finishing a level leaves the stored progress alone.
    if (m_loadFromCache) MainModel::SaveMapLevel(m_levelStart);
}

}  // namespace velspan
