#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velspan {

// Registers the service components that scene data may hold: AdsManager, RemoteConfig and
// NotificationManager (the start-up scene holds one of each).
void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace velspan
