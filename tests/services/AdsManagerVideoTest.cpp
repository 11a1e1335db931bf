/*
 * Follows rewarded-video requests through AdsManager against the local ad service, from the asking
 * to the settling. A test either runs frames and lets the service play the video, or sets
 * ads.video=never-opens and raises the opened, rewarded, closed and show-failed events itself. The
 * recorder keeps overlay, grants and continuations in one order, and the jsonl files keep what was
 * reported. Reward and close may come in either order, but one request pays no more than once.
 * Other tests cover the iOS watchdog and muting, interstitials, start-up and the lifetime of the
 * shared instance.
 */
#include <gtest/gtest.h>

#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/time/Time.hpp"
#include "services/AdsManager.hpp"
#include "services/AdsFixture.hpp"

namespace velspan::testing {
namespace {

// Frames run at 60 per second; the three extra ones leave room for the steps around the video.
constexpr int VIDEO_FRAMES = 60 + 3;       // a 1 s video, from the request to its close
// Equal to VIDEO_FRAMES but independent of it: this one follows the manager's wait, the other the
// ads.length setting.
constexpr int LATE_REWARD_FRAMES = 60 + 3;  // the wait for a reward after the close

// Videos last 1 s here.
class AdsManagerTest : public AdsFixture {
protected:
    // Hides the fixture's MakeAds. The default length goes to the front so that a test's own value
    // comes later and wins; OpeningEndsTheIosWatchdog needs its ads.length=10 to hold.
    AdsManager& MakeAds(std::vector<std::string> settings = {}, const std::string& platform = "android") {
        settings.insert(settings.begin(), "ads.length=1");
        return AdsFixture::MakeAds(settings, platform);
    }

    // Asks for "ads-heart" with a continuation that writes itself into the recorder.
    void RequestHeart(AdsManager& ads) {
        ads.ShowVideoReward(GameConstant::ADS_HEART, {}, [this] { recorder.log.push_back("continuation"); });
    }
};

// One request per outcome of the service: what the player gets and what is reported.
struct OutcomeCase {
    // Passed on as the value of ads.video, and the source of the test's name.
    const char* outcome;
    std::vector<std::string> grants;  // MainController events, then the continuation
    std::vector<std::string> analytics;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.outcome; }

// The parameter is added in a subclass so that the TEST_F tests can use a fixture without one.
class AdsManagerOutcomeTest : public AdsManagerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Runs past both the video and the wait that follows its close, so a late reward has had its whole
// chance before the grants are compared.
TEST_P(AdsManagerOutcomeTest, GrantsOnlyAfterAReportedReward) {
    const OutcomeCase& c = GetParam();
    AdsManager& ads = MakeAds({std::string("ads.video=") + c.outcome, "ads.impression=none"});
    RequestHeart(ads);
    EXPECT_TRUE(ads.IsShowing());
    Frames(VIDEO_FRAMES + LATE_REWARD_FRAMES);

    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(recorder.Grants(), c.grants);
    // Must be an ASSERT: calling front() on an empty log is undefined, and an EXPECT would carry
    // on into it.
    ASSERT_FALSE(recorder.log.empty());
    EXPECT_EQ(recorder.log.front(), "loading(on)");
    // Searched for rather than expected at the end, since grants and the continuation share the
    // log with the overlay's entries.
    EXPECT_NE(std::find(recorder.log.begin(), recorder.log.end(), "loading(off)"), recorder.log.end());
    EXPECT_EQ(EventNames("analytics.jsonl"), c.analytics);
    // Both reports carry the same names here because impressions are switched off; with revenue
    // the two lists differ, as ImpressionsReachBothRevenueReportsInOrder shows.
    EXPECT_EQ(EventNames("attribution.jsonl"), c.analytics);
}

// A failed show reports nothing, not even rewarded_show, so that report belongs to the video's
// opening and not to the request. Closing without a reward keeps rewarded_show but gives neither
// grant nor continuation.
INSTANTIATE_TEST_SUITE_P(Outcomes, AdsManagerOutcomeTest,
                         ::testing::Values(OutcomeCase{"rewarded",
                                                       {"bonusHeart(1)", "continuation"},
                                                       {"rewarded_show", "rewarded_show_complete"}},
                                           OutcomeCase{"closed-without-reward", {}, {"rewarded_show"}},
                                           // A reward reported just after the close still pays.
                                           OutcomeCase{"reward-after-close",
                                                       {"bonusHeart(1)", "continuation"},
                                                       {"rewarded_show", "rewarded_show_complete"}},
                                           OutcomeCase{"show-failed", {}, {}}),
                         [](const auto& info) {
                             std::string name = info.param.outcome;
                             // Hyphens are not allowed in test names: reward-after-close becomes
                             // rewardafterclose.
                             std::erase(name, '-');
                             return name;
                         });

// The request is refused before the overlay goes up, so the log has no loading entries, and the
// continuation is dropped.
TEST_F(AdsManagerTest, NoVideoShowsTheNoticeAndNothingElse) {
    AdsManager& ads = MakeAds({"ads.available=false"});
    RequestHeart(ads);
    Frames(VIDEO_FRAMES);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"noVideo"}));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(LocalAds().VideoShowRequests(), 0);
    EXPECT_TRUE(EventNames("analytics.jsonl").empty());
}

// Adds the component without MakeAds, leaving no services to ask. The notice comes within the call
// itself, as no frame is run before the check.
TEST_F(AdsManagerTest, NoServicesBoundMeansNoVideo) {
    engine::Object* object = runtime.CreateObject("AdsManager");
    AdsManager& ads = *object->AddComponent<AdsManager>();
    RequestHeart(ads);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"noVideo"}));
}

// The second request comes at frame 10, inside the first video. It is answered with noVideo, which
// therefore precedes the first grant in the log; its continuation is not kept, and the service
// sees a single show request.
TEST_F(AdsManagerTest, ASecondRequestWhileTheFirstRunsChangesNothingOfTheFirst) {
    AdsManager& ads = MakeAds();
    RequestHeart(ads);
    Frames(10);
    ads.ShowVideoReward(GameConstant::ADS_COINS_500, {}, [this] { recorder.log.push_back("second continuation"); });
    EXPECT_EQ(ads.CurrentAds(), GameConstant::ADS_HEART);
    Frames(VIDEO_FRAMES);
    EXPECT_EQ(recorder.Grants(), (std::vector<std::string>{"noVideo", "bonusHeart(1)", "continuation"}));
    EXPECT_EQ(LocalAds().VideoShowRequests(), 1);
}

// The close without a reward starts the wait, and 63 frames later it is over. The reward then
// raised must not be stored either, or the second close would pay it out; hence the further close
// and wait.
TEST_F(AdsManagerTest, ARewardLongAfterTheCloseIsDropped) {
    AdsManager& ads = MakeAds({"ads.video=never-opens"});
    RequestHeart(ads);
    LocalAds().rewardedVideoAdOpenedEvent.Raise();
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    Frames(LATE_REWARD_FRAMES);
    LocalAds().rewardedVideoAdRewardedEvent.Raise("late");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    Frames(LATE_REWARD_FRAMES);
    EXPECT_EQ(recorder.Grants(), std::vector<std::string>{});
}

// The first reward and close settle the request, so the repeated pair finds nothing left to pay.
// The opened event is not raised, which is why rewarded_show is missing from the analytics.
TEST_F(AdsManagerTest, ASecondCloseGrantsNothingMore) {
    AdsManager& ads = MakeAds({"ads.video=never-opens"});
    RequestHeart(ads);
    LocalAds().rewardedVideoAdRewardedEvent.Raise("p");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    LocalAds().rewardedVideoAdRewardedEvent.Raise("p");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    EXPECT_EQ(recorder.Grants(), (std::vector<std::string>{"bonusHeart(1)", "continuation"}));
    EXPECT_EQ(EventNames("analytics.jsonl"), std::vector<std::string>{"rewarded_show_complete"});
}

// At 60 frames per second, 170 frames are about 2.8 s and 185 about 3.1 s, so the two checks
// bracket a limit near 3 s. The time scale is 0 throughout, so the watchdog must count real time;
// with scaled time it would not expire.
TEST_F(AdsManagerTest, IosWatchdogEndsARequestThatNeverOpensEvenWhilePaused) {
    AdsManager& ads = MakeAds({"ads.video=never-opens"}, "ios");
    engine::Time::SetTimeScale(0);  // the in-level chest asks for its video with the game stopped
    RequestHeart(ads);
    Frames(170);
    EXPECT_TRUE(ads.IsShowing());
    Frames(15);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"loading(on)", "loading(off)"}));

    // The video shows up after all: the whole reward, continuation included.
    LocalAds().rewardedVideoAdOpenedEvent.Raise();
    LocalAds().rewardedVideoAdRewardedEvent.Raise("p");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    // The watchdog lifts the overlay and frees the manager but has to keep the placement and the
    // continuation, or this late video would pay nothing.
    EXPECT_EQ(recorder.Grants(), (std::vector<std::string>{"bonusHeart(1)", "continuation"}));
}

// 300 frames are 5 s: beyond the watchdog's limit, yet inside the 10 s video. Had the watchdog
// kept running, loading(off) would be in the log and IsShowing would be false.
TEST_F(AdsManagerTest, OpeningEndsTheIosWatchdog) {
    AdsManager& ads = MakeAds({"ads.length=10"}, "ios");
    RequestHeart(ads);
    Frames(5 * 60);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(recorder.log, std::vector<std::string>{"loading(on)"});
}

// The same 5 s with a video that doesn't open, on the default android platform: the request stays
// up because nothing times it out there.
TEST_F(AdsManagerTest, NoWatchdogOffIos) {
    AdsManager& ads = MakeAds({"ads.video=never-opens"});
    RequestHeart(ads);
    Frames(5 * 60);
    EXPECT_TRUE(ads.IsShowing());
}

// Reset clears the showing state but leaves the pending request in place. The reward and close
// that come afterwards still pay the heart and run its continuation.
TEST_F(AdsManagerTest, ResetLetsANewRequestStartAndKeepsTheRewardOfAVideoStillUp) {
    AdsManager& ads = MakeAds({"ads.video=never-closes"});
    RequestHeart(ads);
    Frames(3);
    ads.Reset();
    EXPECT_FALSE(ads.IsShowing());

    LocalAds().rewardedVideoAdRewardedEvent.Raise("p");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    EXPECT_EQ(recorder.Grants(), (std::vector<std::string>{"bonusHeart(1)", "continuation"}));
}

// The new request replaces the one Reset left pending. The next reward and close therefore pay 500
// coins, and the heart with its continuation is gone for good.
TEST_F(AdsManagerTest, ANewRequestAfterResetSettlesTheAbandonedOne) {
    AdsManager& ads = MakeAds({"ads.video=never-opens"});
    RequestHeart(ads);
    ads.Reset();
    ads.ShowVideoReward(GameConstant::ADS_COINS_500, {}, [this] { recorder.log.push_back("coins continuation"); });
    LocalAds().rewardedVideoAdRewardedEvent.Raise("p");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    EXPECT_EQ(recorder.Grants(), (std::vector<std::string>{"bonusCoin(500)", "coins continuation"}));
}

// The failure discards the request, so the reward and close after it have nothing to pay. An empty
// Grants() also rules out a noVideo notice, which that filter would let through.
TEST_F(AdsManagerTest, ShowFailedDropsTheContinuationSilently) {
    AdsManager& ads = MakeAds({"ads.video=never-opens"});
    RequestHeart(ads);
    LocalAds().rewardedVideoAdShowFailedEvent.Raise("broken");
    LocalAds().rewardedVideoAdRewardedEvent.Raise("p");
    LocalAds().rewardedVideoAdClosedEvent.Raise();
    EXPECT_EQ(recorder.Grants(), std::vector<std::string>{});
    EXPECT_FALSE(ads.IsShowing());
}

// No frame runs between the call and the check, so the continuation must be called inside
// ShowInterstitial; that also keeps the captured reference to ran valid.
TEST_F(AdsManagerTest, InterstitialRunsItsContinuationAtOnce) {
    AdsManager& ads = MakeAds();
    bool ran = false;
    ads.ShowInterstitial("restart", [&] { ran = true; });
    EXPECT_TRUE(ran);
    ads.ShowInterstitial("play");  // no continuation: nothing at all
    Frames(5);
    EXPECT_EQ(LocalAds().VideoShowRequests(), 0);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(EventNames("analytics.jsonl").empty());
}

// The preference key is absent both during and after the video, so muting must bypass the stored
// switches. If it wrote them, an app ended in mid-video would start muted the next time.
TEST_F(AdsManagerTest, IosMutesForTheVideoWithoutTouchingTheStoredSwitches) {
    engine::Object* soundObject = runtime.CreateObject("SoundManager");
    soundObject->AddComponent<SoundManager>();
    AdsManager& ads = MakeAds({}, "ios");
    // Without this the checks after the video could not show that the sound was restored.
    ASSERT_TRUE(SoundManager::IsMusicOn());
    RequestHeart(ads);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_FALSE(Prefs().HasKey(GameConstant::PLAYER_PREF_MUSIC));
    Frames(VIDEO_FRAMES);
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    EXPECT_FALSE(Prefs().HasKey(GameConstant::PLAYER_PREF_MUSIC));
    SoundManager::ResetApi();
}

// One impression gives three analytics entries but two attribution entries, both named ad_revenue.
// Two frames stay well within the 1 s video, so no completion report is expected.
TEST_F(AdsManagerTest, ImpressionsReachBothRevenueReportsInOrder) {
    MakeAds({"ads.revenue=0.02"});
    AdsManager::Instance->ShowVideoReward(GameConstant::ADS_X2_SPIN_CHEST);
    Frames(2);
    EXPECT_EQ(EventNames("analytics.jsonl"),
              (std::vector<std::string>{"rewarded_show", "ad_revenue", "ad_impression", "ad_impression_duda"}));
    EXPECT_EQ(EventNames("attribution.jsonl"), (std::vector<std::string>{"rewarded_show", "ad_revenue", "ad_revenue"}));
}

TEST_F(AdsManagerTest, StartUpTracksTheNetworkAndSwitchesTheFiveFlagsOff) {
    MakeAds();
    EXPECT_TRUE(LocalAds().IsTrackingNetworkState());
    // The size is asserted first because the loop would pass without checking anything on an empty
    // list.
    ASSERT_EQ(LocalAds().MetaData().size(), 5u);
    for (const auto& [key, value] : LocalAds().MetaData()) EXPECT_EQ(value, "false") << key;
}

// The second component must neither take over Instance nor answer the service's events. If both
// answered, the heart and the continuation would appear twice.
TEST_F(AdsManagerTest, ALaterInstanceStaysIdle) {
    AdsManager& first = MakeAds();
    AdsManager* second = runtime.CreateObject("AdsManager 2")->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance, &first);
    EXPECT_EQ(LocalAds().MetaData().size(), 5u);
    RequestHeart(first);
    Frames(VIDEO_FRAMES);
    EXPECT_EQ(recorder.Grants(), (std::vector<std::string>{"bonusHeart(1)", "continuation"}));
    EXPECT_FALSE(second->IsShowing());
}

// Both directions are checked: passing on the pause but not the resume would leave the service
// paused.
TEST_F(AdsManagerTest, ThePausedStateReachesTheService) {
    MakeAds();
    Services().Device().RaisePause(true);
    EXPECT_TRUE(LocalAds().IsApplicationPaused());
    Services().Device().RaisePause(false);
    EXPECT_FALSE(LocalAds().IsApplicationPaused());
}

// Instance is a static pointer and outlives the component, so it has to be cleared with the
// object; otherwise the next caller would reach a destroyed manager.
TEST_F(AdsManagerTest, TheInstanceIsForgottenWithItsObject) {
    AdsManager& ads = MakeAds();
    EXPECT_EQ(AdsManager::Instance, &ads);
    runtime.Destroy(&ads.GetObject());
    Frames(1);
    EXPECT_EQ(AdsManager::Instance, nullptr);
}

}  // namespace
}  // namespace velspan::testing
