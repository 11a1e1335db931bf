/*
 * Ties three service component types to their names in the engine's ComponentRegistry, so the
 * strings must equal the names that scene data uses.
 */
#include "services/ServiceComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "services/AdsManager.hpp"
#include "services/NotificationManager.hpp"
#include "services/RemoteConfig.hpp"

namespace velspan {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    registry.Add<AdsManager>("AdsManager");
    registry.Add<RemoteConfig>("RemoteConfig");
    registry.Add<NotificationManager>("NotificationManager");
}

}  // namespace velspan
