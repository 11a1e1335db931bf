#include "services/RemoteConfig.hpp"

#include <algorithm>
#include <cctype>

#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {

namespace {

using engine::ConfigDefault;

engine::RemoteConfigService* Service() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services ? &services->RemoteConfig() : nullptr;
}

const ConfigDefault* DefaultOf(const std::string& key) {
    for (const auto& [name, value] : RemoteConfig::Defaults())
        if (name == key) return &value;
    return nullptr;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

const std::vector<std::pair<std::string, ConfigDefault>>& RemoteConfig::Defaults() {
    // 32-bit numbers, registered in this order.
    auto number = [](int32_t v) { return ConfigDefault(static_cast<int64_t>(v)); };
    auto text = [](const char* v) { return ConfigDefault(std::string(v)); };
    static const std::vector<std::pair<std::string, ConfigDefault>> defaults = {
        {KEY_SHOW_INTER_AT_LEVEL, number(1)},
        {KEY_MAP_SORT_ORDER, text("")},
        {KEY_TIME_DELAY_NOTHANKS, number(2)},
        {KEY_FORCE_PLAY_BEGIN, ConfigDefault(true)},
        {KEY_ACTIVE_ADS_LEVEL_0, ConfigDefault(false)},
        {KEY_SHOW_POPUP_RATE_US, number(-1)},
        {KEY_SHOW_LUCKY_SPIN, number(5)},
        {KEY_SHOW_X2_LEVEL_REWARD, number(5)},
        {KEY_SHOW_INTER_ON_RESUME_AT_LEVEL, number(5)},
        {KEY_SHOW_SPECIAL_SHOP, text("")},
        {KEY_SHOW_ADS_BANNER, ConfigDefault(false)},
        {KEY_LEVEL_TEST_LIST, text("")},
        {KEY_SHOW_AD_INTERS_FACEBOOK, ConfigDefault(true)},
        {KEY_NOT_BACK_TO_MAIN, number(-1)},
        {KEY_TRY_SKIN_TIME, number(2)},
        {KEY_DURATION_SHOW_LUCKY_SPIN, number(2)},
        {KEY_LUCKYSPIN_TIME, number(200)},
    };
    return defaults;
}

void RemoteConfig::Awake() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->DontDestroyOnLoad(&GetObject());
    SetDefault();
}

void RemoteConfig::Start() { FetchDataAsync(); }

void RemoteConfig::SetDefault() {
    if (engine::RemoteConfigService* service = Service()) service->SetDefaults(Defaults());
}

void RemoteConfig::FetchDataAsync() {
    if (m_fetchStarted) return;  // once per launch
    engine::RemoteConfigService* service = Service();
    if (!service) {
        engine::Log::Warning("remote configuration: no service; the compiled values stay");
        return;
    }
    m_fetchStarted = true;
    engine::Handle<RemoteConfig> self(this);
    service->FetchAsync(0, [self](const engine::TaskState<bool>&) {
        engine::RemoteConfigService* next = Service();
        if (!self || !next) return;
        next->FetchAndActivateAsync([self](const engine::TaskState<bool>&) {
            if (RemoteConfig* config = self.Get()) config->FetchComplete();
        });
    });
}

void RemoteConfig::FetchComplete() {
    engine::RemoteConfigService* service = Service();
    if (!service) return;
    ParseData(*service);
    engine::Log::Info("remote configuration copied");
}

int64_t RemoteConfig::ReadLong(const engine::RemoteConfigService& service, const std::string& key) {
    const ConfigDefault* fallback = DefaultOf(key);
    const int64_t registered =
        fallback && std::holds_alternative<int64_t>(*fallback) ? std::get<int64_t>(*fallback) : 0;
    const engine::ConfigValue value = service.GetValue(key);
    if (!value.HasValue()) return registered;
    if (std::optional<int64_t> number = value.TryLong()) return *number;
    engine::Log::Warning("remote value %s is not a whole number; %lld applies", key.c_str(),
                         static_cast<long long>(registered));
    return registered;
}

bool RemoteConfig::ReadFlag(const engine::RemoteConfigService& service, const std::string& key) {
    const ConfigDefault* fallback = DefaultOf(key);
    const bool registered = fallback && std::holds_alternative<bool>(*fallback) && std::get<bool>(*fallback);
    const engine::ConfigValue value = service.GetValue(key);
    if (!value.HasValue()) return registered;
    if (std::optional<bool> flag = value.TryBoolean()) return *flag;
    engine::Log::Warning("remote value %s is not a flag; %s applies", key.c_str(), registered ? "true" : "false");
    return registered;
}

std::vector<std::string> RemoteConfig::SplitList(const std::string& text) {
    std::vector<std::string> pieces;
    if (IsBlank(text)) return pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

std::vector<std::string> RemoteConfig::ReadList(const engine::RemoteConfigService& service, const std::string& key) {
    return SplitList(service.GetValue(key).StringValue());
}

void RemoteConfig::ReadTestLevels(const engine::RemoteConfigService& service) {
    MainModel::testLevels = {};
    for (const std::string& piece : ReadList(service, KEY_LEVEL_TEST_LIST)) {
        const engine::ConfigValue value = service.GetValue(piece);
        if (!value.HasValue() || IsBlank(*value.text)) continue;
        std::string level = piece;
        const std::string prefix = LEVEL_TEST_PREFIX;
        for (size_t at; (at = level.find(prefix)) != std::string::npos;) level.erase(at, prefix.size());
        if (MainModel::testLevels.count(level)) {
            // The walk ends here; the overrides read before it stay.
            engine::Log::Warning("remote value %s names level %s twice; the rest of the list is ignored",
                                 KEY_LEVEL_TEST_LIST, level.c_str());
            return;
        }
        MainModel::testLevels[level] = *value.text;
    }
}

void RemoteConfig::ParseData(const engine::RemoteConfigService& service) {
    MainModel::levelShowInterstitial = ReadLong(service, KEY_SHOW_INTER_AT_LEVEL);
    MainModel::mapSortOrder = ReadList(service, KEY_MAP_SORT_ORDER);
    MainModel::levelsSpecialShop = ReadList(service, KEY_SHOW_SPECIAL_SHOP);
    MainModel::timeDelayNothanks = ReadLong(service, KEY_TIME_DELAY_NOTHANKS);
    MainModel::forcePlayBegin = ReadFlag(service, KEY_FORCE_PLAY_BEGIN);
    MainModel::activeAdsLevel0 = ReadFlag(service, KEY_ACTIVE_ADS_LEVEL_0);
    MainModel::levelShowPopupRateUs = ReadLong(service, KEY_SHOW_POPUP_RATE_US);
    MainModel::levelShowLuckySpin = ReadLong(service, KEY_SHOW_LUCKY_SPIN);
    MainModel::levelShowX2Reward = ReadLong(service, KEY_SHOW_X2_LEVEL_REWARD);
    MainModel::levelShowInterstitialResume = ReadLong(service, KEY_SHOW_INTER_ON_RESUME_AT_LEVEL);
    MainModel::showAdBanner = ReadFlag(service, KEY_SHOW_ADS_BANNER);
    MainModel::showIntersNextLevel = ReadFlag(service, KEY_SHOW_AD_INTERS_FACEBOOK);
    MainModel::levelBackToMain = ReadLong(service, KEY_NOT_BACK_TO_MAIN);
    MainModel::trySkinTime = ReadLong(service, KEY_TRY_SKIN_TIME);
    MainModel::durationShowLuckySpin = ReadLong(service, KEY_DURATION_SHOW_LUCKY_SPIN);
    MainModel::luckSpinDuration = ReadLong(service, KEY_LUCKYSPIN_TIME);
    ReadTestLevels(service);
}

}  // namespace velspan
