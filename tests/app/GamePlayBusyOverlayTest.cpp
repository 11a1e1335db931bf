#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.hpp"
#include "app/GameStatics.hpp"
#include "core/GameConstant.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "menu/CircleLoading.hpp"
#include "services/AdsManager.hpp"

namespace fs = std::filesystem;

namespace {

// The shipped game on a fresh data folder opens the tutorial level. A video asked for there (a
// revive, a chest, a pickup) puts the busy overlay over the whole screen, panels included, and a
// request that never ends is dropped after 30 s of real time, also while the level is paused.
TEST(GamePlayBusyOverlay, AVideoAskedForInALevelCoversTheScreenAndIsDroppedAfterThirtySeconds) {
    const fs::path dataDir = fs::temp_directory_path() / ("velspan-busy-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    velspan::ResetGameStatics();
    {
        std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--set", "remote.delay=0",
                                      "--set", "ads.video=never-opens"};
        std::string error;
        auto options = velspan::ParseAppOptions(args, error);
        ASSERT_TRUE(options) << error;
        velspan::App app(std::move(*options));
        ASSERT_TRUE(app.Begin());
        auto frames = [&app](int n) {
            for (int i = 0; i < n; ++i) app.StepFrame(1.0 / 60.0);
        };
        velspan::CircleLoading* loading = nullptr;
        for (int i = 0; i < 60 * 20 && !loading; ++i) {
            frames(1);
            if (engine::Runtime::Current()->ActiveScene().GetName() == "GamePlay")
                loading = engine::Runtime::Current()->FindObjectOfType<velspan::CircleLoading>();
        }
        ASSERT_TRUE(loading) << "the level scene has a busy overlay";
        engine::Object* fader = loading->m_fader.Get();
        ASSERT_TRUE(fader);
        EXPECT_FALSE(fader->IsActiveSelf());
        auto* canvas = fader->GetComponent<engine::Canvas>();
        engine::Object* panels = engine::Runtime::Current()->Find("Panels");
        ASSERT_TRUE(canvas && panels && panels->GetComponent<engine::Canvas>());
        EXPECT_TRUE(canvas->GetOverrideSorting());
        EXPECT_GT(canvas->GetSortingOrder(), panels->GetComponent<engine::Canvas>()->GetSortingOrder())
            << "drawn over the pause, revive and chest panels";

        engine::Runtime::Current()->Clock().SetTimeScale(0);  // paused, as while a panel shows
        ASSERT_TRUE(velspan::AdsManager::Instance);
        velspan::AdsManager::Instance->ShowVideoReward(velspan::GameConstant::ADS_HEART);
        frames(1);
        EXPECT_TRUE(fader->IsActiveInHierarchy());
        frames(60 * 29);
        EXPECT_TRUE(fader->IsActiveSelf());
        EXPECT_TRUE(velspan::AdsManager::Instance->IsShowing());
        frames(60 + 2);
        EXPECT_FALSE(fader->IsActiveSelf());
        EXPECT_FALSE(velspan::AdsManager::Instance->IsShowing()) << "the stuck request is forgotten";
        engine::Runtime::Current()->Clock().SetTimeScale(1);
    }
    velspan::ResetGameStatics();
    fs::remove_all(dataDir);
}

}  // namespace
