/*
 * Wraps the ad service, the device query and the scene reload so that callers need no null checks
 * of their own. The two ad requests differ when the service is absent: an interstitial's
 * continuation still runs, a rewarded video's does not.
 */
#include "play/PlayRules.hpp"

#include "core/MainController.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "services/AdsManager.hpp"

namespace velspan::PlayRules {

bool Development() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services && services->Device().IsDevelopment();
}

void Interstitial(const std::string& location, GameConstant::GameCallback continuation) {
    // A restart or a return home waits in this continuation, so it has to run even when no ad can
    // be shown.
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(location, std::move(continuation));
    else if (continuation) continuation();
}

bool RewardedVideo(const std::string& placement, GameConstant::GameCallback continuation) {
    // The continuation is dropped, so no reward follows a video that was never asked for.
    if (!AdsManager::Instance) return false;
    AdsManager::Instance->ShowVideoReward(placement, {}, std::move(continuation));
    return true;
}

void ShowBanner() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void HideBanner() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void SkipLevelByVideo() {
    if (Development()) MainController::SkipLevel();
    else RewardedVideo(GameConstant::ADS_SKIP_LEVEL);
}

void ReloadActiveScene() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    runtime->LoadScene(runtime->ActiveScene().GetName());
}

}  // namespace velspan::PlayRules
