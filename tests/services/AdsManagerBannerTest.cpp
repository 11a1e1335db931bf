/*
 * Checks how AdsManager loads, shows and hides a banner, and how it retries after a failed load.
 * MainModel::showAdBanner gates the calls, and the local ad service counts the load requests it
 * gets. Time runs in whole frames, so each wait is expressed as a number of frames. The last two
 * tests let a video close before and after a retry has run, which makes the difference between no
 * further request and a normal load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/time/Time.hpp"
#include "services/AdsManager.hpp"
#include "services/AdsFixture.hpp"

namespace velspan::testing {
namespace {

// At 60 frames a second 0.1 s is 6 frames; the seventh is a margin.
constexpr int LOAD_FRAMES = 7;      // a 0.1 s banner load
constexpr int RETRY_FRAMES = 30;    // the 0.5 s wait after a failure

class AdsManagerBannerTest : public AdsFixture {
protected:
    // Hides the base method of the same name and adds a short banner delay and videos of zero
    // length. The list is taken by value because it is extended here, and the base call is
    // qualified so that it does not call itself.
    AdsManager& MakeAds(std::vector<std::string> settings) {
        settings.push_back("banner.delay=0.1");
        settings.push_back("ads.length=0");
        return AdsFixture::MakeAds(settings);
    }
};

TEST_F(AdsManagerBannerTest, BannersOffDoNothingAndLogNothing) {
    AdsManager& ads = MakeAds({});
    MainModel::showAdBanner = false;
    engine::Log::CaptureBegin();
    ads.LoadBaner();
    ads.ShowBanner();
    ads.HideBanner();
    Frames(LOAD_FRAMES);
    EXPECT_EQ(engine::Log::CaptureEnd(), "");
    // The request count shows that the load was never started, not merely that no banner came.
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 0);
    EXPECT_FALSE(LocalAds().IsBannerShown());
}

TEST_F(AdsManagerBannerTest, ALoadedBannerShowsAndHides) {
    AdsManager& ads = MakeAds({});
    MainModel::showAdBanner = true;
    engine::Log::CaptureBegin();
    ads.LoadBaner();
    Frames(LOAD_FRAMES);
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_NE(log.find("=========ADS:: BANNER LOADING..."), std::string::npos);
    EXPECT_NE(log.find("=========ADS:: BANNER LOADED"), std::string::npos);
    ads.ShowBanner();
    EXPECT_TRUE(LocalAds().IsBannerShown());
    ads.HideBanner();
    EXPECT_FALSE(LocalAds().IsBannerShown());
}

TEST_F(AdsManagerBannerTest, ShowingABannerNeverLoadedShowsNothing) {
    // Banners switched on by the remote values only after start-up asked for none.
    AdsManager& ads = MakeAds({});
    MainModel::showAdBanner = true;
    ads.ShowBanner();
    Frames(LOAD_FRAMES);
    EXPECT_FALSE(LocalAds().IsBannerShown());
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 0);
}

TEST_F(AdsManagerBannerTest, EachFailureRetriesHalfASecondLater) {
    AdsManager& ads = MakeAds({"banner.load=fail"});
    MainModel::showAdBanner = true;
    int failures = 0;
    // Failures are counted from the service's own event, which gives the moment each wait begins.
    LocalAds().bannerAdLoadFailedEvent.Add(this, 0, [&](const std::string&) { ++failures; });
    // Steps one frame at a time and returns how many it took. The limit of 600 frames, about 10 s,
    // ends the loop when the condition never comes true, and the check on the gap then fails
    // instead of hanging.
    auto framesUntil = [&](const std::function<bool()>& done) {
        int frames = 0;
        while (!done() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    };
    engine::Log::CaptureBegin();
    ads.LoadBaner();
    for (int load = 1; load <= 3; ++load) {
        framesUntil([&] { return failures == load; });
        const int gap = framesUntil([&] { return LocalAds().BannerLoadRequests() == load + 1; });
        // One frame of tolerance covers the frame in which the failure or the new request is
        // noticed.
        EXPECT_NEAR(gap, RETRY_FRAMES, 1) << "after failure " << load;
    }
    EXPECT_NE(engine::Log::CaptureEnd().find("=========ADS:: BANNER LOAD FAIL::no fill"), std::string::npos);

    // A banner that loads at last stops the retries.
    LocalAds().SetBannerLoadSucceeds(true);
    Frames(LOAD_FRAMES + 2 * RETRY_FRAMES);
    // Three failures led to request 4, which succeeds. The frames run since would have held
    // another retry, so a count still at 4 shows that they stopped.
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 4);
    EXPECT_TRUE(LocalAds().IsBannerLoaded());
    // The handler refers to a local variable, so it must be gone before the test returns.
    LocalAds().bannerAdLoadFailedEvent.Remove(this, 0);
}

TEST_F(AdsManagerBannerTest, TheRetryWaitsInGameTime) {
    AdsManager& ads = MakeAds({"banner.load=fail"});
    MainModel::showAdBanner = true;
    ads.LoadBaner();
    Frames(LOAD_FRAMES);
    engine::Time::SetTimeScale(0);
    // Three times the retry wait passes in frames, but at time scale 0 no game time does, so the
    // count stays at 1.
    Frames(3 * RETRY_FRAMES);
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 1);
    // The time scale is global, so it is put back for the rest of the run as well as to let the
    // wait go on.
    engine::Time::SetTimeScale(1);
    Frames(RETRY_FRAMES);
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 2);
}

TEST_F(AdsManagerBannerTest, AVideoClosingDuringTheRetryEndsTheBannerRequestsOfTheRun) {
    AdsManager& ads = MakeAds({"banner.load=fail"});
    MainModel::showAdBanner = true;
    ads.LoadBaner();
    Frames(LOAD_FRAMES);  // failed: a retry is pending
    // The first load has failed and its retry is still waiting when the video opens.
    ads.ShowVideoReward(GameConstant::ADS_X2_SPIN_CHEST);
    Frames(3);  // the 0 s video opens and closes
    EXPECT_FALSE(ads.IsShowing());
    Frames(4 * RETRY_FRAMES);
    // Four retry waits later there is still just the first request, so the pending retry ended
    // with the video.
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 1);
}

TEST_F(AdsManagerBannerTest, AVideoClosingAfterTheRetryLeavesTheBannerAlone) {
    AdsManager& ads = MakeAds({"banner.load=fail"});
    MainModel::showAdBanner = true;
    ads.LoadBaner();
    // 7 + 30 + 2 frames end just after the second request went out, while its 0.1 s load is still
    // under way.
    Frames(LOAD_FRAMES + RETRY_FRAMES + 2);  // failed, and the retry ran
    EXPECT_EQ(LocalAds().BannerLoadRequests(), 2);
    LocalAds().SetBannerLoadSucceeds(true);
    ads.ShowVideoReward(GameConstant::ADS_X2_SPIN_CHEST);
    Frames(LOAD_FRAMES);
    // The load that was running when the video closed still completes, so only a retry that is
    // waiting is ended by a video.
    EXPECT_TRUE(LocalAds().IsBannerLoaded());
}

}  // namespace
}  // namespace velspan::testing
