/*
 * Shuts the app down in two different orders while a video is up and a remote fetch is pending.
 * Start builds runtime, services and manager and runs one frame; each test then resets the
 * pointers in its own order and expects AdsManager::Instance to end up null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/services/RemoteConfigService.hpp"
#include "engine/services/ServiceTestDir.hpp"
#include "services/AdsManager.hpp"

namespace velspan {
namespace {

// The app's start and shutdown, with a video still up and service work still pending.
class DeviceServicesLifetimeTest : public ::testing::Test {
protected:
    void Start() {
        engine::DeviceSettings settings;
        settings.dataDir = dir.Path();
        settings.headless = true;
        // These settings keep both the video and the fetch unfinished after the single frame
        // below.
        settings.AddSettings({"ads.video=never-closes", "remote.delay=10"});
        runtime = std::make_unique<engine::Runtime>();
        services = std::make_unique<engine::DeviceServices>(settings);
        services->Attach(*runtime);
        scope = std::make_unique<engine::DeviceServicesScope>(*services);
        engine::RuntimeScope bound(*runtime);
        engine::Object* object = runtime->CreateObject("AdsManager");
        object->AddComponent<AdsManager>()->ShowVideoReward(GameConstant::ADS_HEART);
        services->RemoteConfig().FetchAsync(0);
        runtime->Frame(1.0 / 60);
        ASSERT_NE(AdsManager::Instance, nullptr);
    }

    // Members are destroyed in reverse order, so the directory outlives the services that use it,
    // even when a test stops early.
    engine::test::ServiceTestDir dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::DeviceServices> services;
    std::unique_ptr<engine::DeviceServicesScope> scope;
};

TEST_F(DeviceServicesLifetimeTest, DetachThenRuntimeThenServices) {
    Start();
    services->Detach();
    runtime.reset();
    EXPECT_EQ(AdsManager::Instance, nullptr);
    scope.reset();
    services.reset();
}

// Runs a frame after the services are gone, so the manager and the runtime must cope without them.
TEST_F(DeviceServicesLifetimeTest, ServicesBeforeTheRuntime) {
    Start();
    scope.reset();
    services.reset();
    runtime->Frame(1.0 / 60);
    runtime.reset();
    EXPECT_EQ(AdsManager::Instance, nullptr);
}

}  // namespace
}  // namespace velspan
