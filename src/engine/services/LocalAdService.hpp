#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdService.hpp"
#include "engine/time/Time.hpp"

namespace engine {

class DeviceInfo;
class DeviceSettings;
class ServiceScheduler;

// The ad service of this build: a rewarded video is a full-screen overlay that counts down its
// length in real time, the banner a strip at the bottom of the screen. Settings pick what a video
// does (ads.video, ads.available, ads.length, ads.impression, ads.revenue) and how a banner load
// ends (banner.load, banner.delay). A video reports, each at the start of a later frame:
//   rewarded             pause(true), opened, impression ... rewarded, pause(false), closed
//   closed-without-reward  pause(true), opened, impression ... pause(false), closed
//   reward-after-close   pause(true), opened, impression ... pause(false), closed, rewarded
//   show-failed          show failed;  never-opens: nothing;  never-closes: opened, impression
// Asking for a video while one is up, or while none is available, reports show failed.
class LocalAdService final : public AdService {
public:
    enum class VideoOutcome { Rewarded, ClosedWithoutReward, RewardAfterClose, ShowFailed, NeverOpens, NeverCloses };

    LocalAdService(const DeviceSettings& settings, ServiceScheduler& scheduler, DeviceInfo& device);

    bool IsRewardedVideoAvailable() const override { return m_available; }
    void ShowRewardedVideo() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void ShouldTrackNetworkState(bool track) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void OnApplicationPause(bool paused) override;
    void DrawOverlay(Painter& painter) override;

    // Outcomes can also change while running (tests).
    void SetVideoOutcome(VideoOutcome outcome) { m_outcome = outcome; }
    void SetAvailable(bool available) { m_available = available; }
    void SetBannerLoadSucceeds(bool ok) { m_bannerLoadOk = ok; }

    // What the stand-in has been asked and shows.
    VideoOutcome Outcome() const { return m_outcome; }
    bool HasApplicationKey() const { return !m_applicationKey.empty(); }
    bool IsVideoOnScreen() const { return m_videoOnScreen; }
    double VideoSecondsLeft() const;
    int VideoShowRequests() const { return m_videoRequests; }
    int BannerLoadRequests() const { return m_bannerRequests; }
    bool IsBannerLoaded() const { return m_bannerLoaded; }
    bool IsBannerShown() const { return m_bannerShown; }
    bool IsTrackingNetworkState() const { return m_trackNetwork; }
    bool IsApplicationPaused() const { return m_applicationPaused; }
    const std::vector<std::pair<std::string, std::string>>& MetaData() const { return m_metaData; }

    static constexpr const char* REWARD_PLACEMENT = "DefaultRewardedVideo";
    static constexpr const char* IMPRESSION_NETWORK = "local-network";
    static constexpr const char* IMPRESSION_AD_UNIT = "rewarded_video";
    static constexpr const char* IMPRESSION_INSTANCE = "local-rewarded";
    static constexpr const char* IMPRESSION_PRECISION = "estimated";

private:
    void Open();
    void Close();
    void DrawVideo(Painter& painter, float width, float height);
    void DrawBanner(Painter& painter, float width, float height);

    ServiceScheduler& m_scheduler;
    DeviceInfo& m_device;
    std::string m_applicationKey;  // secret: never logged
    VideoOutcome m_outcome = VideoOutcome::Rewarded;
    bool m_available = true;
    double m_videoLength = 3;  // s of real time
    bool m_impression = true;
    double m_revenue = 0.0125;  // USD
    bool m_bannerLoadOk = true;
    double m_bannerDelay = 0.25;  // s of real time

    bool m_videoUp = false;        // shown and not yet closed
    bool m_videoOnScreen = false;  // opened and not yet closed
    Ticks m_videoEnd = 0;
    int m_videoRequests = 0;
    int m_bannerRequests = 0;
    bool m_bannerLoaded = false;
    bool m_bannerShown = false;
    bool m_trackNetwork = false;
    bool m_applicationPaused = false;
    std::vector<std::pair<std::string, std::string>> m_metaData;
};

}  // namespace engine
