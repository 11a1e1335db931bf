#pragma once

namespace velspan {
class GameRegistry;

// Registers the service components that scene data may hold: AdsManager, RemoteConfig and
// NotificationManager (the start-up scene holds one of each).
void RegisterServicesArea(GameRegistry& registry);

}  // namespace velspan
