/*
 * Drives the local notification service under a manual clock and checks the status it reports for
 * an id. The status follows from the stored fire time and the current clock, so tests move time
 * forward instead of waiting. Channels and notifications go through a file in the test's own
 * folder, which a second service instance reads back to prove that they persist.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.hpp"
#include "engine/services/LocalNotificationService.hpp"
#include "engine/services/ServiceTestDir.hpp"
#include "engine/time/Clock.hpp"

namespace engine {
namespace {

// The member order matters: scope refers to clock, so it is built after it and destroyed before
// it.
class LocalNotificationServiceTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / LocalNotificationService::FILE_NAME; }
    // The fire time is absolute, on the same scale as the clock's start of 1,000,000.
    static ScheduledNotification At(int64_t fireTime) { return {"Title", "Text", fireTime, 86400}; }

    test::ServiceTestDir dir;
    ManualClock clock{1'000'000, 0};
    ClockScope scope{clock};
};

TEST_F(LocalNotificationServiceTest, StatusIsUnknownThenScheduledThenDelivered) {
    LocalNotificationService service(File());
    EXPECT_EQ(service.CheckScheduledNotificationStatus(7), NotificationService::STATUS_UNKNOWN);
    service.RegisterNotificationChannel({"channel", "Channel", NotificationImportance::Default, "about"});
    service.SendNotification(At(1'000'100), "channel", 7);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(7), NotificationService::STATUS_SCHEDULED);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(8), NotificationService::STATUS_UNKNOWN);
    // 1,000,000 + 100 is exactly the fire time, so reaching it already counts as delivered, even
    // though the notification has a repeat interval.
    clock.Advance(100);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(7), NotificationService::STATUS_DELIVERED);
}

TEST_F(LocalNotificationServiceTest, AnIdSentAgainReplacesItsNotificationAndTheFileKeepsAll) {
    {
        LocalNotificationService service(File());
        service.RegisterNotificationChannel({"channel", "Channel", NotificationImportance::High, "about"});
        service.SendNotification(At(2'000'000), "channel", 7);
        service.SendNotification(At(3'000'000), "channel", 7);
    }
    // The first service is gone by now, so what this one knows comes from the file.
    LocalNotificationService again(File());
    ASSERT_EQ(again.Notifications().size(), 1u);
    EXPECT_EQ(again.Notifications().at(7).notification.fireTime, 3'000'000);
    EXPECT_EQ(again.Notifications().at(7).notification.repeatInterval, 86400);
    EXPECT_EQ(again.Channels().at("channel").importance, NotificationImportance::High);
    EXPECT_EQ(again.CheckScheduledNotificationStatus(7), NotificationService::STATUS_SCHEDULED);
}

TEST_F(LocalNotificationServiceTest, AnUnreadableFileMakesStatusUnavailableUntilTheNextSend) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service opens the file.
    std::ofstream(File()) << "{ not json";
    Log::CaptureBegin();
    LocalNotificationService service(File());
    EXPECT_EQ(service.CheckScheduledNotificationStatus(7), NotificationService::STATUS_UNAVAILABLE);
    EXPECT_NE(Log::CaptureEnd().find("cannot be read"), std::string::npos);
    service.SendNotification(At(2'000'000), "channel", 7);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(7), NotificationService::STATUS_SCHEDULED);
    // The send writes a new file, but the unreadable one is kept under another name.
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.damaged-1"));
    EXPECT_EQ(LocalNotificationService(File()).CheckScheduledNotificationStatus(7),
              NotificationService::STATUS_SCHEDULED);
}

}  // namespace
}  // namespace engine
