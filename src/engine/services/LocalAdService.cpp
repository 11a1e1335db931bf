/*
 * Simulates an ad provider with scheduled tasks and simple drawing. ShowRewardedVideo either
 * schedules a failure report or marks a video as up and schedules Open and Close, which raise the
 * pause notifications and ad events. Two flags follow a video: one from the request to the close,
 * to refuse overlapping requests, the other from the opening, to decide what is drawn. Banner
 * loads run through the same scheduler, but showing and hiding take effect at once. The tasks
 * capture this object, so none may run after it is destroyed.
 */
#include "engine/services/LocalAdService.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceSettings.hpp"
#include "engine/services/ServiceScheduler.hpp"

namespace engine {

namespace {

// Keep these names in step with OutcomeOf: a name listed here but not handled there would silently
// act as "rewarded".
const std::vector<std::string> VIDEO_CHOICES = {"rewarded",    "closed-without-reward", "reward-after-close",
                                                "show-failed", "never-opens",           "never-closes"};

LocalAdService::VideoOutcome OutcomeOf(const std::string& name) {
    using O = LocalAdService::VideoOutcome;
    if (name == "closed-without-reward") return O::ClosedWithoutReward;
    if (name == "reward-after-close") return O::RewardAfterClose;
    if (name == "show-failed") return O::ShowFailed;
    if (name == "never-opens") return O::NeverOpens;
    if (name == "never-closes") return O::NeverCloses;
    return O::Rewarded;
}

constexpr float BANNER_HEIGHT = 90;  // logical px of the strip
constexpr Color VIDEO_BACKGROUND{0.05f, 0.06f, 0.1f, 0.96f};
constexpr Color BANNER_BACKGROUND{0.93f, 0.93f, 0.96f, 1.0f};
constexpr Color BANNER_BORDER{0.55f, 0.58f, 0.66f, 1.0f};
constexpr Color BANNER_TEXT{0.25f, 0.27f, 0.33f, 1.0f};

}  // namespace

// Settings are read only here, so later changes to them have no effect; the setters change
// outcomes at run time. The scheduler and device are held by reference and must outlive the
// service.
LocalAdService::LocalAdService(const DeviceSettings& settings, ServiceScheduler& scheduler, DeviceInfo& device)
    : m_scheduler(scheduler), m_device(device) {
    m_applicationKey = settings.GetString("ads.app-key");
    m_outcome = OutcomeOf(settings.GetChoice("ads.video", VIDEO_CHOICES, "rewarded"));
    m_available = settings.GetBool("ads.available", true);
    m_videoLength = settings.GetSeconds("ads.length", 3);
    m_impression = settings.GetChoice("ads.impression", {"true", "none"}, "true") == "true";
    m_revenue = settings.GetNumber("ads.revenue", 0.0125);
    m_bannerLoadOk = settings.GetChoice("banner.load", {"ok", "fail"}, "ok") == "ok";
    m_bannerDelay = settings.GetSeconds("banner.delay", 0.25);
    Log::Info("ad service started %s an application key", HasApplicationKey() ? "with" : "without");
}

void LocalAdService::ShowRewardedVideo() {
    // Counts refused requests as well as those that lead to a video.
    ++m_videoRequests;
    auto fail = [this](const char* why) {
        // The task keeps only the pointer, so the reason must be a string literal or other text
        // that still exists when the task runs.
        m_scheduler.Schedule(0, [this, why] { rewardedVideoAdShowFailedEvent.Raise(why); });
    };
    if (m_videoUp) return fail("a video is already showing");
    if (!m_available) return fail("no video is ready");
    switch (m_outcome) {
        case VideoOutcome::ShowFailed: return fail("the video could not be shown");
        // This case returns before m_videoUp is set, so the next request is not refused as
        // overlapping.
        case VideoOutcome::NeverOpens: Log::Info("ads: the video never opens"); return;
        default: break;
    }
    // Set at the request rather than in Open, so a second request made before the video opens is
    // refused.
    m_videoUp = true;
    // The countdown starts at the request, like the delay of Close, so both end together.
    m_videoEnd = m_scheduler.Now() + SecondsToTicks(m_videoLength);
    m_scheduler.Schedule(0, [this] { Open(); });
    // Without a Close task m_videoUp stays true, so after a never-closes video every further
    // request reports show failed.
    if (m_outcome != VideoOutcome::NeverCloses) m_scheduler.Schedule(m_videoLength, [this] { Close(); });
}

void LocalAdService::Open() {
    m_videoOnScreen = true;
    m_device.RaisePause(true);
    rewardedVideoAdOpenedEvent.Raise();
    if (!m_impression) {
        impressionDataReadyEvent.Raise(nullptr);
        return;
    }
    // The data lives on the stack, so the pointer is valid only while the event is raised; a
    // handler that needs it later must copy it.
    const ImpressionData data{IMPRESSION_NETWORK, IMPRESSION_AD_UNIT, IMPRESSION_INSTANCE, m_revenue,
                              IMPRESSION_PRECISION};
    impressionDataReadyEvent.Raise(&data);
}

void LocalAdService::Close() {
    const std::string placement = REWARD_PLACEMENT;
    // The outcome is read when the video ends, not when it was requested, so SetVideoOutcome
    // during a video still changes whether and when the reward comes.
    if (m_outcome == VideoOutcome::Rewarded) rewardedVideoAdRewardedEvent.Raise(placement);
    // Cleared before the closed event, so a closed handler may ask for the next video at once. A
    // rewarded handler that runs before this point would be refused.
    m_videoUp = false;
    m_videoOnScreen = false;
    m_device.RaisePause(false);
    rewardedVideoAdClosedEvent.Raise();
    if (m_outcome == VideoOutcome::RewardAfterClose) rewardedVideoAdRewardedEvent.Raise(placement);
}

double LocalAdService::VideoSecondsLeft() const {
    if (!m_videoUp) return 0;
    // Clamped because the end time can pass while a video is still up; a never-closes video stays
    // at 0.
    return std::max(0.0, TicksToSeconds(m_videoEnd - m_scheduler.Now()));
}

void LocalAdService::LoadBanner(BannerSize /*size*/, BannerPosition position) {
    ++m_bannerRequests;
    Log::Info("ads: standard banner load requested at the %s", position == BannerPosition::Bottom ? "bottom" : "top");
    // Each call schedules its own report, so two loads raise two events. Success is decided when
    // the delay ends, and a failure leaves an earlier loaded banner usable.
    m_scheduler.Schedule(m_bannerDelay, [this] {
        if (m_bannerLoadOk) {
            m_bannerLoaded = true;
            bannerAdLoadedEvent.Raise();
        } else {
            bannerAdLoadFailedEvent.Raise("no fill");
        }
    });
}

void LocalAdService::DisplayBanner() {
    // A display request made too early is not remembered: the caller must ask again after the
    // loaded event.
    if (!m_bannerLoaded) {
        Log::Debug("ads: no banner loaded to display");
        return;
    }
    m_bannerShown = true;
}

// The banner stays loaded, so DisplayBanner can bring it back without a new load.
void LocalAdService::HideBanner() { m_bannerShown = false; }

void LocalAdService::ShouldTrackNetworkState(bool track) {
    m_trackNetwork = track;
    Log::Info("ads: network state tracking %s", track ? "on" : "off");
}

void LocalAdService::SetMetaData(const std::string& key, const std::string& value) {
    // Entries are appended, so a repeated key keeps all its values in call order.
    m_metaData.emplace_back(key, value);
    Log::Info("ads: metadata %s = %s", key.c_str(), value.c_str());
}

void LocalAdService::OnApplicationPause(bool paused) {
    m_applicationPaused = paused;
    Log::Debug("ads: application %s", paused ? "paused" : "resumed");
}

void LocalAdService::DrawOverlay(Painter& painter) {
    const float width = static_cast<float>(painter.GetDevice().Width());
    const float height = static_cast<float>(painter.GetDevice().Height());
    painter.PushTransform();
    // Resets to the identity so that the overlay is placed in screen coordinates whatever
    // transform was active; the pop restores that one.
    painter.SetTransform(Affine2D{});
    if (m_bannerShown) DrawBanner(painter, width, height);
    // Drawn after the banner so that the video covers it.
    if (m_videoOnScreen) DrawVideo(painter, width, height);
    painter.PopTransform();
}

void LocalAdService::DrawVideo(Painter& painter, float width, float height) {
    painter.FillRect({0, 0, width, height}, VIDEO_BACKGROUND);
    TextStyle title;
    title.size = 44;
    title.bold = true;
    title.align = HAlign::Center;
    title.valign = VAlign::Middle;
    painter.DrawText("Rewarded video", {width / 2, height * 0.4f}, title);
    TextStyle count = title;
    count.size = 96;
    count.color = {1.0f, 0.82f, 0.3f, 1.0f};
    // Rounded up, so 2.1 seconds left shows 3, and 0 appears only when the time is over.
    const int seconds = static_cast<int>(std::ceil(VideoSecondsLeft()));
    painter.DrawText(std::to_string(seconds), {width / 2, height * 0.6f}, count);
}

void LocalAdService::DrawBanner(Painter& painter, float width, float height) {
    // On a screen 1920 high the strip starts at 1830 and its text is centred at 1875.
    const RectF strip{0, height - BANNER_HEIGHT, width, BANNER_HEIGHT};
    painter.FillRect(strip, BANNER_BACKGROUND);
    painter.StrokeLine({0, strip.y}, {width, strip.y}, 2, BANNER_BORDER);
    TextStyle text;
    text.size = 28;
    text.color = BANNER_TEXT;
    text.align = HAlign::Center;
    text.valign = VAlign::Middle;
    painter.DrawText("Advertisement", {width / 2, strip.y + BANNER_HEIGHT / 2}, text);
}

}  // namespace engine
