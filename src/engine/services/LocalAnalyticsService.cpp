/*
 * Turns analytics events into JSON lines: the LogEvent overloads bring their arguments into one
 * shape, an array of [name, type, value] triples, and hand it to ServiceFiles::AppendEvent with
 * the same file path.
 */
#include "engine/services/LocalAnalyticsService.hpp"

#include <nlohmann/json.hpp>

#include "engine/services/ServiceFiles.hpp"

namespace engine {

void LocalAnalyticsService::LogEvent(const std::string& name) {
    ServiceFiles::AppendEvent(m_file, name, nlohmann::json::array());
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, int32_t value) {
    nlohmann::json parameter = nlohmann::json::array({parameterName, "int", value});
    // The outer array keeps a single parameter in the same list-of-triples shape that the vector
    // overload writes.
    ServiceFiles::AppendEvent(m_file, name, nlohmann::json::array({parameter}));
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json list = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters) {
        // The type tag follows the alternative held by the variant, so integers here are tagged
        // "long" even when small.
        if (const auto* text = std::get_if<std::string>(&p.value)) list.push_back({p.name, "string", *text});
        else if (const auto* whole = std::get_if<int64_t>(&p.value)) list.push_back({p.name, "long", *whole});
        else list.push_back({p.name, "double", std::get<double>(p.value)});
    }
    ServiceFiles::AppendEvent(m_file, name, std::move(list));
}

}  // namespace engine
