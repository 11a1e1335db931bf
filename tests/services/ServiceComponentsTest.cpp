#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.hpp"
#include "services/ServiceComponents.hpp"

namespace velspan {
namespace {

TEST(ServiceComponents, SceneDataCanHoldEachService) {
    engine::ComponentRegistry registry;
    RegisterServiceComponents(registry);
    for (const char* name : {"AdsManager", "RemoteConfig", "NotificationManager"})
        EXPECT_NE(registry.Create(name), nullptr) << name;
}

}  // namespace
}  // namespace velspan
