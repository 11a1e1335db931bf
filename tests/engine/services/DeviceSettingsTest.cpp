/*
 * Turns "key=value" text into typed settings and checks what the device information makes of them.
 * The typed getters take a default, which comes back when a key is absent or its value does not
 * fit. Device information is constructed on top of a settings object, whose platform, language and
 * headless fields steer its answers. Several tests capture the log, because what may and may not
 * be written there is part of the contract.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceSettings.hpp"

namespace engine {
namespace {

TEST(DeviceSettings, ReadsKeyValueSettingsAndTheLastOneWins) {
    DeviceSettings s;
    // ads.length is given twice, 2.5 and then 4, and 4 is read. The upper-case FALSE has to count
    // as false; the getter's default is true, so a fallback would show.
    s.AddSettings({"ads.video=show-failed", "ads.length=2.5", "ads.available=FALSE", "ads.length=4"});
    EXPECT_EQ(s.GetChoice("ads.video", {"rewarded", "show-failed"}, "rewarded"), "show-failed");
    EXPECT_DOUBLE_EQ(s.GetSeconds("ads.length", 3), 4);
    EXPECT_FALSE(s.GetBool("ads.available", true));
    EXPECT_TRUE(s.GetBool("banner.load", true)) << "absent keys give the default";
}

TEST(DeviceSettings, BadValuesAreLoggedByKeyAndGiveTheDefault) {
    DeviceSettings s;
    // Capturing starts before the settings are added, so a complaint is caught whether it comes
    // while adding or while reading.
    Log::CaptureBegin();
    // Each entry fails in its own way: a negative time, text for a number, a word that is no
    // boolean, a choice outside the list, an unknown key, and no equals sign at all.
    s.AddSettings({"ads.length=-1", "banner.delay=soon", "ads.available=maybe", "ads.video=sometimes",
                   "nonsense=1", "no-equals-sign"});
    EXPECT_DOUBLE_EQ(s.GetSeconds("ads.length", 3), 3);
    EXPECT_DOUBLE_EQ(s.GetSeconds("banner.delay", 0.25), 0.25);
    EXPECT_TRUE(s.GetBool("ads.available", true));
    EXPECT_EQ(s.GetChoice("ads.video", {"rewarded"}, "rewarded"), "rewarded");
    EXPECT_FALSE(s.Has("nonsense"));
    const std::string log = Log::CaptureEnd();
    for (const char* key : {"ads.length", "banner.delay", "ads.available", "ads.video", "nonsense"})
        EXPECT_NE(log.find(key), std::string::npos) << key;
    EXPECT_EQ(log.find("sometimes"), std::string::npos) << "values are not logged";
}

TEST(DeviceSettings, TheApplicationKeyIsKeptButNeverLogged) {
    DeviceSettings s;
    Log::CaptureBegin();
    // Both values share a middle part, so one search of the log covers the replaced key and the
    // current one.
    s.AddSettings({"ads.app-key=k3y-s3cr3t", "ads.app-key=k3y-s3cr3t-2"});
    EXPECT_EQ(s.GetString("ads.app-key"), "k3y-s3cr3t-2");
    EXPECT_EQ(Log::CaptureEnd().find("s3cr3t"), std::string::npos);
}

TEST(DeviceInfo, LanguageCodes) {
    // Region and encoding are cut off and the rest is lower-cased: "vi_VN.UTF-8" and "VI-vn" both
    // give "vi". "C" and "POSIX" name no language and fall back to "en".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"vi", "vi"}, {"vi_VN.UTF-8", "vi"}, {"VI-vn", "vi"}, {"en_US", "en"},
        {"fr", "fr"}, {"", "en"},           {"C", "en"},     {"POSIX", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(DeviceInfo::LanguageCode(locale), code) << locale;
}

TEST(DeviceInfo, PlatformAndNumberCulture) {
    DeviceSettings s;
    s.platform = "ios";
    s.language = "vi";
    DeviceInfo vi(s);
    EXPECT_TRUE(vi.IsIos());
    EXPECT_EQ(vi.NumberCulture(), "vi");
    EXPECT_EQ(vi.GroupSeparator(), '.');
    EXPECT_EQ(vi.DecimalSeparator(), ',');
    EXPECT_EQ(vi.ApplicationId(), "com.drelvik.velspan");

    s.platform = "desktop";
    // German also groups digits with a dot, so the comma expected below proves that the fallback
    // culture is used.
    s.language = "de";
    DeviceInfo other(s);
    EXPECT_EQ(other.Platform(), PlatformKind::Desktop);
    EXPECT_EQ(other.NumberCulture(), "en-US");
    EXPECT_EQ(other.GroupSeparator(), ',');
}

TEST(DeviceInfo, HeadlessRunsOnlyLogTheAddress) {
    DeviceSettings s;
    // In a headless run the address goes to the log, which is where the test looks for it.
    s.headless = true;
    DeviceInfo device(s);
    Log::CaptureBegin();
    device.OpenUrl("market://details?id=com.drelvik.velspan");
    EXPECT_NE(Log::CaptureEnd().find("market://details?id=com.drelvik.velspan"), std::string::npos);
}

TEST(DeviceInfo, QuitIsRaisedOnceAndPauseEachTime) {
    DeviceSettings s;
    DeviceInfo device(s);
    int quits = 0;
    std::vector<bool> pauses;
    device.quitEvent.Add(&quits, 0, [&] { ++quits; });
    device.pauseEvent.Add(&pauses, 0, [&](bool p) { pauses.push_back(p); });
    // The second quit is swallowed, whereas both pause calls get through. IsPaused follows the
    // last of them.
    device.RaiseQuit();
    device.RaiseQuit();
    device.RaisePause(true);
    device.RaisePause(false);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(device.IsPaused());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DeviceInfo, NeverSleepIsRemembered) {
    DeviceSettings s;
    DeviceInfo device(s);
    EXPECT_FALSE(device.IsNeverSleep());
    device.SetNeverSleep();
    EXPECT_TRUE(device.IsNeverSleep());
}

}  // namespace
}  // namespace engine
