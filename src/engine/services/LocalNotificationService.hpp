#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/services/NotificationService.hpp"

namespace engine {

// Local notifications of this build, kept in a JSON file under the data folder. A notification
// counts as delivered once the clock has passed its first fire time. A file that cannot be read
// makes every status -1 until the next send writes a fresh file (the damaged one is kept aside).
class LocalNotificationService final : public NotificationService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    explicit LocalNotificationService(std::filesystem::path file);

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void SendNotification(const ScheduledNotification& notification, const std::string& channelId, int id) override;
    int CheckScheduledNotificationStatus(int id) const override;

    struct Entry {
        ScheduledNotification notification;
        std::string channelId;
    };
    const std::map<int, Entry>& Notifications() const { return m_notifications; }
    const std::map<std::string, NotificationChannel>& Channels() const { return m_channels; }

private:
    void Load();
    void Save();

    std::filesystem::path m_file;
    bool m_readable = true;
    std::map<std::string, NotificationChannel> m_channels;
    std::map<int, Entry> m_notifications;
};

}  // namespace engine
