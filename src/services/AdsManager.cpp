/*
 * Runs one rewarded-video request at a time and passes banner calls and ad reports on to the
 * services. ShowVideoReward stores the placement, its data and the callback, then the service
 * events settle them: the request is paid once both the reward and the close have arrived, in
 * either order, and dropped if showing fails or the reward stays away. m_requestOpen marks a
 * request not yet settled, while m_adsShowing only blocks a new one, so the two can differ. Grants
 * are looked up by placement in AdsGrants.
 */
#include "services/AdsManager.hpp"

#include <utility>

#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/AdService.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "services/AnalyticsRevenueAds.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {

// Child-directed and age-restricted flags of the mediated networks, all off.
constexpr const char* META_DATA_KEYS[] = {
    "network_a_is_age_restricted_user",
    "network_b_tag_for_child_directed_treatment",
    "network_b_tag_for_under_age_of_consent",
    "network_c_is_child_directed_coppa",
    "network_d_is_child_directed_coppa",
};

}  // namespace

void AdsManager::Awake() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->DontDestroyOnLoad(&GetObject());
    m_adsShowing = false;
    if (!Instance.Bind(this)) {
        // It would answer every service event a second time: grants and reports twice.
        engine::Log::Warning("ads: a second AdsManager stays idle; the first one serves");
        return;
    }
    // Has to run before Ads(), which returns null until m_services is set here.
    SubscribeServices();
    engine::AdService* ads = Ads();
    if (!ads) {
        engine::Log::Warning("ads: no device services; no ads in this run");
        return;
    }
    ads->ShouldTrackNetworkState(true);
    for (const char* key : META_DATA_KEYS) ads->SetMetaData(key, "false");
}

void AdsManager::OnDestroy() {
    // From here on Ads() returns null, so later calls reach no service.
    m_services = nullptr;
    Instance.Unbind(this);
}

void AdsManager::SubscribeServices() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services) return;
    m_services = services;
    // A bundle that is gone, or no longer bound, has no lists left to leave.
    const auto bound = [services] { return engine::DeviceServices::Current() == services; };
    engine::AdService& ads = services->Ads();
    Subscribe(ads.rewardedVideoAdOpenedEvent, this, &AdsManager::OnRewardedVideoAdOpened, bound);
    Subscribe(ads.rewardedVideoAdClosedEvent, this, &AdsManager::RewardedVideoAdClosedEvent, bound);
    Subscribe(ads.rewardedVideoAdRewardedEvent, this, &AdsManager::RewardedVideoAdRewardedEvent, bound);
    Subscribe(ads.rewardedVideoAdShowFailedEvent, this, &AdsManager::RewardedVideoAdShowFailedEvent, bound);
    // This event is subscribed twice, here for TrackingManager and below for AnalyticsRevenueAds;
    // each impression goes to both.
    Subscribe(ads.impressionDataReadyEvent, this, &AdsManager::ImpressionSuccessEvent, bound);
    Subscribe(ads.bannerAdLoadedEvent, this, &AdsManager::onBannerAdLoadedEvent, bound);
    Subscribe(ads.bannerAdLoadFailedEvent, this, &AdsManager::BannerAdLoadFailedEvent, bound);
    Subscribe(ads.impressionDataReadyEvent, this, &AdsManager::OnImpressionSuccess, bound);
    Subscribe(services->Device().pauseEvent, this, &AdsManager::OnApplicationPause, bound);
}

// Compares the pointer with the current bundle before using it, so a bundle that has been replaced
// or taken down is not dereferenced. Callers must expect null.
engine::AdService* AdsManager::Ads() const {
    if (!m_services || engine::DeviceServices::Current() != m_services) return nullptr;
    return &m_services->Ads();
}

bool AdsManager::IsIos() const {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services && services->Device().IsIos();
}

// Rewarded video.

void AdsManager::ShowVideoReward(const std::string& placement, AdsData data, GameConstant::GameCallback doAction) {
    engine::AdService* ads = Ads();
    // A refused request leaves the running one untouched, and its own doAction is not called.
    if (m_adsShowing || !ads || !ads->IsRewardedVideoAvailable()) {
        MainController::ShowNoVideoReward();
        return;
    }
    // A new request settles the last one: its late events must not pay this placement.
    m_lateReward.Stop();
    m_doAction = std::move(doAction);
    m_adsShowing = true;
    MainController::ActiveLoading(true);
    m_currentAds = placement;
    m_adsData = std::move(data);
    m_rewarded = false;
    m_requestOpen = true;
    // Only iOS mutes the game here and arms a timeout, in case the video does not open.
    if (IsIos()) {
        SoundManager::MuteMusic(true, false);
        SoundManager::MuteSound(true, false);
        m_waitVideoReward.Stop();
        m_waitVideoReward = StartSequence(WaitVideoReward());
    }
    // Comes last because events may follow at once, and their handlers read the state set above.
    ads->ShowRewardedVideo();
}

// Shows no ad: the action runs immediately, so callers continue as if one had finished.
void AdsManager::ShowInterstitial(const std::string& /*location*/, GameConstant::GameCallback doAction) {
    if (doAction) doAction();
}

void AdsManager::OnRewardedVideoAdOpened() {
    // The video has opened, so the timeout must not clear m_adsShowing or unmute the game while it
    // plays.
    if (IsIos()) StopTimers();
    TrackingManager::VideoRewardShow();
}

void AdsManager::RewardedVideoAdRewardedEvent(const std::string& /*placement*/) {
    if (!m_requestOpen) return;  // a report for a request already settled
    m_rewarded = true;
    // A running late wait means the close has already come, so the request is paid now. Otherwise
    // the reward is only noted, and the close handler pays it.
    if (m_lateReward.IsRunning()) {
        m_lateReward.Stop();
        CompleteRequest();
    }
}

void AdsManager::RewardedVideoAdClosedEvent() {
    // The showing state, loading cover and sound are restored for every close, even one whose
    // request is already settled; only the payment below depends on m_requestOpen.
    StopTimers();
    m_adsShowing = false;
    MainController::ActiveLoading(false);
    if (IsIos()) Unmute();
    if (!m_requestOpen) return;  // a second close, or one for a request already settled
    if (m_rewarded) {
        CompleteRequest();
        return;
    }
    // Some networks report the reward just after the close.
    m_lateReward.Stop();
    m_lateReward = StartSequence(WaitLateReward());
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
    engine::Log::Info("ads: the rewarded video could not be shown: %s", error.c_str());
    StopTimers();
    MainController::ActiveLoading(false);
    m_adsShowing = false;
    if (IsIos()) Unmute();
    // Nothing was watched, so the callback is discarded without being run.
    DropRequest();
}

// Ends the showing state but leaves the request open, so its reward and close can still settle it.
void AdsManager::Reset() {
    StopTimers();
    m_adsShowing = false;
    if (IsIos()) Unmute();
}

void AdsManager::CompleteRequest() {
    // Settle first: the grant or the continuation may ask for the next video.
    m_requestOpen = false;
    m_rewarded = false;
    // Moved into locals because a ShowVideoReward made from the grant or the action refills these
    // members while this call still needs the old values.
    const std::string placement = std::exchange(m_currentAds, {});
    const AdsData data = std::exchange(m_adsData, {});
    GameConstant::GameCallback action = std::exchange(m_doAction, nullptr);
    // The grant comes before the action, so the continuation sees the wallet or progress already
    // changed.
    Grant(placement, data);
    if (action) action();
    TrackingManager::VideoRewardComplete();
}

// m_currentAds and m_adsData may stay filled: they are read only when an open request completes,
// and opening one overwrites them.
void AdsManager::DropRequest() {
    m_requestOpen = false;
    m_rewarded = false;
    m_doAction = nullptr;
    m_lateReward.Stop();
}

void AdsManager::Unmute() {
    SoundManager::MuteMusic(false, false);
    SoundManager::MuteSound(false, false);
}

void AdsManager::StopTimers() {
    m_waitVideoReward.Stop();
    m_delayLoadBanner.Stop();
}

engine::Sequence AdsManager::WaitVideoReward() {
    // Real time: a request made while the game is paused must still time out.
    co_await engine::WaitRealSeconds{WAIT_VIDEO_REWARD};
    // Frees the player from the loading cover but does not drop the request: if the video still
    // opens and reports later, it is paid as usual.
    m_adsShowing = false;
    MainController::ActiveLoading(false);
    Unmute();
}

// Started by a close without a reward. If RewardedVideoAdRewardedEvent does not stop it within
// LATE_REWARD_WAIT, the request ends unpaid.
engine::Sequence AdsManager::WaitLateReward() {
    co_await engine::WaitRealSeconds{LATE_REWARD_WAIT};
    DropRequest();
}

// A placement missing from the table is logged and is no error; CompleteRequest still runs the
// caller's action.
void AdsManager::Grant(const std::string& placement, const AdsData& data) {
    if (const AdsGrants::Grant* grant = AdsGrants::Table().Find(placement)) (*grant)(placement, data);
    else engine::Log::Debug("ads: placement %s grants nothing", placement.c_str());
}

void AdsManager::OnApplicationPause(bool paused) {
    if (engine::AdService* ads = Ads()) ads->OnApplicationPause(paused);
}

void AdsManager::ImpressionSuccessEvent(const engine::ImpressionData* impressionData) {
    TrackingManager::AdsImpression(impressionData);
}

void AdsManager::OnImpressionSuccess(const engine::ImpressionData* impressionData) {
    AnalyticsRevenueAds::SendEventRealtime(impressionData);
}

// Banner.

void AdsManager::LoadBaner() {
    // Checked on each load, so a retry that was pending when banners were turned off asks for
    // nothing.
    if (!MainModel::showAdBanner) return;
    engine::Log::Info("=========ADS:: BANNER LOADING...");
    if (engine::AdService* ads = Ads()) ads->LoadBanner(engine::BannerSize::Banner, engine::BannerPosition::Bottom);
}

void AdsManager::ShowBanner() {
    if (!MainModel::showAdBanner) return;
    if (engine::AdService* ads = Ads()) ads->DisplayBanner();
}

void AdsManager::HideBanner() {
    if (!MainModel::showAdBanner) return;
    if (engine::AdService* ads = Ads()) ads->HideBanner();
}

void AdsManager::onBannerAdLoadedEvent() { engine::Log::Info("=========ADS:: BANNER LOADED"); }

void AdsManager::BannerAdLoadFailedEvent(const std::string& error) {
    engine::Log::Warning("=========ADS:: BANNER LOAD FAIL::%s", error.c_str());
    // Keeps a single retry pending when failures arrive close together.
    m_delayLoadBanner.Stop();
    m_delayLoadBanner = StartSequence(DelayLoadBanner());
}

// Each failed load schedules another try through BannerAdLoadFailedEvent, so retries go on until a
// banner loads, the timers are stopped or banners are turned off.
engine::Sequence AdsManager::DelayLoadBanner() {
    co_await engine::WaitSeconds{DELAY_LOAD_BANNER};
    LoadBaner();
}

}  // namespace velspan
