/*
 * Builds the bundle of local services and hands them out through their abstract interfaces. The
 * services share one scheduler and one copy of the settings.
 */
#include "engine/services/DeviceServices.hpp"

#include "engine/services/DeviceInfo.hpp"
#include "engine/services/LocalAdService.hpp"
#include "engine/services/LocalAnalyticsService.hpp"
#include "engine/services/LocalAttributionService.hpp"
#include "engine/services/LocalNotificationService.hpp"
#include "engine/services/LocalRemoteConfigService.hpp"

namespace engine {

DeviceServices::DeviceServices(const DeviceSettings& settings) : m_settings(settings) {
    // The device comes first because the ad service takes a reference to it. Members are destroyed
    // in reverse order of declaration, so the ads go before the device and scheduler they refer
    // to.
    m_device = std::make_unique<DeviceInfo>(m_settings);
    m_ads = std::make_unique<LocalAdService>(m_settings, m_scheduler, *m_device);
    m_analytics = std::make_unique<LocalAnalyticsService>(m_settings.dataDir / LocalAnalyticsService::FILE_NAME);
    m_attribution = std::make_unique<LocalAttributionService>(m_settings.dataDir / LocalAttributionService::FILE_NAME);
    m_remoteConfig = std::make_unique<LocalRemoteConfigService>(m_settings, m_scheduler);
    m_notifications =
        std::make_unique<LocalNotificationService>(m_settings.dataDir / LocalNotificationService::FILE_NAME);
}

DeviceServices::~DeviceServices() {
    // Nothing scheduled may run once the services are gone, and no game code may reach them.
    m_scheduler.Detach();
    // Only the bound bundle clears the pointer; destroying another one leaves the current binding
    // alone.
    if (s_current == this) s_current = nullptr;
}

AdService& DeviceServices::Ads() { return *m_ads; }
// The same object as Ads(), under its concrete type, so an outcome changed here affects the game's
// ads.
LocalAdService& DeviceServices::LocalAds() { return *m_ads; }
AnalyticsService& DeviceServices::Analytics() { return *m_analytics; }
AttributionService& DeviceServices::Attribution() { return *m_attribution; }
RemoteConfigService& DeviceServices::RemoteConfig() { return *m_remoteConfig; }
NotificationService& DeviceServices::Notifications() { return *m_notifications; }
DeviceInfo& DeviceServices::Device() { return *m_device; }

void DeviceServices::DrawOverlay(Painter& painter) { m_ads->DrawOverlay(painter); }

}  // namespace engine
