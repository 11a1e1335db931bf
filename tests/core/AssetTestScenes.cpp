/*
 * Opens the main and gameplay scenes from a loaded manager and records the progress reports along
 * the way. The fixture loads the manager first and then subscribes, so the reports come from
 * opening scenes. Opening is a request that later frames carry out, which is why the tests step
 * frames before looking at the active scene. A second fixture leaves the manager unloaded, to
 * check that requests are then ignored.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.hpp"

namespace {

using asset_test::AssetFixture;
using velspan::GameAssetManager;

// One progress report: its value, the frame it came in and the scene active then.
struct Report {
    float value;
    int64_t frame;
    std::string scene;
};

class AssetScenesTest : public AssetFixture {
protected:
    AssetScenesTest() {
        manager = LoadedManager();
        // Frame number and scene name are taken when the report arrives, so tests can tell whether
        // it came before or after the switch.
        GameAssetManager::updateEvent.Add(this, 1, [this](float value) {
            reports.push_back({value, runtime.Clock().FrameCount(), runtime.ActiveScene().GetName()});
        });
        startFrame = runtime.Clock().FrameCount();
    }
    std::string Scene() { return runtime.ActiveScene().GetName(); }

    GameAssetManager* manager = nullptr;
    std::vector<Report> reports;
    int64_t startFrame = 0;
};

TEST_F(AssetScenesTest, OpenSceneMainAsyncReportsRisingProgressThenActivates) {
    manager->OpenSceneMain(true);
    ASSERT_TRUE(RunUntil([this] { return Scene() == "Main"; }, 10));
    Frames(3);
    ASSERT_GE(reports.size(), 2u);
    // Opening a scene covers the last fifth of the progress range, from 0.8 to 1.
    EXPECT_FLOAT_EQ(reports.front().value, 0.8f);
    // Equal neighbours are accepted here; the tween of the gameplay scene has to rise strictly.
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].value, reports[i - 1].value) << i;
    EXPECT_FLOAT_EQ(reports.back().value, 1.0f);
    for (const Report& r : reports) {
        EXPECT_NE(r.scene, "Main") << "every report comes before the scene activates";
        EXPECT_GE(r.value, 0.8f);
        EXPECT_LE(r.value, 1.0f);
    }
    EXPECT_NE(runtime.Find("Menu"), nullptr);
}

TEST_F(AssetScenesTest, OpenSceneMainAtOnceLoadsAfterOneFrameWithoutProgress) {
    manager->OpenSceneMain(false);
    // The call itself changes nothing: the scene is still unnamed until a frame runs.
    EXPECT_EQ(Scene(), "");
    Frames(1);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(reports.empty());
}

TEST_F(AssetScenesTest, LoadSceneMainCanBeStartedByTheCaller) {
    // LoadSceneMain returns a sequence that does nothing until it is started on an object.
    GameAssetManager::api->StartSequence(GameAssetManager::api->LoadSceneMain(false));
    Frames(1);
    EXPECT_EQ(Scene(), "Main");
}

TEST_F(AssetScenesTest, OpenSceneLevelLoadingTweensProgressOverHalfASecondAcrossTheSwitch) {
    manager->OpenSceneLevel(true);
    Frames(1);
    EXPECT_EQ(Scene(), "GamePlay") << "the gameplay scene loads on the next frame";
    // Longer than the 30 frames of the tween, so its end is certain to be recorded.
    Frames(40);
    ASSERT_GE(reports.size(), 20u);
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i].value, reports[i - 1].value) << i;
    EXPECT_GE(reports.front().value, 0.8f);
    EXPECT_LT(reports.front().value, 0.82f);
    EXPECT_FLOAT_EQ(reports.back().value, 1.0f);
    EXPECT_EQ(reports.back().scene, "GamePlay") << "the tween runs on after the switch";
    // Linear over 0.5 s of 1/60 s frames: 1 is reached 30 frames after the first step, not before.
    const int64_t frames = reports.back().frame - reports.front().frame;
    // The range allows for rounding in the summed frame times.
    EXPECT_GE(frames, 28);
    EXPECT_LE(frames, 31);
    for (const Report& r : reports) {
        // Halfway, 15 frames after the first report, this gives 0.8 + 0.2 * 15 / 30 = 0.9. One
        // frame adds about 0.007, so the tolerance of 0.02 is about three frames.
        const float expected = 0.8f + 0.2f * static_cast<float>(r.frame - reports.front().frame) / 30.0f;
        EXPECT_NEAR(r.value, std::min(expected, 1.0f), 0.02f) << "frame " << r.frame;
    }
    EXPECT_NE(runtime.Find("Map"), nullptr);
}

TEST_F(AssetScenesTest, OpenSceneLevelWithoutLoadingOnlySwitches) {
    manager->OpenSceneLevel(false);
    Frames(1);
    EXPECT_EQ(Scene(), "GamePlay");
    Frames(40);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AssetScenesTest, GameplaySceneReloadsByItsName) {
    manager->OpenSceneLevel(false);
    Frames(1);
    // Goes to the runtime directly, so the scene must still be registered there after its first
    // opening.
    runtime.LoadScene(Scene());
    Frames(1);
    EXPECT_EQ(Scene(), "GamePlay");
    EXPECT_NE(runtime.Find("Map"), nullptr);
}

class AssetScenesNotLoadedTest : public AssetFixture {};

TEST_F(AssetScenesNotLoadedTest, OpeningBeforeLoadingOpensNothing) {
    GameAssetManager* manager = MakeManager();
    manager->OpenSceneLevel(false);
    manager->OpenSceneMain(true);
    // A scene load takes effect on a later frame, so a request wrongly accepted would show up
    // within these three.
    Frames(3);
    EXPECT_EQ(runtime.ActiveScene().GetName(), "");
}

}  // namespace
