#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Text keys to text values, in the order the caller gives them.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// The attribution service: events with a map of text values (empty for an event without
// parameters), handed over at once and delivered in the background.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& name, const AttributionValues& values) = 0;
};

}  // namespace engine
