/*
 * Runs controller operations that need a live scene runtime, on top of the event log and
 * preference file of the controller fixture. Two empty scenes stand in for the game's own, with
 * "Main" active at the start of each test. Scene switches asked for by the controller take effect
 * only when frames are run, so the tests step the runtime before looking at the active scene.
 */
#include <string>

#include "ControllerTestFixture.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/SceneFixture.hpp"

namespace velspan {
namespace {

namespace gc = GameConstant;

class ControllerSceneTest : public testing::ControllerFixture {
protected:
    void SetUp() override {
        testing::ControllerFixture::SetUp();
        // Counts how often the scene is built, so a test can tell one switch from none or from
        // repeated ones.
        f.runtime.RegisterScene("Loading", [this](engine::Scene&) {
            ++loadingBuilt;
            return true;
        });
        f.runtime.RegisterScene("Main", [](engine::Scene&) { return true; });
        ASSERT_TRUE(f.runtime.LoadSceneImmediate("Main"));
    }
    RuntimeFixture f;
    int loadingBuilt = 0;
};

TEST_F(ControllerSceneTest, AProcessThatSkippedStartUpGoesBackToLoading) {
    // The question has a side effect: when the answer is no, it also asks for the switch to
    // "Loading".
    EXPECT_FALSE(MainController::ConfigLoaded());
    EXPECT_EQ(f.runtime.ActiveScene().GetName(), "Main");  // the switch comes at the end of the frame
    f.Frames(1);
    EXPECT_EQ(f.runtime.ActiveScene().GetName(), "Loading");
    EXPECT_EQ(loadingBuilt, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ControllerSceneTest, OnceStartUpHasRunTheSceneStays) {
    MainController::LoadConfig("{}", R"({"skins": [{"id": 1, "red": "r", "blue": "b"}]})");
    EXPECT_TRUE(MainModel::configLoaded);
    EXPECT_TRUE(MainController::ConfigLoaded());
    // One frame is enough for a pending switch to happen, so two show that none was asked for.
    f.Frames(2);
    EXPECT_EQ(f.runtime.ActiveScene().GetName(), "Main");
    EXPECT_EQ(loadingBuilt, 0);
}

// A new player has -1 stored, so the first skip stores 0 and the second 1. The level is saved even
// though nothing can be opened here.
TEST_F(ControllerSceneTest, SkipLevelStoresTheNextLevelAtOnceAndRaisesNothing) {
    engine::Log::CaptureBegin();
    MainController::SkipLevel();  // no asset manager in this scene: logged, nothing opens
    const std::string logged = engine::Log::CaptureEnd();
    EXPECT_NE(logged.find("no asset manager"), std::string::npos);
    EXPECT_EQ(MainModel::mapLevel, 0);
    // The fallback -5 differs from the expected 0, so a missing key cannot pass for a saved one.
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_MAP_LEVEL, -5), 0);
    MainController::SkipLevel();
    EXPECT_EQ(MainModel::mapLevel, 1);
    Restart();  // written to the file, not only to memory
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace velspan
