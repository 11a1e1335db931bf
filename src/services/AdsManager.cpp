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

std::optional<int> DatumOf(const AdsManager::AdsData& data) {
    if (const int* value = std::get_if<int>(&data)) return *value;
    return std::nullopt;
}

std::optional<int> MapValueOf(const AdsManager::AdsData& data, const std::string& key) {
    const auto* map = std::get_if<std::map<std::string, int>>(&data);
    if (!map) return std::nullopt;
    auto it = map->find(key);
    if (it == map->end()) return std::nullopt;
    return it->second;
}

// A placement that needs a datum and got none grants nothing of it; the request goes on.
void WithDatum(const std::string& placement, const std::optional<int>& datum, const std::function<void(int)>& grant) {
    if (!datum) {
        engine::Log::Warning("ads: %s came without its amount; nothing granted", placement.c_str());
        return;
    }
    grant(*datum);
}

void Run(const std::function<void()>& hook, const char* what) {
    if (hook) hook();
    else engine::Log::Warning("ads: no level hub to %s", what);
}

}  // namespace

void AdsManager::Awake() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->DontDestroyOnLoad(&GetObject());
    m_adsShowing = false;
    if (Instance && Instance != this) {
        // It would answer every service event a second time: grants and reports twice.
        engine::Log::Warning("ads: a second AdsManager stays idle; the first one serves");
        return;
    }
    Instance = this;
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
    m_services = nullptr;
    if (Instance == this) Instance = nullptr;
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
    Subscribe(ads.impressionDataReadyEvent, this, &AdsManager::ImpressionSuccessEvent, bound);
    Subscribe(ads.bannerAdLoadedEvent, this, &AdsManager::onBannerAdLoadedEvent, bound);
    Subscribe(ads.bannerAdLoadFailedEvent, this, &AdsManager::BannerAdLoadFailedEvent, bound);
    Subscribe(ads.impressionDataReadyEvent, this, &AdsManager::OnImpressionSuccess, bound);
    Subscribe(services->Device().pauseEvent, this, &AdsManager::OnApplicationPause, bound);
}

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
    if (IsIos()) {
        SoundManager::MuteMusic(true, false);
        SoundManager::MuteSound(true, false);
        m_waitVideoReward.Stop();
        m_waitVideoReward = StartSequence(WaitVideoReward());
    }
    ads->ShowRewardedVideo();
}

void AdsManager::ShowInterstitial(const std::string& /*location*/, GameConstant::GameCallback doAction) {
    if (doAction) doAction();
}

void AdsManager::OnRewardedVideoAdOpened() {
    if (IsIos()) StopTimers();
    TrackingManager::VideoRewardShow();
}

void AdsManager::RewardedVideoAdRewardedEvent(const std::string& /*placement*/) {
    if (!m_requestOpen) return;  // a report for a request already settled
    m_rewarded = true;
    if (m_lateReward.IsRunning()) {
        m_lateReward.Stop();
        CompleteRequest();
    }
}

void AdsManager::RewardedVideoAdClosedEvent() {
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
    DropRequest();
}

void AdsManager::Reset() {
    StopTimers();
    m_adsShowing = false;
    if (IsIos()) Unmute();
}

void AdsManager::CompleteRequest() {
    // Settle first: the grant or the continuation may ask for the next video.
    m_requestOpen = false;
    m_rewarded = false;
    const std::string placement = std::exchange(m_currentAds, {});
    const AdsData data = std::exchange(m_adsData, {});
    GameConstant::GameCallback action = std::exchange(m_doAction, nullptr);
    Grant(placement, data);
    if (action) action();
    TrackingManager::VideoRewardComplete();
}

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
    m_adsShowing = false;
    MainController::ActiveLoading(false);
    Unmute();
}

engine::Sequence AdsManager::WaitLateReward() {
    co_await engine::WaitRealSeconds{LATE_REWARD_WAIT};
    DropRequest();
}

void AdsManager::Grant(const std::string& placement, const AdsData& data) {
    namespace C = GameConstant;
    const std::optional<int> datum = DatumOf(data);
    if (placement == C::ADS_HEART) MainController::BonusHeart(C::BONUS_HEART_ADS);
    else if (placement == C::ADS_HEART_ONLY) WithDatum(placement, datum, MainController::BonusHeart);
    else if (placement == C::ADS_COIN_ONLY || placement == C::ADS_SPECIAL_SHOP_BUY_COIN)
        WithDatum(placement, datum, MainController::UpdateCoin);
    else if (placement == C::ADS_COINS_500) MainController::BonusCoin(C::BONUS_COIN_ADS);
    else if (placement == C::ADS_COIN_HEART) {
        WithDatum(placement, MapValueOf(data, "coin"), MainController::UpdateCoin);
        WithDatum(placement, MapValueOf(data, "heart"), MainController::UpdateHeart);
    } else if (placement == C::ADS_TRY_SKIN || placement == C::ADS_GAME_TRY_SKIN)
        WithDatum(placement, datum, MainController::TrySkin);
    else if (placement == C::ADS_GET_SKIN || placement == C::ADS_SPECIAL_SHOP_BUY_SKIN)
        WithDatum(placement, datum, [](int skin) { MainController::BuyCoinSkin(0, skin); });
    else if (placement == C::ADS_GET_KEY_TREASURE) MainController::UpdateKeyTreasure(KEY_TREASURE_ADS);
    else if (placement == C::ADS_LUCKY_SPIN) MainController::DoLuckySpin();
    else if (placement == C::ADS_X2_LEVEL_REWARD) MainController::X2LevelReward();
    else if (placement == C::ADS_DAILY_REWARD_X2) MainController::ClaimX2DailyReward();
    else if (placement == C::ADS_SKIP_DAILY_GIFT) MainController::SkipDailyGift();
    else if (placement == C::ADS_SKIP_LEVEL) MainController::SkipLevel();
    else if (placement == C::ADS_RIVIVE) Run(riviveGrant, "revive the balls");
    else if (placement == C::ADS_GAME_MAGNET) Run(activeMagnetGrant, "turn the magnet on");
    else if (placement == C::ADS_GAME_COIN)
        WithDatum(placement, datum,
                  [](int units) { MainModel::levelCoin = MainModel::AddClamped(MainModel::levelCoin, units); });
    else if (placement == C::ADS_GAME_HEART || placement == C::ADS_GET_CHEST_INGAME ||
             placement == C::ADS_X2_SPIN_CHEST)
        return;  // the continuation gives these rewards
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
    m_delayLoadBanner.Stop();
    m_delayLoadBanner = StartSequence(DelayLoadBanner());
}

engine::Sequence AdsManager::DelayLoadBanner() {
    co_await engine::WaitSeconds{DELAY_LOAD_BANNER};
    LoadBaner();
}

}  // namespace velspan
