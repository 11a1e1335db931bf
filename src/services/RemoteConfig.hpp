#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/services/RemoteConfigService.hpp"

namespace velspan {

// Fetches the remote configuration once per launch and copies it into MainModel's tunable fields.
// A scene object of the start-up scene that survives scene loads. Nothing waits for it: until the
// copy has run, MainModel's compiled values apply. With no device services bound it does nothing.
class RemoteConfig : public engine::Component {
public:
    static constexpr const char* KEY_SHOW_INTER_AT_LEVEL = "SHOW_INTER_AT_LEVEL";
    static constexpr const char* KEY_MAP_SORT_ORDER = "MAP_SORT_ORDER";
    static constexpr const char* KEY_TIME_DELAY_NOTHANKS = "TIME_DELAY_NOTHANKS";
    static constexpr const char* KEY_FORCE_PLAY_BEGIN = "FORCE_PLAY_BEGIN";
    static constexpr const char* KEY_ACTIVE_ADS_LEVEL_0 = "ACTIVE_ADS_LEVEL_0";
    static constexpr const char* KEY_SHOW_POPUP_RATE_US = "LEVEL_SHOW_POPUP_RATE_US";
    static constexpr const char* KEY_SHOW_LUCKY_SPIN = "LEVEL_SHOW_LUCKY_SPIN";
    static constexpr const char* KEY_SHOW_X2_LEVEL_REWARD = "LEVEL_SHOW_X2_LEVEL_REWARD";
    static constexpr const char* KEY_SHOW_INTER_ON_RESUME_AT_LEVEL = "SHOW_INTER_ON_RESUME_AT_LEVEL";
    static constexpr const char* KEY_SHOW_SPECIAL_SHOP = "SHOW_SPECIAL_SHOP";
    static constexpr const char* KEY_SHOW_ADS_BANNER = "SHOW_ADS_BANNER";
    static constexpr const char* KEY_LEVEL_TEST_LIST = "LEVEL_TEST_LIST";
    static constexpr const char* KEY_SHOW_AD_INTERS_FACEBOOK = "SHOW_AD_INTERS_FACEBOOK";
    static constexpr const char* KEY_NOT_BACK_TO_MAIN = "NOT_BACK_TO_MAIN";
    static constexpr const char* KEY_TRY_SKIN_TIME = "TRY_SKIN_TIME";
    static constexpr const char* KEY_DURATION_SHOW_LUCKY_SPIN = "DURATION_SHOW_LUCKY_SPIN";
    static constexpr const char* KEY_LUCKYSPIN_TIME = "LUCKYSPIN_TIME";

    // Removed from a LEVEL_TEST_LIST piece to give the level name it overrides.
    static constexpr const char* LEVEL_TEST_PREFIX = "LEVEL_TEST_";

    // The registered defaults, in registration order (numbers are 32-bit, read back as 64-bit).
    static const std::vector<std::pair<std::string, engine::ConfigDefault>>& Defaults();

    void Awake() override;
    void Start() override;

    /// Registers the defaults with the service (not awaited).
    void SetDefault();
    /// Fetch with a cache expiry of 0, then fetch and activate, then FetchComplete; each step
    /// follows the previous one's end, successful or not.
    void FetchDataAsync();
    void FetchComplete();
    /// Copies the values the service reads now into MainModel.
    static void ParseData(const engine::RemoteConfigService& service);

    // Value readers. A value that is not of the key's type is logged and the key's registered
    // default applies. A list: blank text gives no entries, else the untrimmed text split at
    // every "," (empty pieces stay).
    static int64_t ReadLong(const engine::RemoteConfigService& service, const std::string& key);
    static bool ReadFlag(const engine::RemoteConfigService& service, const std::string& key);
    static std::vector<std::string> ReadList(const engine::RemoteConfigService& service, const std::string& key);
    static std::vector<std::string> SplitList(const std::string& text);
    /// Replaces MainModel::testLevels from LEVEL_TEST_LIST.
    static void ReadTestLevels(const engine::RemoteConfigService& service);

private:
    bool m_fetchStarted = false;
};

}  // namespace velspan
