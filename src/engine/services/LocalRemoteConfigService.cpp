/*
 * Serves configuration values from three layers: defaults set in code, a pending set read from the
 * remote file, and an active set that is also saved to disk. Fetch fills the pending set, Activate
 * copies it over the active one and saves it, and GetValue looks in the active set before the
 * defaults. The two async methods run these steps as delayed work on the scheduler and end their
 * task through Finish. The pending set lives only in memory, so a fetch that was never activated
 * is gone after a restart.
 */
#include "engine/services/LocalRemoteConfigService.hpp"

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/services/DeviceSettings.hpp"
#include "engine/services/ServiceFiles.hpp"
#include "engine/services/ServiceScheduler.hpp"

namespace engine {

LocalRemoteConfigService::LocalRemoteConfigService(const DeviceSettings& settings, ServiceScheduler& scheduler)
    : m_scheduler(scheduler),
      m_remoteFile(settings.remoteConfigFile),
      m_activeFile(settings.dataDir / ACTIVE_FILE_NAME),
      m_delay(settings.GetSeconds("remote.delay", 0.5)) {
    // Reads m_activeFile, so it runs in the body, after the members are initialised.
    LoadActive();
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfigService::ParseValues(const std::string& text,
                                                                                         const std::string& origin) {
    // With exceptions turned off, malformed text gives a discarded value, so the check below
    // covers both broken syntax and valid JSON of another kind, such as [1, 2].
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("remote configuration %s is not a JSON object", origin.c_str());
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        // All supported types end up as text: true becomes "true", 12 becomes "12" and a string is
        // taken without its quotes.
        if (v.is_string()) values[it.key()] = v.get<std::string>();
        else if (v.is_boolean()) values[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number()) values[it.key()] = v.dump();
        else
            Log::Warning("remote configuration %s: %s has no text, number or flag value; ignored", origin.c_str(),
                         it.key().c_str());
    }
    return values;
}

void LocalRemoteConfigService::LoadActive() {
    bool readFailed = false;
    std::optional<std::string> text = ServiceFiles::Read(m_activeFile, &readFailed);
    if (!text) return;
    std::optional<std::map<std::string, std::string>> values = ParseValues(*text, m_activeFile.string());
    if (!values) {
        // Moving the damaged file aside keeps the next Activate from overwriting it. m_active
        // stays empty, so GetValue falls back to the defaults.
        const std::filesystem::path kept = ServiceFiles::KeepAside(m_activeFile);
        Log::Error("remote configuration: the active values were damaged (kept as %s); none are active",
                   kept.string().c_str());
        return;
    }
    m_active = std::move(*values);
}

void LocalRemoteConfigService::SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) {
    for (const auto& [key, value] : defaults) {
        // Flags get the same "true"/"false" spelling as in ParseValues, so a value reads alike
        // from either source. A repeated key takes the last default given.
        if (const bool* flag = std::get_if<bool>(&value)) m_defaults[key] = *flag ? "true" : "false";
        else if (const int64_t* whole = std::get_if<int64_t>(&value)) m_defaults[key] = std::to_string(*whole);
        else m_defaults[key] = std::get<std::string>(value);
    }
}

ConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    // Presence decides, not content: an active value of empty text still hides the default.
    if (auto it = m_active.find(key); it != m_active.end()) return {it->second, ConfigValue::Source::Remote};
    if (auto it = m_defaults.find(key); it != m_defaults.end()) return {it->second, ConfigValue::Source::Default};
    return {};
}

bool LocalRemoteConfigService::Fetch(double cacheExpirySeconds) {
    const Ticks now = m_scheduler.Now();
    // With an expiry of 60 s and a fetch at 100 s, a call at 159 s reuses the pending set and one
    // at 160 s reads the file again. An expiry of 0 or less forces a read.
    if (m_pending && m_lastFetch && cacheExpirySeconds > 0 && now - *m_lastFetch < SecondsToTicks(cacheExpirySeconds))
        return true;  // the cached copy is still fresh
    if (m_remoteFile.empty()) return false;
    bool readFailed = false;
    std::optional<std::string> text = ServiceFiles::Read(m_remoteFile, &readFailed);
    if (!text) {
        if (!readFailed) Log::Warning("remote configuration file %s does not exist", m_remoteFile.c_str());
        return false;
    }
    std::optional<std::map<std::string, std::string>> values = ParseValues(*text, m_remoteFile.string());
    if (!values) return false;
    // Reached only with parsed values, so a failed fetch leaves the earlier pending set and its
    // fetch time untouched.
    m_pending = std::move(values);
    m_lastFetch = now;
    return true;
}

bool LocalRemoteConfigService::Activate() {
    if (!m_pending) return false;
    // Copied, not moved: Fetch needs the pending set to stay in place to answer from its cache,
    // and a later Activate can use it again.
    m_active = *m_pending;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_active) doc[key] = value;
    ServiceFiles::WriteAtomically(m_activeFile,
                                  doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    return true;
}

void LocalRemoteConfigService::Finish(const Task<bool>& task, bool ok, const char* failure,
                                      ConfigContinuation continuation) {
    // The task is complete, with its value or error set, before the continuation sees it.
    auto complete = [task, ok, failure, continuation = std::move(continuation)] {
        task->done = true;
        if (ok) task->value = true;
        else task->error = failure;
        if (continuation) continuation(*task);
    };
    // Without an attached runtime there is no main-thread queue to post to, so the task completes
    // inside this call.
    if (Runtime* runtime = m_scheduler.Attached()) runtime->MainThread().Post(std::move(complete));
    else complete();
}

Task<bool> LocalRemoteConfigService::FetchAsync(double cacheExpirySeconds, ConfigContinuation continuation) {
    auto task = std::make_shared<TaskState<bool>>();
    // The work captures this, so the service must still exist when the scheduler runs it.
    m_scheduler.Schedule(m_delay, [this, task, cacheExpirySeconds, continuation = std::move(continuation)]() mutable {
        const bool ok = Fetch(cacheExpirySeconds);
        Finish(task, ok, "fetch failed", std::move(continuation));
    });
    return task;
}

Task<bool> LocalRemoteConfigService::FetchAndActivateAsync(ConfigContinuation continuation) {
    auto task = std::make_shared<TaskState<bool>>();
    m_scheduler.Schedule(m_delay, [this, task, continuation = std::move(continuation)]() mutable {
        Fetch(DEFAULT_CACHE_EXPIRY);  // a failed fetch still activates what an earlier one brought
        // The task's result is that of Activate alone: it fails only while no fetch has yet
        // succeeded on this object.
        const bool ok = Activate();
        Finish(task, ok, "nothing fetched to activate", std::move(continuation));
    });
    return task;
}

}  // namespace engine
