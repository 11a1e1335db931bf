/*
 * Registers the three service components with the GameRegistry by name, and hands it the function
 * that clears AdsManager's static instance binding.
 */
#include "services/ServicesArea.hpp"

#include "core/GameRegistry.hpp"
#include "services/AdsManager.hpp"
#include "services/NotificationManager.hpp"
#include "services/RemoteConfig.hpp"

namespace velspan {

void RegisterServicesArea(GameRegistry& registry) {
    registry.Component<AdsManager>("AdsManager");
    registry.Component<RemoteConfig>("RemoteConfig");
    registry.Component<NotificationManager>("NotificationManager");

    registry.Reset(AdsManager::ResetStatics);
}

}  // namespace velspan
