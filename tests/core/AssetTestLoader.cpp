/*
 * Follows the manager from its start-up delay through reading, decrypting and building the three
 * containers, to either one completion event or a failure message. Holding the main-thread queue
 * lets a test choose the order in which finished decryptions arrive. Captured log text shows the
 * build order and which container failed. Tests that loop over cases destroy the manager and step
 * a frame before the next round, so that each round starts with a new one.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.hpp"
#include "core/DecodeString.hpp"
#include "engine/log/Log.hpp"

namespace {

using asset_test::AssetFixture;
using velspan::GameAssetManager;

class AssetLoaderTest : public AssetFixture {
public:
    // The base constructor has already reset the game statics by now, so this subscription is
    // added after the reset.
    AssetLoaderTest() {
        GameAssetManager::completeEvent.Add(this, 1, [this] { ++completions; });
    }
    // Steps until the three decryptions have been posted and are held.
    void RunUntilThreeHeld() {
        // The queue must be on hold before this is called, or delivered entries would never add up
        // to three.
        ASSERT_TRUE(RunUntil([this] { return runtime.MainThread().HeldCount() == 3; }));
    }
    int completions = 0;
};

// Kinds in start order: 1 main-menu scene, 2 gameplay scene, 3 level templates.
TEST_F(AssetLoaderTest, DecodingsFinishingInAnyOrderBuildOnceInTheFixedOrder) {
    // Two shuffled orders and the start order itself, which serves as the plain case.
    const std::vector<std::vector<int>> orders = {{3, 1, 2}, {2, 3, 1}, {1, 2, 3}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2]);
        WriteContainers();
        // The hold goes on before the manager exists, so none of the three results can slip
        // through.
        runtime.MainThread().SetHold(true);
        GameAssetManager* manager = MakeManager();
        RunUntilThreeHeld();
        // Clears the count from the previous order, as the subscription lasts for the whole test.
        completions = 0;
        std::vector<int> pending = {1, 2, 3};  // kinds still held, in posting order
        engine::Log::CaptureBegin();
        for (int kind : order) {
            // Checked before each release, so completion has to wait for the last of the three.
            EXPECT_EQ(completions, 0);
            // Release takes a position in the held queue, and positions shift as entries leave.
            // For order 3, 1, 2 the pending list {1, 2, 3} gives index 2, then {1, 2} gives 0,
            // then {2} gives 0.
            const auto index = std::find(pending.begin(), pending.end(), kind) - pending.begin();
            ASSERT_TRUE(runtime.MainThread().Release(static_cast<size_t>(index)));
            pending.erase(pending.begin() + index);
            Frames(1);
        }
        Frames(3);
        const std::string log = engine::Log::CaptureEnd();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(manager->IsLoaded());
        EXPECT_FALSE(manager->HasFailed());
        const auto main = log.find("bundles/scene-main loaded");
        const auto level = log.find("bundles/scene-level loaded");
        const auto levels = log.find("bundles/levels loaded");
        // A failed find returns npos, the largest size_t. Once this one is known to be found, the
        // two less-than checks below also prove that the other lines are present.
        ASSERT_NE(levels, std::string::npos) << log;
        EXPECT_LT(main, level);
        EXPECT_LT(level, levels);
        runtime.MainThread().SetHold(false);
        // The object goes away with the next frame, which frees the api slot for the manager of
        // the next order.
        runtime.Destroy(&manager->GetObject());
        Frames(1);
    }
}

TEST_F(AssetLoaderTest, FirstInstanceBecomesApiAndSurvivesSceneLoads) {
    GameAssetManager* manager = LoadedManager();
    EXPECT_EQ(GameAssetManager::api, manager);
    // The second instance is made while the first is alive, so it must not take over the static
    // pointer.
    GameAssetManager* second = MakeManager();
    EXPECT_EQ(GameAssetManager::api, manager) << "a later instance is left alone";
    manager->OpenSceneMain(false);
    // The load happens on a later frame, and replacing the scene is what would destroy objects
    // that are not kept.
    Frames(2);
    EXPECT_EQ(runtime.ActiveScene().GetName(), "Main");
    EXPECT_TRUE(manager->IsAlive());
    EXPECT_EQ(GameAssetManager::api, manager);
    EXPECT_TRUE(second->IsAlive()) << "it was kept across the load too";
}

TEST_F(AssetLoaderTest, ApiIsClearedWhenItsInstanceIsDestroyed) {
    GameAssetManager* manager = MakeManager();
    ASSERT_EQ(GameAssetManager::api, manager);
    runtime.Destroy(&manager->GetObject());
    Frames(1);
    // Without this reset the static pointer would dangle after the object is gone.
    EXPECT_EQ(GameAssetManager::api, nullptr);
}

TEST_F(AssetLoaderTest, GetLevelLooksUpLevelDashName) {
    GameAssetManager* manager = MakeManager();
    // No frame has run yet, so the lookup has to cope with a missing level container.
    EXPECT_EQ(manager->GetLevel("7"), nullptr) << "nothing loaded yet";
    // LoadedManager makes its own instance, so the empty one is removed first.
    runtime.Destroy(&manager->GetObject());
    Frames(1);
    manager = LoadedManager();
    const engine::SceneFile* level = manager->GetLevel("7");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Document()["objects"][0]["name"], "Seventh");
    EXPECT_NE(manager->GetLevel("0"), nullptr);
    EXPECT_EQ(manager->GetLevel("8"), nullptr);
    // The caller passes the bare name; the "level-" prefix is added by the lookup, so a name that
    // already has it is not found.
    EXPECT_EQ(manager->GetLevel("level-7"), nullptr);
}

TEST_F(AssetLoaderTest, ContainersAreDroppedOnceBuilt) {
    GameAssetManager* manager = LoadedManager();
    EXPECT_EQ(completions, 1);
    ASSERT_NE(manager->SceneMainBundle(), nullptr);
    EXPECT_EQ(manager->SceneMainBundle()->SceneName(), "Main");
    EXPECT_EQ(manager->SceneLevelBundle()->SceneName(), "GamePlay");
    // The two files are level-0 and level-7 from the fixture's container.
    EXPECT_EQ(manager->LevelBundle()->FileCount(), 2u);
    EXPECT_TRUE(runtime.HasScene("Main"));
    EXPECT_TRUE(runtime.HasScene("GamePlay"));
    // Half a second more, to show that a loaded manager does not raise the event again.
    Frames(30);
    EXPECT_EQ(completions, 1) << "raised once";
}

// One way to spoil a good set of containers. The change is applied after all three are written,
// and the container is the path that the log has to mention.
struct Damage {
    const char* what;
    const char* container;
    std::function<void(AssetLoaderTest&)> apply;
};

TEST_F(AssetLoaderTest, BrokenContainerFailsWithTheMessageAndNoCompletion) {
    const std::vector<Damage> damages = {
        {"missing", "bundles/scene-level",
         [](AssetLoaderTest& t) { std::filesystem::remove(t.dir / "bundles/scene-level"); }},
        {"truncated", "bundles/scene-main",
         [](AssetLoaderTest& t) {
             std::ifstream in(t.dir / "bundles/scene-main");
             std::string text((std::istreambuf_iterator<char>(in)), {});
             // Half of the encoded text is kept, so the file exists and can be read but its
             // content is incomplete.
             t.WriteRaw("bundles/scene-main", text.substr(0, text.size() / 2));
         }},
        {"another pass phrase", "bundles/levels",
         [](AssetLoaderTest& t) { t.WriteResource("bundles/levels", asset_test::LevelsContainer(), "another phrase"); }},
        {"not a container", "bundles/scene-level",
         [](AssetLoaderTest& t) { t.WriteResource("bundles/scene-level", "{\"scenes\": 3}"); }},
        {"no scene in a scene container", "bundles/scene-main",
         [](AssetLoaderTest& t) { t.WriteResource("bundles/scene-main", asset_test::LevelsContainer()); }},
        // Decrypted and parsed, but its scene cannot be built: failed now, not when the scene opens.
        {"a scene component of no known type", "bundles/scene-level",
         [](AssetLoaderTest& t) {
             // The container itself is valid, so this reaches the building step and fails on the
             // component type.
             nlohmann::json scene = {{"objects", {{{"id", 1}, {"name", "Map"}, {"components", {{{"type", "NoSuchThing"}}}}}}}};
             t.WriteResource("bundles/scene-level",
                             velspan::AssetContainer::Compose({"scenes/GamePlay.json"}, {{"scenes/GamePlay.json", scene}}));
         }},
        {"a scene field of the wrong type", "bundles/scene-main",
         [](AssetLoaderTest& t) {
             // The component type is a real one here; the number 5 stands where its m_skinConfig
             // field cannot accept it.
             nlohmann::json scene = {{"objects",
                                      {{{"id", 1},
                                        {"name", "Loader"},
                                        {"components", {{{"type", "LoadingScene"}, {"fields", {{"m_skinConfig", 5}}}}}}}}}};
             t.WriteResource("bundles/scene-main",
                             velspan::AssetContainer::Compose({"scenes/Main.json"}, {{"scenes/Main.json", scene}}));
         }},
        {"not text of Base64", "bundles/scene-main",
         [](AssetLoaderTest& t) {
             // Encrypts the text without the Base64 step that WriteResource includes. Decryption
             // therefore succeeds, and it is the decoding after it that fails.
             auto text = engine::EncryptPayloadText("not base64 at all!", velspan::GameConstant::DECODE_STRING);
             t.WriteRaw("bundles/scene-main", *text);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Rewrites all three files, which undoes the damage of the previous case.
        WriteContainers();
        damage.apply(*this);
        completions = 0;
        engine::Log::CaptureBegin();
        GameAssetManager* manager = MakeManager();
        // No frame has run, so nothing has been read and there is no message yet.
        EXPECT_EQ(manager->FailureMessage(), "");
        // One second of game time, well past the start-up delay, so the failure must have shown by
        // now.
        Frames(60);
        const std::string log = engine::Log::CaptureEnd();
        EXPECT_TRUE(manager->HasFailed());
        EXPECT_FALSE(manager->IsLoaded());
        // The player's message is the same for all causes; the container's name goes to the log
        // only.
        EXPECT_EQ(manager->FailureMessage(), "The game data could not be loaded. Please reinstall the game.");
        EXPECT_EQ(completions, 0);
        EXPECT_NE(log.find(damage.container), std::string::npos) << log;
        EXPECT_EQ(log.find(velspan::GameConstant::DECODE_STRING), std::string::npos) << "the pass phrase is never logged";
        runtime.Destroy(&manager->GetObject());
        Frames(1);
    }
}

TEST_F(AssetLoaderTest, MissingContainerStopsTheReadingThere) {
    WriteContainers();
    // The main scene is the first container in start order, so its absence comes before any
    // decryption.
    std::filesystem::remove(dir / "bundles/scene-main");
    runtime.MainThread().SetHold(true);
    GameAssetManager* manager = MakeManager();
    Frames(30);
    EXPECT_TRUE(manager->HasFailed());
    // With the queue on hold, a decryption that had run would still be counted here.
    EXPECT_EQ(runtime.MainThread().HeldCount(), 0u) << "the containers after it are not decrypted";
}

TEST_F(AssetLoaderTest, WaitsATenthOfASecondBeforeReading) {
    runtime.MainThread().SetHold(true);
    WriteContainers();
    MakeManager();
    Frames(6);  // first frame starts it; 0.1 s is 6 frames later
    EXPECT_EQ(runtime.MainThread().HeldCount(), 0u);
    // The eighth frame is seven after the start, about 0.117 s, which leaves one frame of slack
    // for rounding. Decryption is inline, so all three results are queued by then.
    Frames(2);
    EXPECT_EQ(runtime.MainThread().HeldCount(), 3u);
}

}  // namespace
