/*
 * Copies remotely configured values into MainModel's static fields. A single table, Keys(), ties
 * each remote key to its default and its target field; it feeds the defaults registered with the
 * service, the fallbacks of the readers and the copy in ParseData. Awake registers the defaults,
 * Start begins the fetch, and two chained asynchronous steps end in FetchComplete, which runs the
 * copy.
 */
#include "services/RemoteConfig.hpp"

#include <algorithm>
#include <cctype>
#include <variant>

#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {

namespace {

using engine::ConfigDefault;

// Null while no device services are bound. Looked up anew at each use instead of being stored, so
// callers test the result each time.
engine::RemoteConfigService* Service() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services ? &services->RemoteConfig() : nullptr;
}

// The returned pointer leads into the static list of Defaults(), so it stays valid after the call.
// Null for a key that has no row in the table.
const ConfigDefault* DefaultOf(const std::string& key) {
    for (const auto& [name, value] : RemoteConfig::Defaults())
        if (name == key) return &value;
    return nullptr;
}

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

namespace {

// Where a key's value goes in the model: a number, a flag or a list; none for LEVEL_TEST_LIST,
// which ReadTestLevels walks.
using ModelTarget = std::variant<std::monostate, int64_t*, bool*, std::vector<std::string>*>;

// The type of fallback has to match that of target. ReadLong ignores a default that is not an
// int64_t and uses 0, and ReadFlag ignores one that is not a bool and uses false.
struct RemoteKey {
    const char* key;
    ConfigDefault fallback;  // registered with the service; numbers are 32-bit
    ModelTarget target;
};

// Widened to int64_t because that is the alternative ReadLong looks for.
ConfigDefault Number(int32_t v) { return ConfigDefault(static_cast<int64_t>(v)); }
ConfigDefault Text(const char* v) { return ConfigDefault(std::string(v)); }

// Every remote key once, in registration order: its default and the model member it fills.
const std::vector<RemoteKey>& Keys() {
    using RC = RemoteConfig;
    using M = MainModel;
    static const std::vector<RemoteKey> keys = {
        {RC::KEY_SHOW_INTER_AT_LEVEL, Number(1), &M::levelShowInterstitial},
        {RC::KEY_MAP_SORT_ORDER, Text(""), &M::mapSortOrder},
        {RC::KEY_TIME_DELAY_NOTHANKS, Number(2), &M::timeDelayNothanks},
        {RC::KEY_FORCE_PLAY_BEGIN, ConfigDefault(true), &M::forcePlayBegin},
        {RC::KEY_ACTIVE_ADS_LEVEL_0, ConfigDefault(false), &M::activeAdsLevel0},
        {RC::KEY_SHOW_POPUP_RATE_US, Number(-1), &M::levelShowPopupRateUs},
        {RC::KEY_SHOW_LUCKY_SPIN, Number(5), &M::levelShowLuckySpin},
        {RC::KEY_SHOW_X2_LEVEL_REWARD, Number(5), &M::levelShowX2Reward},
        {RC::KEY_SHOW_INTER_ON_RESUME_AT_LEVEL, Number(5), &M::levelShowInterstitialResume},
        {RC::KEY_SHOW_SPECIAL_SHOP, Text(""), &M::levelsSpecialShop},
        {RC::KEY_SHOW_ADS_BANNER, ConfigDefault(false), &M::showAdBanner},
        {RC::KEY_LEVEL_TEST_LIST, Text(""), std::monostate{}},
        {RC::KEY_SHOW_AD_INTERS_FACEBOOK, ConfigDefault(true), &M::showIntersNextLevel},
        {RC::KEY_NOT_BACK_TO_MAIN, Number(-1), &M::levelBackToMain},
        {RC::KEY_TRY_SKIN_TIME, Number(2), &M::trySkinTime},
        {RC::KEY_DURATION_SHOW_LUCKY_SPIN, Number(2), &M::durationShowLuckySpin},
        {RC::KEY_LUCKYSPIN_TIME, Number(200), &M::luckSpinDuration},
    };
    return keys;
}

}  // namespace

const std::vector<std::pair<std::string, ConfigDefault>>& RemoteConfig::Defaults() {
    // Built on the first call and kept, so the references and pointers handed out from it remain
    // good.
    static const std::vector<std::pair<std::string, ConfigDefault>> defaults = [] {
        std::vector<std::pair<std::string, ConfigDefault>> list;
        for (const RemoteKey& k : Keys()) list.emplace_back(k.key, k.fallback);
        return list;
    }();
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
    // The flag is set only once a service was found, so a call made without one leaves a later
    // call free to fetch.
    if (m_fetchStarted) return;  // once per launch
    engine::RemoteConfigService* service = Service();
    if (!service) {
        engine::Log::Warning("remote configuration: no service; the compiled values stay");
        return;
    }
    m_fetchStarted = true;
    // The callbacks hold a handle, not a bare this, because the component may be destroyed before
    // they run; the handle then tests false and the chain stops.
    engine::Handle<RemoteConfig> self(this);
    service->FetchAsync(0, [self](const engine::TaskState<bool>&) {
        // The service is looked up again, since the one that started the fetch may no longer be
        // bound when this runs.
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
    // 0 stands in when the key has no numeric default.
    const int64_t registered =
        fallback && std::holds_alternative<int64_t>(*fallback) ? std::get<int64_t>(*fallback) : 0;
    const engine::ConfigValue value = service.GetValue(key);
    if (!value.HasValue()) return registered;
    // This tests whether a number was parsed, not its value, so a remote 0 is accepted. For
    // LEVEL_SHOW_LUCKY_SPIN, a missing value gives 5 silently, while "abc" gives 5 with a warning.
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
    // Tests for presence, not truth: a remote false is returned here and does not fall through to
    // the default.
    if (std::optional<bool> flag = value.TryBoolean()) return *flag;
    engine::Log::Warning("remote value %s is not a flag; %s applies", key.c_str(), registered ? "true" : "false");
    return registered;
}

// "3,,5" gives "3", "" and "5"; "3, 5" gives "3" and " 5"; "3," gives "3" and "".
std::vector<std::string> RemoteConfig::SplitList(const std::string& text) {
    std::vector<std::string> pieces;
    if (IsBlank(text)) return pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // After a trailing comma start equals the text's length, which substr allows and answers
        // with an empty piece.
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

// Has no fallback to the registered default, unlike the number and flag readers; it splits
// whatever text the service returns.
std::vector<std::string> RemoteConfig::ReadList(const engine::RemoteConfigService& service, const std::string& key) {
    return SplitList(service.GetValue(key).StringValue());
}

// Each list piece is itself a remote key whose text is the override. With
// "LEVEL_TEST_7,LEVEL_TEST_9", the text stored under key LEVEL_TEST_7 lands in testLevels["7"].
void RemoteConfig::ReadTestLevels(const engine::RemoteConfigService& service) {
    // Cleared first, so overrides from an earlier read do not linger when the list shrinks.
    MainModel::testLevels = {};
    for (const std::string& piece : ReadList(service, KEY_LEVEL_TEST_LIST)) {
        const engine::ConfigValue value = service.GetValue(piece);
        // HasValue comes before the dereference of the text. A piece without a value, or with a
        // blank one, is skipped and the walk goes on.
        if (!value.HasValue() || IsBlank(*value.text)) continue;
        std::string level = piece;
        const std::string prefix = LEVEL_TEST_PREFIX;
        // Removes every occurrence of the prefix, not just a leading one. The loop ends because
        // each pass shortens the name.
        for (size_t at; (at = level.find(prefix)) != std::string::npos;) level.erase(at, prefix.size());
        // Different pieces can yield the same level: "LEVEL_TEST_7" and "7" both give "7" if both
        // keys hold text.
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
    for (const RemoteKey& k : Keys()) {
        // get_if returns a pointer to the stored field pointer, hence the double dereference. A
        // monostate target matches no branch, so LEVEL_TEST_LIST is passed over here and handled
        // after the loop.
        if (auto* number = std::get_if<int64_t*>(&k.target)) **number = ReadLong(service, k.key);
        else if (auto* flag = std::get_if<bool*>(&k.target)) **flag = ReadFlag(service, k.key);
        else if (auto* list = std::get_if<std::vector<std::string>*>(&k.target)) **list = ReadList(service, k.key);
    }
    ReadTestLevels(service);
}

}  // namespace velspan
