#pragma once
#include <string>

#include "engine/scene/Event.hpp"

namespace engine {

class Painter;

// What the mediation service reports for one ad impression.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    double revenue = 0;  // USD
    std::string precision;
};

enum class BannerSize { Banner };  // the standard banner
enum class BannerPosition { Bottom, Top };

// The ad-mediation service: rewarded video, the banner, impression data, pause forwarding and
// metadata flags. It starts itself with the application's key (a setting). Every event is queued
// and delivered on the main thread at the start of a later frame, never inside the call that
// caused it; the lists follow the engine's multicast rules.
class AdService {
public:
    // The platform name the revenue reports carry.
    static constexpr const char* MEDIATION_PLATFORM = "velspan-mediation";

    virtual ~AdService() = default;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    // Showing or hiding a banner that has not loaded does nothing.
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // Whatever the service puts over the game (a playing video, the banner strip), drawn by the
    // app after the world and the interface, in logical pixels.
    virtual void DrawOverlay(Painter& /*painter*/) {}

    Event<> rewardedVideoAdOpenedEvent;
    Event<> rewardedVideoAdClosedEvent;
    Event<const std::string&> rewardedVideoAdRewardedEvent;    // the service's placement name
    Event<const std::string&> rewardedVideoAdShowFailedEvent;  // error description
    Event<const ImpressionData*> impressionDataReadyEvent;     // null when the data is missing
    Event<> bannerAdLoadedEvent;
    Event<const std::string&> bannerAdLoadFailedEvent;         // error description
};

}  // namespace engine
