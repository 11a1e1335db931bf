#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the device stand-ins are told at start: the data folder they keep their files in, the
// remote configuration file, the platform kind, the system language and the "--set key=value"
// settings that pick their outcomes. Known keys (values are never logged; ads.app-key is secret):
//   ads.available   true|false                      rewarded video ready (default true)
//   ads.video       rewarded|closed-without-reward|reward-after-close|show-failed|never-opens|never-closes
//   ads.length      seconds of real time a video lasts (default 3)
//   ads.impression  true|none                       impression data after "opened" (default true)
//   ads.revenue     revenue of one impression, USD (default 0.0125)
//   ads.app-key     the mediation service's application key
//   banner.load     ok|fail                         (default ok)
//   banner.delay    seconds of real time before a banner load reports (default 0.25)
//   remote.delay    seconds of real time a remote configuration task takes (default 0.5)
class DeviceSettings {
public:
    std::filesystem::path dataDir = ".";
    std::filesystem::path remoteConfigFile;  // empty: the remote configuration has no values
    std::string platform = "android";        // android, ios or desktop
    std::string language;                    // "en", "vi", ...; empty: from the environment
    bool headless = false;                   // no window: addresses are logged, never opened
    bool development = false;                // a development run (--dev): its own branches may run

    // Adds "key=value" settings; a later value of a key replaces an earlier one. Unknown keys and
    // entries without "=" are logged (by key) and ignored.
    void AddSettings(const std::vector<std::string>& keyValues);
    void Set(std::string key, std::string value);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // "true"/"1"/"false"/"0" in any case; anything else is logged and gives the default.
    bool GetBool(std::string_view key, bool defaultValue) const;
    // A finite number >= 0; anything else is logged and gives the default.
    double GetSeconds(std::string_view key, double defaultValue) const;
    double GetNumber(std::string_view key, double defaultValue) const;
    // One of choices; anything else is logged and gives the default.
    std::string GetChoice(std::string_view key, const std::vector<std::string>& choices,
                          std::string_view defaultValue) const;

    static bool IsKnownKey(std::string_view key);

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace engine
