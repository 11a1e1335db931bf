/*
 * Checks that starting NotificationManager leaves one daily 18:00 reminder on Android, none on
 * other platforms, and doesn't send again what the service already knows. A test prepares the
 * clock or notifications.json, starts the services and runs the manager, either as a component or
 * by calling its methods directly. The stored file has to be in place before StartServices, as the
 * status is taken from it.
 */
#include <gtest/gtest.h>

#include "engine/services/LocalNotificationService.hpp"
#include "services/NotificationManager.hpp"
#include "services/ServicesFixture.hpp"

namespace velspan::testing {
namespace {

using engine::NotificationService;

class NotificationManagerTest : public ServicesFixture {
protected:
    // An unchecked cast, valid as long as the fixture's services use the local implementation.
    engine::LocalNotificationService& Notifications() {
        return static_cast<engine::LocalNotificationService&>(Services().Notifications());
    }
    void Start() { runtime.CreateObject("NotificationManager")->AddComponent<NotificationManager>(); }
};

TEST_F(NotificationManagerTest, AStartAtEightPmSchedulesTodaysSixPmDaily) {
    // The offset must be set before the next line, which uses the clock to turn local time into
    // UTC: 20:00 at +7 h is 13:00 UTC.
    m_clock.SetTimeZoneOffsetSeconds(7 * 3600);
    m_clock.SetUtcSeconds(engine::ParseLocalDateTime("2026-03-05 20:00:00", m_clock).value());
    StartServices();
    Start();

    ASSERT_EQ(Notifications().Notifications().count(NotificationManager::ID_18H), 1u);
    const auto& entry = Notifications().Notifications().at(NotificationManager::ID_18H);
    // The fire time lies two hours in the past; with a repeat of 86400 s, one day, the next 18:00
    // falls on the following day.
    EXPECT_EQ(engine::FormatLocalDateTime(entry.notification.fireTime, m_clock), "2026-03-05 18:00:00");
    EXPECT_EQ(entry.notification.repeatInterval, 86400);
    EXPECT_EQ(entry.notification.text, "Let's play and enjoy");
    EXPECT_FALSE(entry.notification.title.empty());
    EXPECT_EQ(entry.channelId, "notification-18h");

    const engine::NotificationChannel& channel = Notifications().Channels().at("notification-18h");
    EXPECT_EQ(channel.name, "Channel 18h");
    EXPECT_EQ(static_cast<int>(channel.importance), 3);
    EXPECT_EQ(channel.description, "Generic notifications");
}

TEST_F(NotificationManagerTest, ScheduledOrDeliveredStopsAndUnknownOrUnavailableSends) {
    struct Case {
        const char* file;  // notifications.json before the start; null: none
        int status;
        bool sends;
    };
    // Its fire time is far ahead of the clock, so the entry counts as scheduled; the one below has
    // fire time 0 and counts as delivered. Both files list no channels, so a channel found later
    // must come from the manager.
    const char* scheduled =
        R"({"channels": [], "notifications": [{"id": 1000, "channel": "notification-18h", "title": "t",
            "text": "x", "fireTime": 4000000000, "repeatInterval": 86400}]})";
    const char* delivered =
        R"({"channels": [], "notifications": [{"id": 1000, "channel": "notification-18h", "title": "t",
            "text": "x", "fireTime": 0, "repeatInterval": 86400}]})";
    const std::vector<Case> cases = {
        {nullptr, NotificationService::STATUS_UNKNOWN, true},
        {"{ damaged", NotificationService::STATUS_UNAVAILABLE, true},
        {scheduled, NotificationService::STATUS_SCHEDULED, false},
        {delivered, NotificationService::STATUS_DELIVERED, false},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left behind; removing a file that doesn't exist is not an
        // error.
        std::filesystem::remove(DataDir() / "notifications.json");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the services start.
        if (c.file) std::ofstream(DataDir() / "notifications.json") << c.file;
        StartServices();
        ASSERT_EQ(Services().Notifications().CheckScheduledNotificationStatus(1000), c.status);
        NotificationManager manager;  // never activated: its operations run on their own
        manager.ScheduleAndroid18H();
        EXPECT_EQ(Notifications().Channels().count("notification-18h") == 1, c.sends) << c.status;
        // Compares two booleans: the status has to change exactly in the cases that send.
        EXPECT_EQ(Services().Notifications().CheckScheduledNotificationStatus(1000) != c.status, c.sends) << c.status;
    }
}

// Android comes last because its reminder is stored in the shared data directory, where it would
// spoil the emptiness checks of the other platforms.
TEST_F(NotificationManagerTest, OnlyAndroidSchedules) {
    for (const char* platform : {"ios", "desktop"}) {
        StartServices({}, platform);
        Start();
        EXPECT_TRUE(Notifications().Notifications().empty()) << platform;
    }
    StartServices({}, "android");
    Start();
    EXPECT_EQ(Notifications().Notifications().size(), 1u);
}

TEST_F(NotificationManagerTest, ASecondStartTheSameDaySendsNothing) {
    StartServices();
    Start();
    // The write time shows whether anything was sent, as a new schedule would rewrite the file. It
    // comes from the file system and not from m_clock.
    const auto before = std::filesystem::last_write_time(DataDir() / "notifications.json");
    StartServices();
    m_clock.Advance(60);
    NotificationManager again;
    again.ScheduleLocal();
    EXPECT_EQ(std::filesystem::last_write_time(DataDir() / "notifications.json"), before);
}

}  // namespace
}  // namespace velspan::testing
