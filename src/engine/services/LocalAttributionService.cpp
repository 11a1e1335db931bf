/*
 * Writes each attribution event as one JSON line through ServiceFiles::AppendEvent, turning the
 * key/value pairs into [key, "string", value] triples in the container's iteration order.
 */
#include "engine/services/LocalAttributionService.hpp"

#include <nlohmann/json.hpp>

#include "engine/services/ServiceFiles.hpp"

namespace engine {

void LocalAttributionService::TrackEvent(const std::string& name, const AttributionValues& values) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : values) list.push_back({key, "string", value});
    ServiceFiles::AppendEvent(m_file, name, list);
}

}  // namespace engine
