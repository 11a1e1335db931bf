#pragma once
#include <string>

#include "core/AdsGrants.hpp"
#include "core/GameConstant.hpp"
#include "core/ServiceBinding.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class AdService;
class DeviceServices;
struct ImpressionData;
}  // namespace engine

namespace velspan {

// The one component through which the game shows rewarded videos and the bottom banner, and the
// one place that hands out what a rewarded video earns. One instance lives for the whole process
// (a scene object of the start-up scene kept across scene loads), reached through Instance.
// What each placement grants is looked up in AdsGrants::Table(), which the areas fill.
//
// A request: ShowVideoReward puts the busy overlay on and asks the service for its video; when the
// video closes after the service reported the reward, the placement's reward is granted, then the
// continuation runs, then the completion is reported. A reward reported within LATE_REWARD_WAIT
// after the close still pays. Only one video can be in progress.
class AdsManager : public engine::Component {
public:
    using AdsData = velspan::AdsData;

    static inline ServiceBinding<AdsManager> Instance{};  // the first instance that woke

    static constexpr float WAIT_VIDEO_REWARD = 3.0f;     // s of real time for the video to open (iOS)
    static constexpr float DELAY_LOAD_BANNER = 0.5f;     // s of game time before a failed banner reloads
    static constexpr float LATE_REWARD_WAIT = 1.0f;      // s of real time a reward may follow the close
    static constexpr int KEY_TREASURE_ADS = 3;           // treasure keys of "ads-get-key-treasure"

    void Awake() override;
    void OnDestroy() override;

    /// Asks for a rewarded video. With one already in progress, or none available, shows the
    /// no-video notice and does nothing else (the continuation is dropped).
    void ShowVideoReward(const std::string& placement, AdsData data = {}, GameConstant::GameCallback doAction = {});
    /// No interstitial is ever shown: runs doAction at once.
    void ShowInterstitial(const std::string& location, GameConstant::GameCallback doAction = {});
    /// Abandons a stuck request (the busy overlay's timer): a new request may start. A video that
    /// still closes with its reward gets its grant and its continuation, unless a new request came.
    void Reset();

    // The banner: each does nothing while MainModel::showAdBanner is false.
    void LoadBaner();
    void ShowBanner();
    void HideBanner();

    // Handlers of the ad service, subscribed in this order when the component is created.
    void OnRewardedVideoAdOpened();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void ImpressionSuccessEvent(const engine::ImpressionData* impressionData);
    void onBannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const std::string& error);
    void OnImpressionSuccess(const engine::ImpressionData* impressionData);
    // The application's paused state, forwarded to the service.
    void OnApplicationPause(bool paused);

    /// What a completed video of this placement grants (its entry in AdsGrants::Table()).
    static void Grant(const std::string& placement, const AdsData& data);
    /// Forgets the bound instance (ResetGameStatics).
    static void ResetStatics() { Instance.Reset(); }

    bool IsShowing() const { return m_adsShowing; }
    const std::string& CurrentAds() const { return m_currentAds; }

private:
    engine::Sequence WaitVideoReward();
    engine::Sequence DelayLoadBanner();
    engine::Sequence WaitLateReward();
    void StopTimers();
    void CompleteRequest();
    void DropRequest();
    void Unmute();
    bool IsIos() const;
    engine::AdService* Ads() const;
    void SubscribeServices();

    std::string m_currentAds;
    AdsData m_adsData;
    bool m_rewarded = false;
    bool m_adsShowing = false;
    GameConstant::GameCallback m_doAction;
    bool m_requestOpen = false;  // the last request is neither granted nor dropped yet
    engine::SequenceHandle m_waitVideoReward;
    engine::SequenceHandle m_delayLoadBanner;
    engine::SequenceHandle m_lateReward;
    engine::DeviceServices* m_services = nullptr;  // the bundle subscribed to
};

}  // namespace velspan
