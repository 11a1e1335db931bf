#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/task/Task.hpp"

namespace engine {

// A remote value as the service hands it out: text, read as text, 64-bit integer or flag.
struct ConfigValue {
    enum class Source { Absent, Default, Remote };

    std::optional<std::string> text;
    Source source = Source::Absent;

    bool HasValue() const { return text.has_value(); }
    std::string StringValue() const { return text.value_or(""); }
    // The whole text as a decimal integer, else 0.
    int64_t LongValue() const { return TryLong().value_or(0); }
    // "true" or "1" in any case, else false.
    bool BooleanValue() const;
    // Strict readings: nullopt when the text is absent or is not that type ("true"/"false"/"1"/"0"
    // in any case for a flag).
    std::optional<int64_t> TryLong() const;
    std::optional<bool> TryBoolean() const;
};

// A registered default: a flag, an integer or a text.
using ConfigDefault = std::variant<bool, int64_t, std::string>;
using ConfigContinuation = std::function<void(const TaskState<bool>&)>;

// The remote-configuration service. Registering defaults takes effect at once; a fetch asks the
// server for values (a fresh copy when the cache is older than cacheExpirySeconds) into a
// pending set; fetch-and-activate also makes the pending set active. A get reads the active
// value, else the default, else nothing. Each task ends, successfully or not, on the main thread
// at the start of a later frame, where its continuation runs.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) = 0;
    virtual Task<bool> FetchAsync(double cacheExpirySeconds, ConfigContinuation continuation = nullptr) = 0;
    virtual Task<bool> FetchAndActivateAsync(ConfigContinuation continuation = nullptr) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace engine
