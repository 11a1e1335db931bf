#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace engine {
class Object;
class SceneFile;
}

namespace velspan {

// Chooses the level of a run and builds it. On the hub's loadMapEvent it works out the level
// index from the stored progress, wraps it onto the list of level names, picks the name (remote
// play order, test overrides), builds "level-" + name from the level container under its own
// object and hands over to GameController::LevelReady; on finishLevelEvent it stores the progress.
class LevelManager : public engine::Component {
public:
    int m_levelStart = 0;
    bool m_loadFromCache = true;
    std::vector<std::string> m_levelsSortDefault;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_levelStart", &LevelManager::m_levelStart},
                          engine::Field{"m_loadFromCache", &LevelManager::m_loadFromCache},
                          engine::Field{"m_levelsSortDefault", &LevelManager::m_levelsSortDefault}};
    }

    // Orders level templates by the number after "level-" (equal numbers compare as smaller).
    struct LevelComparer {
        int Compare(const std::string& x, const std::string& y) const;
    };

    // What a level index plays: the wrapped index and the names tried, override first.
    struct Choice {
        int realIndex = 0;
        std::string name;   // from the remote play order or the default list
        std::string first;  // the test override of name, or name
    };
    /// The wrap, remote order and override rules; nullopt for an empty list, a one-name list past
    /// index 0, or a negative index, none of which can be played.
    static std::optional<Choice> ChooseLevel(int index, const std::vector<std::string>& levelsSortDefault);
    /// The name the default list gives a level index, wrapped; nullopt as above.
    static std::optional<std::string> DefaultName(int index, const std::vector<std::string>& levelsSortDefault);
    /// Checks a built level before it joins the scene: it must hold a red ball and a home of
    /// each ball's colour. Empty when sound, else what is wrong.
    static std::vector<std::string> CheckLevel(const engine::Object& level);

    /// Builds a level template under this object, checked first; a damaged one (an unknown type, a
    /// bad field or reference, no red ball, no homes) is logged with the level's index and name and
    /// builds nothing. False when nothing was built.
    bool BuildLevel(const engine::SceneFile& level, int index, const std::string& name);

    void Awake() override;
    void OnLoad();
    void OnFinish();
    void StartLevel();

    // The level object built for this run; null before the build or when none could be.
    engine::Object* BuiltLevel() const { return m_built; }
    // The name of the level built for this run ("" before the build).
    const std::string& LevelName() const { return m_levelName; }

    // A level the level runner asks for by name (--level NAME): the level manager's wake-up stores
    // the progress that plays it (its place in the default list, minus one) and sets the level
    // number, then forgets the name. An unknown name is logged and quits the level at its build.
    static inline std::string s_requestedName;

private:
    // The name's place in the default list, or -1.
    int IndexOf(const std::string& name) const;

    engine::Object* m_built = nullptr;
    std::string m_levelName;
};

}  // namespace velspan
