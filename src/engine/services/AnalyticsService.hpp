#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One named value of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

// The analytics service: events with no parameter, one named 32-bit integer, or an ordered
// parameter list, and its standard ad-impression event. Events are handed over at once and
// delivered in the background.
class AnalyticsService {
public:
    // The service's standard ad-impression event and parameter names.
    static constexpr const char* EVENT_AD_IMPRESSION = "ad_revenue";
    static constexpr const char* PARAMETER_AD_PLATFORM = "ad_platform";
    static constexpr const char* PARAMETER_AD_SOURCE = "ad_source";
    static constexpr const char* PARAMETER_AD_UNIT_NAME = "ad_unit_name";
    static constexpr const char* PARAMETER_AD_FORMAT = "ad_format";
    static constexpr const char* PARAMETER_CURRENCY = "currency";
    static constexpr const char* PARAMETER_VALUE = "value";

    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int32_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
