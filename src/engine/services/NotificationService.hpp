#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Importance of a notification channel, on the service's scale.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

struct ScheduledNotification {
    std::string title;
    std::string text;
    int64_t fireTime = 0;        // UTC seconds of the first delivery
    int64_t repeatInterval = 0;  // s between deliveries; 0: once
};

// The local-notification service: channels, notifications scheduled with an explicit id (sending
// an id again replaces it) and the status of an id.
class NotificationService {
public:
    static constexpr int STATUS_UNAVAILABLE = -1;
    static constexpr int STATUS_UNKNOWN = 0;  // an id never seen
    static constexpr int STATUS_SCHEDULED = 1;
    static constexpr int STATUS_DELIVERED = 2;

    virtual ~NotificationService() = default;

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const ScheduledNotification& notification, const std::string& channelId, int id) = 0;
    virtual int CheckScheduledNotificationStatus(int id) const = 0;
};

}  // namespace engine
