#pragma once
#include <cstdint>

#include "engine/scene/Component.hpp"

namespace engine {
struct NotificationChannel;
struct ScheduledNotification;
}

namespace velspan {

// Schedules the daily evening notification that invites the player back, once, on Android. A
// scene object that survives scene loads.
class NotificationManager : public engine::Component {
public:
    static constexpr const char* CHANNEL_18H = "notification-18h";
    static constexpr int ID_18H = 1000;
    static constexpr int FIRE_HOUR = 18;           // local time
    static constexpr int64_t REPEAT_SECONDS = 86400;  // one day

    static constexpr const char* CHANNEL_NAME = "Channel 18h";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* TITLE = "Come back and play!";
    static constexpr const char* TEXT = "Let's play and enjoy";

    void Awake() override;

    /// ScheduleAndroid18H on Android only.
    void ScheduleLocal();
    /// Unless notification 1000 is scheduled or delivered: registers the channel, then sends the
    /// notification with the explicit id 1000 (replacing any earlier one).
    void ScheduleAndroid18H();

    static engine::NotificationChannel Channel18H();
    /// Today's 18:00:00 local time as its first delivery (even when that has passed), then daily.
    static engine::ScheduledNotification Notification18H();
};

}  // namespace velspan
