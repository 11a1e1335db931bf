#pragma once
#include <string>

#include "core/GameConstant.hpp"

namespace velspan {

// Small operations the gameplay screen and its panels share: ads through the one ad service
// (nothing happens without it), the development branch, and reloading the level.
namespace PlayRules {

// A development run (--dev): ad-gated offers grant at once.
bool Development();
// The interstitial request; the ad service runs the continuation at once (so does its absence).
void Interstitial(const std::string& location, GameConstant::GameCallback continuation);
// A rewarded video; false when there is no ad service (nothing is asked, nothing granted).
bool RewardedVideo(const std::string& placement, GameConstant::GameCallback continuation = {});
void ShowBanner();
void HideBanner();
// Skip by video: granted at once in a development run.
void SkipLevelByVideo();
// Loads the active scene again by its name at the end of the frame.
void ReloadActiveScene();

}  // namespace PlayRules
}  // namespace velspan
