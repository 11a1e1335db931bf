#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceSettings.hpp"
#include "engine/services/LocalAdService.hpp"
#include "engine/services/ServiceScheduler.hpp"

namespace engine {
namespace {

TEST(ServiceScheduler, RunsWorkInALaterFrameOnceItsRealTimeHasPassed) {
    RuntimeFixture f;
    ServiceScheduler scheduler;
    scheduler.Attach(f.runtime);
    std::vector<std::string> ran;
    // Scheduled first but due last: 0.1 s is six frames, and seven have passed by the final check.
    scheduler.Schedule(0.1, [&] { ran.push_back("late"); });
    scheduler.Schedule(0, [&] {
        ran.push_back("now");
        // Work added while other work is running waits for the next frame, even with no delay.
        // Otherwise a chain of such calls could keep one frame going without end.
        scheduler.Schedule(0, [&] { ran.push_back("chained"); });
    });
    scheduler.Schedule(0, [&] { ran.push_back("now 2"); });
    EXPECT_TRUE(ran.empty()) << "never inside the scheduling call";
    f.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "now 2"}));
    f.Frames(1);
    EXPECT_EQ(ran.back(), "chained");
    // With a time scale of 0 game time stands still, yet the remaining five frames still bring the
    // 0.1 s item due.
    f.runtime.Clock().SetTimeScale(0);  // real time runs on
    f.Frames(5);
    EXPECT_EQ(ran.back(), "late");
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(ServiceScheduler, DetachedItWaits) {
    RuntimeFixture f;
    auto scheduler = std::make_unique<ServiceScheduler>();
    bool ran = false;
    // Without a runtime nothing drives the scheduler, so even work with no delay stays queued. It
    // is kept, not dropped, and runs in the first frame after Attach.
    scheduler->Schedule(0, [&] { ran = true; });
    f.Frames(2);
    EXPECT_FALSE(ran);
    scheduler->Attach(f.runtime);
    f.Frames(1);
    EXPECT_TRUE(ran);
    // The runtime outlives the scheduler here, and the frame that follows must not call into the
    // destroyed one.
    scheduler.reset();  // leaves the runtime on its own
    f.Frames(1);
}

// A stand-in on a runtime, with every event it reports written down.
class LocalAdServiceTest : public ::testing::Test, public RuntimeFixture {
protected:
    // Has to be the first step of a test that uses ads, which is null until then. The settings go
    // in before the service is constructed from them.
    void Make(std::vector<std::string> settings) {
        m_settings.AddSettings(settings);
        m_device = std::make_unique<DeviceInfo>(m_settings);
        m_scheduler.Attach(runtime);
        ads = std::make_unique<LocalAdService>(m_settings, m_scheduler, *m_device);
        // The handlers each hold their own copy of this lambda, since they run long after Make has
        // returned.
        auto note = [this](std::string e) { log.push_back(std::move(e)); };
        ads->rewardedVideoAdOpenedEvent.Add(this, 0, [note] { note("opened"); });
        ads->rewardedVideoAdClosedEvent.Add(this, 0, [note] { note("closed"); });
        ads->rewardedVideoAdRewardedEvent.Add(this, 0, [note](const std::string&) { note("rewarded"); });
        ads->rewardedVideoAdShowFailedEvent.Add(this, 0, [note](const std::string&) { note("failed"); });
        // The data pointer may be null, which is logged as "impression none".
        ads->impressionDataReadyEvent.Add(this, 0, [note](const ImpressionData* d) {
            note(d ? "impression " + d->adNetwork : "impression none");
        });
        ads->bannerAdLoadedEvent.Add(this, 0, [note] { note("banner loaded"); });
        ads->bannerAdLoadFailedEvent.Add(this, 0, [note](const std::string& e) { note("banner failed: " + e); });
        m_device->pauseEvent.Add(this, 0, [note](bool p) { note(p ? "pause" : "resume"); });
    }

    std::unique_ptr<LocalAdService> ads;
    std::vector<std::string> log;

private:
    DeviceSettings m_settings;
    std::unique_ptr<DeviceInfo> m_device;
    // The runtime sits in a base class, so it is still alive when this attached scheduler is
    // destroyed.
    ServiceScheduler m_scheduler;
};

struct VideoCase {
    const char* outcome;
    std::vector<std::string> atOpen;   // reported at the next frame
    // Holds only what is added after opening; the test joins it to atOpen to get the full log.
    std::vector<std::string> atClose;  // reported once the 1 s video has run
};

// GoogleTest finds this by the argument's type and prints the outcome's name for a failing case.
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.outcome; }

class LocalAdVideoTest : public LocalAdServiceTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(LocalAdVideoTest, ReportsItsOutcomeInOrder) {
    const VideoCase& c = GetParam();
    Make({std::string("ads.video=") + c.outcome, "ads.length=1"});
    ads->ShowRewardedVideo();
    // Nothing may be reported from inside the call itself; callers get their events in a later
    // frame.
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, c.atOpen);
    // 62 frames are about 1.03 s, a little more than the 1 s video, which leaves room for
    // rounding.
    Frames(62);
    // Comparing the whole log also catches repeated or extra events. For "never-closes" atClose is
    // empty, so the log must not have grown at all.
    std::vector<std::string> all = c.atOpen;
    all.insert(all.end(), c.atClose.begin(), c.atClose.end());
    EXPECT_EQ(log, all);
}

// The pause comes before "opened", and in the closing outcomes "resume" likewise comes before
// "closed".
const std::vector<std::string> OPENED = {"pause", "opened", "impression local-network"};

// "never-opens" expects complete silence, without even a failure, so a caller cannot count on
// hearing back.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LocalAdVideoTest,
    ::testing::Values(VideoCase{"rewarded", OPENED, {"rewarded", "resume", "closed"}},
                      VideoCase{"closed-without-reward", OPENED, {"resume", "closed"}},
                      VideoCase{"reward-after-close", OPENED, {"resume", "closed", "rewarded"}},
                      VideoCase{"show-failed", {"failed"}, {}}, VideoCase{"never-opens", {}, {}},
                      VideoCase{"never-closes", OPENED, {}}),
    [](const auto& info) {
        std::string name = info.param.outcome;
        // Test names may not contain dashes, so "show-failed" becomes "showfailed".
        std::erase(name, '-');
        return name;
    });

TEST_F(LocalAdServiceTest, AVideoNeedsAvailabilityAndOnlyOneRunsAtATime) {
    Make({"ads.available=false"});
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    // Showing without an available video is still answered: the failure arrives in the next frame.
    ads->ShowRewardedVideo();
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"failed"});

    log.clear();
    ads->SetAvailable(true);
    ads->SetVideoOutcome(LocalAdService::VideoOutcome::NeverCloses);
    ads->ShowRewardedVideo();
    // The second request comes before the first video has opened and is already refused. Its
    // "failed" is logged after the first one's three entries, and the first video stays on screen.
    ads->ShowRewardedVideo();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "opened", "impression local-network", "failed"}));
    EXPECT_TRUE(ads->IsVideoOnScreen());
}

TEST_F(LocalAdServiceTest, ImpressionDataCanBeMissing) {
    // A video that never closes adds nothing after the impression, so the impression stays the
    // last entry.
    Make({"ads.impression=none", "ads.video=never-closes"});
    ads->ShowRewardedVideo();
    Frames(1);
    EXPECT_EQ(log.back(), "impression none");
}

TEST_F(LocalAdServiceTest, TheCountdownFollowsRealTime) {
    Make({"ads.length=3"});
    ads->ShowRewardedVideo();
    Frames(1);
    // The frame that opens the video already counts, so 1/60 s is gone from the 3 s. Sixty more
    // frames take off one further second, leaving 2 - 1/60.
    EXPECT_NEAR(ads->VideoSecondsLeft(), 3 - 1.0 / 60, 1e-6);
    Frames(60);
    EXPECT_NEAR(ads->VideoSecondsLeft(), 2 - 1.0 / 60, 1e-6);
}

TEST_F(LocalAdServiceTest, BannerLoadsAfterItsDelayAndShowsOnlyOnceLoaded) {
    Make({"banner.delay=0.5"});
    // Asking for a banner before one is loaded shows nothing.
    ads->DisplayBanner();
    EXPECT_FALSE(ads->IsBannerShown());
    ads->LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
    // 29 frames are 0.483 s, just short of the 0.5 s delay, and two more make 0.517 s. The test
    // steps past frame 30, where rounding could tip the result either way.
    Frames(29);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"banner loaded"});
    ads->DisplayBanner();
    EXPECT_TRUE(ads->IsBannerShown());
    ads->HideBanner();
    EXPECT_FALSE(ads->IsBannerShown());
}

TEST_F(LocalAdServiceTest, BannerFailureIsReported) {
    Make({"banner.load=fail", "banner.delay=0"});
    ads->LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
    // Even a delay of 0 needs one frame before the result is reported.
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"banner failed: no fill"});
    // A request that fails still counts as a request.
    EXPECT_EQ(ads->BannerLoadRequests(), 1);
    EXPECT_FALSE(ads->IsBannerLoaded());
}

TEST_F(LocalAdServiceTest, MetadataAndNetworkTrackingAreLoggedTheKeyIsNot) {
    // Capturing starts before Make, so whatever is logged while the settings are read and the
    // service is constructed is searched too.
    Log::CaptureBegin();
    Make({"ads.app-key=abc-private-123"});
    ads->ShouldTrackNetworkState(true);
    ads->SetMetaData("flag", "false");
    const std::string text = Log::CaptureEnd();
    // Shows that the key did arrive, so its absence from the log is not simply because it was
    // lost.
    EXPECT_TRUE(ads->HasApplicationKey());
    EXPECT_NE(text.find("network state tracking on"), std::string::npos);
    EXPECT_NE(text.find("flag = false"), std::string::npos);
    EXPECT_EQ(text.find("abc-private-123"), std::string::npos);
}

TEST_F(LocalAdServiceTest, OverlayCoversTheScreenDuringAVideoAndTheBannerSitsAtTheBottom) {
    auto device = RenderDevice::CreateHeadless(320, 240);
    ASSERT_NE(device, nullptr);
    // Mid grey leaves room on both sides: the banner must come out brighter and the video darker.
    const Color background{0.5f, 0.5f, 0.5f, 1.0f};
    // May be called only after Make, because it uses ads. Flush comes last, before any pixel is
    // read back.
    auto draw = [&] {
        device->BeginFrame(background);
        ads->DrawOverlay(device->GetPainter());
        device->GetPainter().Flush();
    };
    Make({"ads.video=never-closes", "banner.delay=0"});
    draw();
    EXPECT_NEAR(device->ReadPixel(5, 5).r, 0.5f, 0.01f) << "nothing on screen yet";

    ads->LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
    Frames(1);
    ads->DisplayBanner();
    draw();
    // Row 235 of 240 lies in the banner strip, while the pixel near the top keeps the background
    // colour.
    EXPECT_GT(device->ReadPixel(5, 235).r, 0.8f) << "the strip at the bottom";
    EXPECT_NEAR(device->ReadPixel(5, 5).r, 0.5f, 0.01f);

    // The banner has not been hidden, so the dark pixel in its strip shows that the video is drawn
    // over it.
    ads->ShowRewardedVideo();
    Frames(1);
    draw();
    EXPECT_LT(device->ReadPixel(5, 5).r, 0.15f) << "the video covers everything";
    EXPECT_LT(device->ReadPixel(5, 235).r, 0.15f);
}

}  // namespace
}  // namespace engine
