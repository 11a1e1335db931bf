/*
 * Covers how LevelManager picks a level, judges it and builds it. The first group feeds plain name
 * lists to the static helpers, then raises loadMapEvent on a manager that has no container. The
 * second group parses small level files made in code and passes them to BuildLevel, which must
 * either build the whole level under the manager or leave nothing behind. Progress is followed
 * through MainModel's stored map level.
 */
#include "../ball/BallFixture.hpp"
#include "objects/ObjectHome.hpp"
#include "play/LevelManager.hpp"

namespace velspan::testing {
namespace {

// Gives the names n0, n1 and so on, so a name in a table row shows its own position in the list.
std::vector<std::string> Names(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("n" + std::to_string(i));
    return out;
}

class LevelChoiceTest : public BallFixture {};

TEST_F(LevelChoiceTest, WrapTable) {
    // The rows fit two passes through the whole list, then laps that leave out the first name.
    // With 10 names, 10 to 19 run from n0 to n9, 20 starts again at n1, 28 reaches n9 and 29 is n1
    // again. A single name has nothing left after its second pass, so index 2 gives no name, as do
    // an empty list and a negative index.
    struct Case {
        int count, index;
        std::optional<std::string> name;
    } cases[] = {{10, 0, "n0"},  {10, 9, "n9"},  {10, 10, "n0"}, {10, 19, "n9"}, {10, 20, "n1"},
                 {10, 28, "n9"}, {10, 29, "n1"}, {3, 7, "n2"},   {2, 9, "n1"},   {1, 0, "n0"},
                 {1, 1, "n0"},   {1, 2, {}},     {0, 0, {}},     {5, -1, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelManager::DefaultName(c.index, Names(c.count)), c.name) << c.count << " names, index " << c.index;
        // This test sets no remote order, so ChooseLevel has to agree with DefaultName, including
        // on when there is no level at all.
        auto choice = LevelManager::ChooseLevel(c.index, Names(c.count));
        EXPECT_EQ(choice.has_value(), c.name.has_value());
        // A failed EXPECT does not stop the test, so the choice is checked before it is read.
        if (choice) {
            EXPECT_EQ(choice->name, *c.name);
        }
    }
}

TEST_F(LevelChoiceTest, RemoteOrderAndTestOverrides) {
    const std::vector<std::string> list{"A", "B", "C"};
    // The remote order is shorter than the default list on purpose: indexes 0 and 1 come from it,
    // and index 2 falls through to the default C.
    MainModel::mapSortOrder = {"B", "A"};
    EXPECT_EQ(LevelManager::ChooseLevel(0, list)->name, "B");
    EXPECT_EQ(LevelManager::ChooseLevel(1, list)->name, "A");
    EXPECT_EQ(LevelManager::ChooseLevel(2, list)->name, "C");  // past the remote list: the default one
    // Index 4 in a list of three is on the second pass, so realIndex is 4 - 3 = 1.
    EXPECT_EQ(LevelManager::ChooseLevel(4, list)->realIndex, 1);
    // An override is looked up by the chosen name. Index 1 still chooses A through the remote
    // order and keeps that as its name, while first becomes X. C has no override, so its first is
    // C itself.
    MainModel::testLevels = {{"A", "X"}};
    auto c = LevelManager::ChooseLevel(1, list);
    EXPECT_EQ(c->first, "X");
    EXPECT_EQ(c->name, "A");
    EXPECT_EQ(LevelManager::ChooseLevel(2, list)->first, "C");
}

TEST_F(LevelChoiceTest, ComparerOrdersByLevelNumber) {
    LevelManager::LevelComparer cmp;
    // The numbers are compared, not the text, which would put level-10 before level-9. Equal
    // numbers give -1 rather than 0.
    EXPECT_EQ(cmp.Compare("level-10", "level-9"), 1);
    EXPECT_EQ(cmp.Compare("level-2", "level-10"), -1);
    EXPECT_EQ(cmp.Compare("level-3", "level-3"), -1);
}

TEST_F(LevelChoiceTest, ALevelNeedsARedBallAndHomes) {
    engine::Object* level = Runtime().CreateObject("level");
    // An empty list of complaints means the level is accepted. A missing blue ball is no
    // complaint, since blue is optional.
    EXPECT_EQ(LevelManager::CheckLevel(*level), (std::vector<std::string>{"it has no red ball", "it has no home"}));
    Player* red = Ball(PlayerType::Red, {0, 0});
    red->GetObject().SetParent(level);
    engine::Object* home = Runtime().CreateObject("home", level);
    home->AddComponent<ObjectHome>();  // red by default
    EXPECT_TRUE(LevelManager::CheckLevel(*level).empty());
    // Homes count by colour: the red home already there does not serve the blue ball, so adding
    // the ball alone makes the level fail.
    Ball(PlayerType::Blue, {2, 0})->GetObject().SetParent(level);
    EXPECT_EQ(LevelManager::CheckLevel(*level), (std::vector<std::string>{"the blue ball has no home"}));
}

TEST_F(LevelChoiceTest, NoContainerMeansBackToTheMenuWithProgressKept) {
    MainModel::SaveMapLevel(4);
    engine::Object* o = Runtime().CreateObject("Level Manager");
    auto* manager = o->AddComponent<LevelManager>();
    manager->m_levelsSortDefault = {"a", "b"};
    // InitGameInfo creates a level result, so finding none at the end shows that the failed load
    // went through the quit path.
    MainModel::InitGameInfo();
    int ready = 0;
    GameController::levelLoadedEvent.Add(this, 0, [&] { ++ready; });
    GameController::loadMapEvent.Raise();
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(manager->BuiltLevel(), nullptr);
    EXPECT_FALSE(MainModel::levelResult.has_value());  // quit: no result
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), 4);
}

TEST_F(LevelChoiceTest, FinishStoresTheLevelJustPlayed) {
    MainModel::SaveMapLevel(3);
    engine::Object* o = Runtime().CreateObject("Level Manager");
    auto* manager = o->AddComponent<LevelManager>();
    manager->m_levelsSortDefault = {"a", "b"};
    MainModel::InitGameInfo();
    // The stored 3 makes mapLevel 4 when the load begins. FinishLevel then writes that number,
    // moving the stored value from 3 to 4.
    GameController::loadMapEvent.Raise();  // no container: quits, but the index is read
    EXPECT_EQ(MainModel::mapLevel, 4);
    GameController::FinishLevel();
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), 4);
}

}  // namespace
}  // namespace velspan::testing

namespace velspan::testing {
namespace {

class DamagedLevelTest : public BallFixture {
protected:
    // A level file: a red ball (the shipped template) and a red home, plus `extra` objects.
    std::optional<engine::SceneFile> Level(const std::string& extra, bool ball = true, bool home = true) {
        std::string objects;
        if (ball) objects += R"({"instance": "ball", "name": "Red"},)";
        if (home) objects += R"({"id": 50, "name": "Home", "components": [{"type": "ObjectHome"}]},)";
        objects += extra;
        // The built-in pieces end in a comma. With no extra object the last one would stay before
        // the closing bracket, which JSON does not allow.
        if (!objects.empty() && objects.back() == ',') objects.pop_back();
        std::vector<std::string> errors;
        // The template has to be registered before ExpandInstances runs, because the red ball is
        // only an instance that refers to it by name.
        Runtime().SceneContext().Templates().Add("ball", nlohmann::json::parse(ReadSource("assets/templates/ball.json")));
        auto file = engine::SceneFile::Parse(R"({"objects": [{"id": 1, "name": "level-9", "children": [)" + objects + "]}]}",
                                             "level-9", errors);
        // A failed expansion gives no file, so callers check the result before using it. The error
        // texts are dropped here.
        if (file && !file->ExpandInstances(Runtime().SceneContext(), errors)) return std::nullopt;
        return file;
    }
};

TEST_F(DamagedLevelTest, ASoundLevelIsBuiltUnderTheManager) {
    auto* manager = Runtime().CreateObject("Level Manager")->AddComponent<LevelManager>();
    auto level = Level("");
    ASSERT_TRUE(level);
    EXPECT_TRUE(manager->BuildLevel(*level, 9, "9"));
    ASSERT_NE(manager->BuiltLevel(), nullptr);
    EXPECT_EQ(manager->BuiltLevel()->GetParent(), &manager->GetObject());
    EXPECT_EQ(manager->LevelName(), "9");
}

TEST_F(DamagedLevelTest, DamageBuildsNothing) {
    // The first two cases are faults inside an added object, an unknown component type and a
    // reference to an id that does not exist. The last two leave out what CheckLevel asks for.
    struct Case {
        const char* what;
        std::string extra;
        bool ball, home;
    } cases[] = {
        {"unknown type", R"({"name": "X", "components": [{"type": "ObjectNoSuchThing"}]})", true, true},
        {"dangling reference", R"({"name": "X", "components": [{"type": "PlayerChild", "fields": {"player": {"ref": 404}}}]})", true, true},
        {"no red ball", "", false, true},
        {"no homes", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* manager = Runtime().CreateObject("Level Manager")->AddComponent<LevelManager>();
        auto level = Level(c.extra, c.ball, c.home);
        // The damaged file must still parse and expand, so that the refusal below comes from
        // BuildLevel and not from the helper.
        ASSERT_TRUE(level);
        EXPECT_FALSE(manager->BuildLevel(*level, 9, "9"));
        EXPECT_EQ(manager->BuiltLevel(), nullptr);
        // No frame is stepped before this check, so a partly built level must already be detached
        // from the manager when BuildLevel returns.
        EXPECT_EQ(manager->GetObject().ChildCount(), 0);
    }
}

}  // namespace
}  // namespace velspan::testing
