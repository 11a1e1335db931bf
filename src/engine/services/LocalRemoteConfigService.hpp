#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/services/RemoteConfigService.hpp"
#include "engine/time/Time.hpp"

namespace engine {

class DeviceSettings;
class ServiceScheduler;

// Remote configuration of this build. The "server" is the JSON file the settings name (a flat
// object of key to text, number or flag); no file, or a bad one, is a failed fetch. The active
// values are kept in a file under the data folder and read back at the next start. Each task ends
// after remote.delay seconds of real time (default 0.5), its continuation posted to the main
// thread.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    static constexpr const char* ACTIVE_FILE_NAME = "remote-config-active.json";
    // The cache expiry of a fetch-and-activate, as services usually have it.
    static constexpr double DEFAULT_CACHE_EXPIRY = 12 * 3600;  // s

    LocalRemoteConfigService(const DeviceSettings& settings, ServiceScheduler& scheduler);

    void SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) override;
    Task<bool> FetchAsync(double cacheExpirySeconds, ConfigContinuation continuation = nullptr) override;
    Task<bool> FetchAndActivateAsync(ConfigContinuation continuation = nullptr) override;
    ConfigValue GetValue(const std::string& key) const override;

    // Reads a remote file's text into key/text pairs; nullopt (logged) when it is not a JSON
    // object. Members of an unsupported type (null, arrays, objects) are logged and skipped.
    static std::optional<std::map<std::string, std::string>> ParseValues(const std::string& text,
                                                                         const std::string& origin);

private:
    bool Fetch(double cacheExpirySeconds);
    bool Activate();
    void Finish(const Task<bool>& task, bool ok, const char* failure, ConfigContinuation continuation);
    void LoadActive();

    ServiceScheduler& m_scheduler;
    std::filesystem::path m_remoteFile;
    std::filesystem::path m_activeFile;
    double m_delay = 0.5;  // s of real time per task
    std::map<std::string, std::string> m_defaults;
    std::map<std::string, std::string> m_active;
    std::optional<std::map<std::string, std::string>> m_pending;
    std::optional<Ticks> m_lastFetch;  // real time of the last successful fetch
};

}  // namespace engine
