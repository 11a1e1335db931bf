#pragma once
#include <memory>

#include "engine/services/DeviceSettings.hpp"
#include "engine/services/ServiceScheduler.hpp"

namespace engine {

class AdService;
class AnalyticsService;
class AttributionService;
class DeviceInfo;
class LocalAdService;
class NotificationService;
class Painter;
class RemoteConfigService;
class Runtime;

// The services that face the device, made from the app's settings: this build's local stand-ins,
// their files under settings.dataDir. The app makes one, attaches it to its runtime so that
// service events reach the main thread, and binds it for the game code, which reaches it through
// Current() (nullptr while none is bound: the game then shows no ads and reports nothing).
//
// Lifetime: Detach before the runtime is destroyed (destroying the bundle detaches it too), so
// that the runtime never steps a scheduler that is gone. Components that subscribed to a bundle
// leave its lists only while it is still the bound one; destroying the bundle unbinds it.
class DeviceServices {
public:
    explicit DeviceServices(const DeviceSettings& settings);
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    void Attach(Runtime& runtime) { m_scheduler.Attach(runtime); }
    void Detach() { m_scheduler.Detach(); }

    AdService& Ads();
    AnalyticsService& Analytics();
    AttributionService& Attribution();
    RemoteConfigService& RemoteConfig();
    NotificationService& Notifications();
    DeviceInfo& Device();
    ServiceScheduler& Scheduler() { return m_scheduler; }
    const DeviceSettings& Settings() const { return m_settings; }
    // The ad stand-in itself, for tests that change its outcome while running.
    LocalAdService& LocalAds();

    // What the services put over the game (a playing video, the banner); call after the world
    // and the interface have been drawn.
    void DrawOverlay(Painter& painter);

    static DeviceServices* Current() { return s_current; }
    static void Bind(DeviceServices* services) { s_current = services; }

private:
    static inline DeviceServices* s_current = nullptr;

    DeviceSettings m_settings;
    ServiceScheduler m_scheduler;
    std::unique_ptr<DeviceInfo> m_device;
    std::unique_ptr<LocalAdService> m_ads;
    std::unique_ptr<AnalyticsService> m_analytics;
    std::unique_ptr<AttributionService> m_attribution;
    std::unique_ptr<RemoteConfigService> m_remoteConfig;
    std::unique_ptr<NotificationService> m_notifications;
};

// Binds a bundle as Current() for the scope's life, then restores the previous one.
class DeviceServicesScope {
public:
    explicit DeviceServicesScope(DeviceServices& services) : m_previous(DeviceServices::Current()) {
        DeviceServices::Bind(&services);
    }
    ~DeviceServicesScope() { DeviceServices::Bind(m_previous); }
    DeviceServicesScope(const DeviceServicesScope&) = delete;
    DeviceServicesScope& operator=(const DeviceServicesScope&) = delete;

private:
    DeviceServices* m_previous;
};

}  // namespace engine
