// Remote values: a remote file's text read into key/text pairs as the device service reads it,
// then copied into the game's model by RemoteConfig, over the game's registered defaults.
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "FuzzTarget.hpp"
#include "engine/services/LocalRemoteConfigService.hpp"
#include "services/RemoteConfig.hpp"

namespace {

// Serves the parsed values over the defaults, as an activated service does.
class ParsedValues : public engine::RemoteConfigService {
public:
    explicit ParsedValues(std::map<std::string, std::string> values) : m_values(std::move(values)) {
        SetDefaults(velspan::RemoteConfig::Defaults());
    }
    void SetDefaults(const std::vector<std::pair<std::string, engine::ConfigDefault>>& defaults) override {
        for (const auto& [key, value] : defaults) {
            m_defaults[key] = std::visit(
                [](const auto& v) -> std::string {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
                    else if constexpr (std::is_same_v<T, std::string>) return v;
                    else return std::to_string(v);
                },
                value);
        }
    }
    engine::Task<bool> FetchAsync(double, engine::ConfigContinuation) override { return nullptr; }
    engine::Task<bool> FetchAndActivateAsync(engine::ConfigContinuation) override { return nullptr; }
    engine::ConfigValue GetValue(const std::string& key) const override {
        if (auto it = m_values.find(key); it != m_values.end()) return {it->second, engine::ConfigValue::Source::Remote};
        if (auto it = m_defaults.find(key); it != m_defaults.end())
            return {it->second, engine::ConfigValue::Source::Default};
        return {};
    }

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_defaults;
};

}  // namespace

VELSPAN_FUZZ_TARGET(remote) {
    auto values = engine::LocalRemoteConfigService::ParseValues(std::string(fuzz::AsText(data, size)), "fuzz");
    if (!values) return 0;
    const ParsedValues service(std::move(*values));
    velspan::RemoteConfig::ParseData(service);
    return 0;
}
