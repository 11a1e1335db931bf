/*
 * Keeps a daily 18:00 reminder scheduled on Android. Awake makes the object outlive scene loads
 * and starts the scheduling, which asks for the status of the fixed id first, so later launches do
 * not send it again while it is pending or delivered.
 */
#include "services/NotificationManager.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/services/NotificationService.hpp"
#include "engine/time/Clock.hpp"

namespace velspan {

void NotificationManager::Awake() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->DontDestroyOnLoad(&GetObject());
    ScheduleLocal();
}

void NotificationManager::ScheduleLocal() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services || !services->Device().IsAndroid()) return;
    ScheduleAndroid18H();
}

void NotificationManager::ScheduleAndroid18H() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services) return;
    engine::NotificationService& notifications = services->Notifications();
    const int status = notifications.CheckScheduledNotificationStatus(ID_18H);
    // Any status other than these two leads to a new registration.
    if (status == engine::NotificationService::STATUS_SCHEDULED ||
        status == engine::NotificationService::STATUS_DELIVERED)
        return;
    // The channel comes first: Android 8 and later drop a notification whose channel does not
    // exist.
    notifications.RegisterNotificationChannel(Channel18H());
    notifications.SendNotification(Notification18H(), CHANNEL_18H, ID_18H);
}

engine::NotificationChannel NotificationManager::Channel18H() {
    return {CHANNEL_18H, CHANNEL_NAME, engine::NotificationImportance::Default, CHANNEL_DESCRIPTION};
}

engine::ScheduledNotification NotificationManager::Notification18H() {
    const engine::Clock& clock = engine::Clock::Current();
    // Only the time of day is replaced, the date stays today's: at 20:15 local time the result is
    // 18:00:00 of the same day, converted to UTC.
    engine::LocalFields today = clock.LocalNow();
    today.hour = FIRE_HOUR;
    today.minute = 0;
    today.second = 0;
    return {TITLE, TEXT, clock.LocalToUtc(today), REPEAT_SECONDS};
}

}  // namespace velspan
