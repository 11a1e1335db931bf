/*
 * Registers the services area on a fresh component registry and checks that the ads, remote config
 * and notification components can then be created by name.
 */
#include <gtest/gtest.h>

#include "core/GameRegistry.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "services/ServicesArea.hpp"

namespace velspan {
namespace {

TEST(ServiceComponents, SceneDataCanHoldEachService) {
    engine::ComponentRegistry components;
    GameRegistry registry(&components, nullptr);
    RegisterServicesArea(registry);
    for (const char* name : {"AdsManager", "RemoteConfig", "NotificationManager"})
        EXPECT_NE(components.Create(name), nullptr) << name;
}

}  // namespace
}  // namespace velspan
