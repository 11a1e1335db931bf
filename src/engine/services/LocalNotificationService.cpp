/*
 * Keeps notification channels and scheduled notifications in two maps that mirror one JSON file.
 * The constructor loads the file, and each registration or send changes a map and then rewrites
 * the whole file through Save. m_readable links the two directions: a failed load clears it,
 * status queries then answer unavailable, and the next Save sets the old file aside before
 * writing. Nothing is delivered here; a status comes from comparing the clock with the stored fire
 * time.
 */
#include "engine/services/LocalNotificationService.hpp"

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/services/ServiceFiles.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

LocalNotificationService::LocalNotificationService(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void LocalNotificationService::Load() {
    bool readFailed = false;
    std::optional<std::string> text = ServiceFiles::Read(m_file, &readFailed);
    if (!text) {
        // A missing file is a normal first start and leaves the service readable and empty; only a
        // failed read makes statuses unavailable.
        m_readable = !readFailed;
        return;
    }
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        for (const nlohmann::json& c : doc.at("channels")) {
            NotificationChannel channel;
            channel.id = c.at("id").get<std::string>();
            channel.name = c.at("name").get<std::string>();
            channel.importance = static_cast<NotificationImportance>(c.at("importance").get<int>());
            channel.description = c.at("description").get<std::string>();
            m_channels[channel.id] = channel;
        }
        for (const nlohmann::json& n : doc.at("notifications")) {
            Entry entry;
            entry.channelId = n.at("channel").get<std::string>();
            entry.notification.title = n.at("title").get<std::string>();
            entry.notification.text = n.at("text").get<std::string>();
            entry.notification.fireTime = n.at("fireTime").get<int64_t>();
            entry.notification.repeatInterval = n.at("repeatInterval").get<int64_t>();
            m_notifications[n.at("id").get<int>()] = entry;
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("notifications: %s cannot be read (%s); statuses are unavailable", m_file.c_str(), e.what());
        // The exception can come after some entries were already stored, so both maps are emptied
        // rather than left with half a file.
        m_channels.clear();
        m_notifications.clear();
        m_readable = false;
    }
}

void LocalNotificationService::Save() {
    if (!m_readable) {
        // This has to come before the write below, which would otherwise replace the damaged file
        // and lose its contents.
        const std::filesystem::path kept = ServiceFiles::KeepAside(m_file);
        Log::Warning("notifications: starting a new file; the damaged one is kept as %s", kept.string().c_str());
        m_readable = true;
    }
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& [id, c] : m_channels)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"importance", static_cast<int>(c.importance)},
                            {"description", c.description}});
    nlohmann::json notifications = nlohmann::json::array();
    for (const auto& [id, e] : m_notifications) {
        // fireTimeLocal is for people reading the file; Load takes only fireTime, so editing the
        // local text changes nothing.
        notifications.push_back({{"id", id},
                                 {"channel", e.channelId},
                                 {"title", e.notification.title},
                                 {"text", e.notification.text},
                                 {"fireTime", e.notification.fireTime},
                                 {"fireTimeLocal", FormatLocalDateTime(e.notification.fireTime)},
                                 {"repeatInterval", e.notification.repeatInterval}});
    }
    nlohmann::json doc = {{"channels", channels}, {"notifications", notifications}};
    ServiceFiles::WriteAtomically(m_file, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

// Registering an id again replaces its channel. Because this also saves, it ends the unavailable
// state just as a send does.
void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    if (!m_readable) {
        m_channels.clear();
        m_notifications.clear();
    }
    m_channels[channel.id] = channel;
    Log::Info("notifications: channel %s registered", channel.id.c_str());
    Save();
}

void LocalNotificationService::SendNotification(const ScheduledNotification& notification,
                                                const std::string& channelId, int id) {
    if (!m_readable) {
        m_channels.clear();
        m_notifications.clear();
    }
    // An unregistered channel only causes a warning; the notification is stored and saved all the
    // same.
    if (!m_channels.count(channelId)) Log::Warning("notifications: channel %s is not registered", channelId.c_str());
    m_notifications[id] = {notification, channelId};
    Log::Info("notifications: %d scheduled for %s", id, FormatLocalDateTime(notification.fireTime).c_str());
    Save();
}

int LocalNotificationService::CheckScheduledNotificationStatus(int id) const {
    if (!m_readable) return STATUS_UNAVAILABLE;
    auto it = m_notifications.find(id);
    if (it == m_notifications.end()) return STATUS_UNKNOWN;
    // With a fire time of 1000, the status is scheduled at 999 and delivered from 1000 on. The
    // repeat interval plays no part, so a repeating notification stays delivered after its first
    // time.
    return Clock::Current().UtcNowSeconds() >= it->second.notification.fireTime ? STATUS_DELIVERED : STATUS_SCHEDULED;
}

}  // namespace engine
